#include "record_text/field_spans.h"
#include "record_text/record_fields.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// The fields found in place are the fields SplitFields cuts, wherever the commas fall in
// the wide search (within, at the edges of and after its 16-byte steps).
TEST(FieldSpans, FindsTheFieldsSplitFieldsCuts)
{
    std::vector<std::string> lines = {"", ",", "a", "a,", ",a", ",,,", "\"ИНДС\",x,,y"};
    for (const std::size_t size : {7, 15, 16, 17, 31, 32, 33, 40, 47, 63, 64, 65, 80}) {
        for (std::size_t at = 0; at < size; ++at) {
            std::string line(size, 'x');
            line[at] = ',';
            lines.push_back(line);
            line[(at * 7 + 3) % size] = ',';
            line[(at * 13 + 5) % size] = ',';
            lines.push_back(line);
        }
        lines.push_back(std::string(size, ','));
    }
    std::string many;
    for (int k = 1; k <= 40; ++k)
        many += std::to_string(k * 1000) + ",";
    lines.push_back(many);
    RecordFields fields;
    FieldSpans spans;
    for (const std::string& line : lines) {
        SplitFields(line, fields);
        for (const int count : {1, 2, 3, 17, 21, 23, FieldSpans::kMax}) {
            spans.Find(line, count);
            for (int k = 1; k <= count; ++k)
                EXPECT_EQ(spans.Field(k), fields[k]) << "line '" << line << "', count " << count << ", field " << k;
            // The range of all fields found is the line up to the end of the last of them.
            const std::string_view range = spans.Range(1, spans.Found());
            EXPECT_EQ(line.compare(0, range.size(), range), 0) << line;
            EXPECT_TRUE(range.size() == line.size() || line[range.size()] == ',') << line;
        }
    }
}

}  // namespace
}  // namespace tovrin
