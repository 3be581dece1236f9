#pragma once

#include <string>

// Every text of the record-text layer that a user can meet.
namespace tovrin::record_text_messages {

// The system's converter cannot convert between these two code pages.
std::string NoConversion(const std::string& from, const std::string& to);

// A field number past a record line's fields.
std::string FieldNumberOutOfRange(int number, int count);

}  // namespace tovrin::record_text_messages
