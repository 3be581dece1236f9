#include "conversion/view_copy.h"

#include "files/line_reader.h"
#include "files/line_writer.h"
#include "files/system_calls.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace tovrin {

namespace {

// Cp866ToUtf8 of each single byte, taken once: a code page 866 character never depends on
// its neighbours, so the whole text translates by this table.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<unsigned char, 256> length{};

    Utf8Table()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp866ToUtf8(std::string(1, static_cast<char>(b)));
            const auto i = static_cast<std::size_t>(b);
            std::memcpy(bytes[i].data(), utf8.data(), std::min<std::size_t>(utf8.size(), 4));
            length[i] = static_cast<unsigned char>(std::min<std::size_t>(utf8.size(), 4));
        }
    }
};

}  // namespace

void WriteViewCopy(const std::string& dataPath, const std::string& copyPath)
{
    WriteViewCopy(dataPath, copyPath, RealSystemCalls());
}

void WriteViewCopy(const std::string& dataPath, const std::string& copyPath, const SystemCalls& sys)
{
    static const Utf8Table table;
    // The reader keeps the bytes as they stand and stops at a byte 26, as for the conversion.
    LineReader in(dataPath, sys);
    // The copy is thrown away by the next view: it must be whole when the viewer opens it,
    // which the swap (or rename) into place gives, not on the disk, which the syncs would
    // give. Written over the last copy but one, it takes no new pages or blocks and frees none.
    LineWriter out(copyPath, LineWriter::Mode::Safe, sys, Existing::Replace, {.durable = false, .reuseScratch = true});
    std::vector<char> text;
    for (std::string_view block = in.ReadBytes(); !block.empty(); block = in.ReadBytes()) {
        text.resize(std::max(text.size(), 4 * block.size()));  // a table entry is stored whole, 4 bytes at a time
        char* to = text.data();
        for (const char c : block) {
            const auto b = static_cast<unsigned char>(c);
            std::memcpy(to, table.bytes[b].data(), 4);
            to += table.length[b];
        }
        out.Write(std::string_view(text.data(), static_cast<std::size_t>(to - text.data())));
    }
    in.Close();
    out.Commit();
}

}  // namespace tovrin
