#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Looks through one line, given in pieces of any size, for an individual record that a lone
// LF joined to it: a line feed followed, before the next one, by five bytes whose first is
// not a comma and whose second to fifth are the record kind. Holds at most five bytes
// between pieces, so a line of any length is searched in bounded memory.
class LoneLfRecordSearch {
public:
    explicit LoneLfRecordSearch(std::string kind);  // code page 866, without quotes

    void Start();  // a new line
    void Feed(std::string_view piece);
    bool Found() const { return found_; }

private:
    static constexpr std::size_t kLooked = 5;  // field 1's quote and the kind

    std::string kind_;
    std::string after_;     // bytes after the last LF, while fewer than kLooked
    bool afterLf_ = false;  // collecting after_
    bool found_ = false;
};

}  // namespace tovrin
