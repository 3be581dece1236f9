/*
 * Declares every user-facing text of the company-table layer. The first group makes whole
 * sentences naming the table. The two groups below it supply only the reason part: one for
 * NotRead, one for Damaged. ReadFirstRecord and the layout parser throw CompanyTableError with
 * these texts.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

// Every text of the company-table layer that a user can meet. Each names the table's path.
namespace tovrin::company_table_messages {

std::string NotFound(const std::string& path);
std::string NotOpened(const std::string& path);
std::string NotOpened(const std::string& path, int code);
// `reason` is one of the texts declared in the group below.
std::string NotRead(const std::string& path, const std::string& reason);
std::string NotAFile(const std::string& path, mode_t mode);
std::string NotDbase(const std::string& path, const std::string& firstByte);
// `what` is one of the damage descriptions declared below.
std::string Damaged(const std::string& path, const std::string& what);
std::string NoSuchField(const std::string& path, const std::string& name);

// Reasons a table is not read (NotRead).
std::string ReadFailed(int code);
std::string Shrank();
std::string HeaderReadIncompletely();
std::string HeaderAmbiguous();
std::string FirstRecordUnavailable();

// What is damaged (Damaged).
std::string FirstRecordBadFlag();
// Field numbers count from 1 in header order.
std::string FieldWithoutName(std::size_t number);
std::string FieldWithBadName(std::size_t number);
std::string FieldOfUnknownType(const std::string& name, const std::string& type);
std::string FieldOfZeroWidth(const std::string& name);
std::string ShorterThanHeader(std::uint64_t fileSize);
std::string HeaderLengthDisagrees(std::size_t headerLength, std::uint64_t fileSize);
std::string DescriptorsNotEnded(std::size_t headerLength);
std::string DescriptorPastHeader(std::size_t number, std::size_t headerLength);
std::string NoFields();
// `widths` is the sum of field widths without the deletion-flag byte.
std::string WidthsDisagree(std::uint64_t widths, std::size_t recordLength);
std::string SizeDisagrees(std::uint32_t recordCount, std::size_t recordLength, std::uint64_t expected,
                          std::uint64_t fileSize);

}  // namespace tovrin::company_table_messages
