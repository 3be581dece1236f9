#pragma once

#include <array>
#include <optional>
#include <string>

namespace tovrin::cli {

// The menu entries of one Велта folder, "Перевод ИС (FOLDER)" (the wizard) and "Просмотр и
// проверка файла ИС (FOLDER)" (the pack window), from the templates that cmake --install fills
// too (packaging/tovrin.desktop.in, packaging/tovrin-pack-window.desktop.in).
enum class MenuEntry { Wizard, PackWindow };
inline constexpr std::array<MenuEntry, 2> kMenuEntries = {MenuEntry::Wizard, MenuEntry::PackWindow};

// Why `folder` cannot be named in a desktop entry (a value there is one line of UTF-8 text,
// and menus drop an entry whose Exec holds a field code), or nothing when it can.
std::optional<std::string> FolderNameProblem(const std::string& folder);

// The entry's file name, one of each per folder: tovrin-<the first 12 digits of the folder's
// MD5>.desktop for the wizard, tovrin-pack-<the same digits>.desktop for the pack window.
std::string EntryFileName(const std::string& folder, MenuEntry which = MenuEntry::Wizard);

// The folder in which the entries lie: $XDG_DATA_HOME/applications, else
// $HOME/.local/share/applications; nothing when neither names a folder.
std::optional<std::string> EntryFolder(const std::optional<std::string>& home,
                                       const std::optional<std::string>& dataHome);

// How the folder appears in the entry's name: below the home folder, as "~/...".
std::string ShownFolder(const std::string& folder, const std::optional<std::string>& home);

// The entry's name as the menu shows it, e.g. "Перевод ИС (~/velta)".
std::string EntryName(MenuEntry which, const std::string& folder, const std::optional<std::string>& home);

// The Exec value that starts `program`: quoted, with what quoting does not cover escaped.
std::string ExecValue(const std::string& program);

// The line an entry carries when the folder was given by another name (a symbolic link to
// it, or a path through one): `given`, absolute. Removing by that name finds the entry by it
// once the link is gone.
std::string GivenFolderLine(const std::string& given);

// The entry for `folder` (absolute, checked by FolderNameProblem) whose program is
// `libDir`/tovrin, started through the launcher `folder`/tovrin (with --pack-window and the
// chosen file for the pack window).
std::string DesktopEntry(const std::string& folder, const std::string& libDir, const std::optional<std::string>& home,
                         MenuEntry which = MenuEntry::Wizard);

}  // namespace tovrin::cli
