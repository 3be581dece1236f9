/*
 * Scans a line's pieces for an LF, then collects the next five bytes into after_ across pieces and
 * checks them as a record of kind_. An LF among those bytes restarts the collection after it.
 */
#include "conversion/lone_lf_record_search.h"

#include "record_text/record_format.h"

#include <algorithm>
#include <utility>

namespace tovrin {

LoneLfRecordSearch::LoneLfRecordSearch(std::string kind) : kind_(std::move(kind)) { after_.reserve(kLooked); }

void LoneLfRecordSearch::Start()
{
    after_.clear();
    afterLf_ = false;
    found_ = false;
}

void LoneLfRecordSearch::Feed(std::string_view piece)
{
    while (!found_ && !piece.empty()) {
        if (!afterLf_) {
            const std::size_t lf = piece.find('\n');
            if (lf == std::string_view::npos)
                return;
            afterLf_ = true;
            piece.remove_prefix(lf + 1);
            continue;
        }
        // Takes no more than the bytes after_ still lacks: with "A" held, a piece "BCDEF" gives
        // "BCDE".
        const std::string_view chunk = piece.substr(0, std::min(kLooked - after_.size(), piece.size()));
        if (const std::size_t lf = chunk.find('\n'); lf != std::string_view::npos) {
            after_.clear();  // too short to hold a record: look after this LF instead
            piece.remove_prefix(lf + 1);
            continue;
        }
        after_.append(chunk);
        piece.remove_prefix(chunk.size());
        if (after_.size() == kLooked) {
            found_ = record_format::IsRecordOfKind(after_, kind_);
            // Unless a record was found, the search goes on after the next LF.
            after_.clear();
            afterLf_ = false;
        }
    }
}

}  // namespace tovrin
