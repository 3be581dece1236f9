#pragma once

#include <string>

namespace tovrin {

// A count with its noun in the Russian form the count asks for: 1 запись, 3 записи,
// 5 записей, 11 записей, 21 запись.
std::string CountedNoun(long long count, const std::string& one, const std::string& few, const std::string& many);

}  // namespace tovrin
