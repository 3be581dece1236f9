#pragma once

#include "record_check/check_report.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrin::record_check {

// The bytes of each line: the code page (866, not 1251, UTF-8 or UTF-16), and no control
// byte inside a line (a lone LF joins two lines into one).
class FileBytes {
public:
    explicit FileBytes(CheckReport& report) : report_(report) { }

    // False when the file is not single-byte text at all (UTF-16): nothing else can be read.
    // A line in UTF-8 or code page 1251 is told once and given in `recoded` as code page 866,
    // so that its fields are checked for what they hold rather than for their code page.
    bool Line(std::string_view line, long long number, std::optional<std::string>& recoded);
    // The same, telling in `plain` whether the line holds no invalid character (control bytes,
    // 127, box drawing): PackCheck::Line need not look for them again.
    bool Line(std::string_view line, long long number, std::optional<std::string>& recoded, bool& plain);
    // How line `number` ended: `endBytes` 2 for CR LF, 1 for a CR alone, 0 for none (the
    // last line).
    void LineEnd(long long number, int column, unsigned long long endBytes, bool last);
    // `after` bytes follow a byte 26 at `column` of line `number` (the 26 itself counted).
    void AfterEnd(long long number, int column, unsigned long long after);

private:
    CheckReport& report_;
};

}  // namespace tovrin::record_check
