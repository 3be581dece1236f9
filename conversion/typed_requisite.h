#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

// A requisite typed by the user (the requisites dialog, the command line), UTF-8 as typed.

// Typed requisites keep their first 255 characters.
inline constexpr std::size_t kMaxTypedRequisite = 255;

// The typed text as it is kept until the file is written: code page 1251, its first 255
// characters.
std::string TypedRequisite(std::string_view utf8);

// Why the typed text cannot go into line 2 as it stands, said as the object of "содержит":
// what would change the shape of the line (RequisiteFlaw), or a character that the record
// file's code page 866 cannot hold ("символ «中», которого нет в кодировке DOS (866)").
// nullopt for text that can go in.
std::optional<std::string> TypedRequisiteFlaw(std::string_view utf8);

// The whole refusal: "ИНН «77,12» содержит запятую: …". `name` is "ИНН", "КПП" or the
// command-line option.
std::optional<std::string> TypedRequisiteRefusal(const std::string& name, std::string_view utf8);

}  // namespace tovrin
