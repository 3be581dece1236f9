#include "cli/launcher_script.h"

namespace tovrin::cli {

namespace {

constexpr std::string_view kHead = "#!/bin/sh\n# Written by tovrin-install-into:";

// A text inside single quotes of a shell script: every byte stands for itself there but
// the quote, which closes, is written escaped and reopens.
std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

std::string LauncherScript(const std::string& name, const std::string& program)
{
    return std::string(kHead) + " starts the packaged " + name
        + " with this folder as its program folder.\n"
          "program="
        + ShellQuoted(program)
        + "\n"
          "if [ ! -x \"$program\" ]; then\n"
          "  echo \""
        + name
        + ": нет программы $program: пакет tovrin удалён. Установите его снова или удалите этот файл: $0\" >&2\n"
          "  exit 127\n"
          "fi\n"
          "TOVRIN_PROGRAM_DIR=$(dirname \"$(readlink -f \"$0\")\")\n"
          "export TOVRIN_PROGRAM_DIR\n"
          "exec \"$program\" \"$@\"\n";
}

bool IsOwnLauncher(std::string_view content) { return content.starts_with(kHead); }

}  // namespace tovrin::cli
