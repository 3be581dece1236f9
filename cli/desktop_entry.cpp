/*
 * Builds freedesktop menu entries for a Велта folder by filling templates, and provides helpers
 * that check, name, place and display them. A folder should pass FolderNameProblem before
 * DesktopEntry is called. EntryFolder and EntryFileName decide where the text is written. Values
 * are escaped by desktop-entry rules: StringValue doubles backslashes, and ExecValue also quotes
 * and escapes for Exec and its field codes.
 */
#include "cli/desktop_entry.h"

#include "cli/cli_messages.h"
#include "cli/desktop_entry_template.h"
#include "record_text/utf8.h"

#include <QCryptographicHash>

namespace tovrin::cli {

namespace {

// A string value of a desktop entry: a backslash is written twice.
std::string StringValue(const std::string& text)
{
    std::string value;
    for (const char c : text) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

void Replace(std::string& text, const std::string& placeholder, const std::string& value)
{
    // Only the first occurrence is replaced; if the placeholder is absent, the text is left
    // unchanged.
    const auto at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::optional<std::string> FolderNameProblem(const std::string& folder)
{
    // Bytes are checked in order, so the first offending byte decides the reason: "a%\tb" gives
    // the percent reason. UTF-8 validity is judged only after no such byte is found.
    for (const char c : folder) {
        switch (c) {
        case '\t':
            return cli_messages::NameHasTab();
        case '\r':
            return cli_messages::NameHasCarriageReturn();
        case '\n':
            return cli_messages::NameHasLineFeed();
        case '%':
            return cli_messages::NameHasPercent();
        default:
            // Other bytes below 0x20, and DEL, count as control characters. Bytes 0x80 and above
            // pass here and are left to IsUtf8.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return cli_messages::NameHasControlCharacter();
        }
    }
    if (!IsUtf8(folder))
        return cli_messages::NameNotUtf8();
    return std::nullopt;
}

std::string EntryFileName(const std::string& folder, MenuEntry which)
{
    // The hash is taken over the folder's bytes, so a given folder always maps to the same two
    // file names. Both names share the first 12 hex digits of the digest.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(folder.data(), static_cast<qsizetype>(folder.size())), QCryptographicHash::Md5);
    const char* const prefix = which == MenuEntry::PackWindow ? "tovrin-pack-" : "tovrin-";
    return prefix + digest.toHex().left(12).toStdString() + ".desktop";
}

std::optional<std::string> EntryFolder(const std::optional<std::string>& home,
                                       const std::optional<std::string>& dataHome)
{
    // XDG base-directory rules ignore a relative XDG_DATA_HOME.
    if (dataHome && dataHome->starts_with('/'))
        return *dataHome + "/applications";
    if (home && home->starts_with('/'))
        return (*home == "/" ? std::string() : *home) + "/.local/share/applications";
    return std::nullopt;
}

std::string ShownFolder(const std::string& folder, const std::optional<std::string>& home)
{
    if (!home || home->empty() || *home == "/")
        return folder;
    std::string prefix = *home;
    // Trailing slashes are trimmed, so home "/home/u/" becomes "/home/u". Appending "/" to both
    // sides keeps "/home/user2" from matching "/home/u". Folder "/home/u/velta" shows as
    // "~/velta", and the home folder itself shows as "~".
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    if (!(folder + "/").starts_with(prefix + "/"))
        return folder;
    // Appended, not "~" + folder.substr(...): GCC 12 at -O3 takes inserting before a
    // temporary for an overlapping copy (-Wrestrict, a false alarm).
    std::string shown = "~";
    shown.append(folder, prefix.size());
    return shown;
}

std::string ExecValue(const std::string& program)
{
    // Inside the quotes, a backslash becomes four: string-value escaping doubles it and Exec
    // quoting doubles it again. '"', '`' and '$' get two backslashes written before them, and '%'
    // becomes "%%" so it cannot be read as a field code.
    std::string value = "\"";
    for (const char c : program) {
        if (c == '\\')
            value += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$')
            value.append("\\\\").push_back(c);
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value + "\"";
}

std::string EntryName(MenuEntry which, const std::string& folder, const std::optional<std::string>& home)
{
    const std::string title =
        which == MenuEntry::PackWindow ? cli_messages::PackWindowMenuTitle() : cli_messages::WizardMenuTitle();
    return title + " (" + ShownFolder(folder, home) + ")";
}

std::string GivenFolderLine(const std::string& given) { return "X-Tovrin-Given-Folder=" + StringValue(given) + "\n"; }

std::string DesktopEntry(const std::string& folder, const std::string& libDir, const std::optional<std::string>& home,
                         MenuEntry which)
{
    // The two entries differ only in their template; the same four placeholders are filled in
    // both.
    std::string entry = which == MenuEntry::PackWindow ? kPackWindowEntryTemplate : kDesktopEntryTemplate;
    Replace(entry, "@TOVRIN_NAME@", StringValue(EntryName(which, folder, home)));
    // Exec starts the launcher inside the folder, while TryExec names the package program in
    // `libDir`, so a menu can hide the entry when that program is missing.
    Replace(entry, "@TOVRIN_EXEC@", ExecValue(folder + "/tovrin"));
    Replace(entry, "@TOVRIN_TRY_EXEC@", StringValue(libDir + "/tovrin"));
    Replace(entry, "@TOVRIN_ICON@", "tovrin");
    return entry;
}

}  // namespace tovrin::cli
