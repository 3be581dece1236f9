#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "files/line_writer.h"
#include "files/system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace tovrin {
namespace {

using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

struct ReadCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;  // what reads up to the end of input
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// How a test reads each line: copied, as a view, or in place from the block ahead where it
// ends there in CR LF (as a reader that parses the line in the scan for its end does).
enum class Way { Copied, InPlace, Ahead };

std::vector<std::string> ReadUntilEnd(const std::string& path, std::size_t blockSize = LineReader::kDefaultBlockSize,
                                      Way way = Way::Copied)
{
    LineReader reader(path, blockSize);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        const long long number = reader.LineNumber();
        const std::string_view ahead = reader.Ahead();
        const std::size_t cr = ahead.find('\r');
        if (way == Way::Ahead && cr != std::string_view::npos && cr + 1 < ahead.size() && ahead[cr + 1] == '\n') {
            reader.TakeLine(cr);
            lines.emplace_back(ahead.substr(0, cr));
        } else {
            lines.push_back(way == Way::Copied ? reader.ReadLine() : std::string(reader.ReadLineView()));
        }
        EXPECT_EQ(reader.LineNumber(), number + 1);
    }
    // Past the end: empty lines, no error.
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.AtEnd());
    reader.Close();
    return lines;
}

class LineReaderTest : public testing::TestWithParam<ReadCase> { };

TEST_P(LineReaderTest, ReadsLinesByTheLineEndRules)
{
    TempFolder folder;
    const std::string path = folder.Write("f.txt", GetParam().bytes);
    // Tiny blocks put every line end, CR LF pair and byte 26 on a block edge.
    for (const std::size_t block : {LineReader::kDefaultBlockSize, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        EXPECT_EQ(ReadUntilEnd(path, block), GetParam().lines) << "block " << block;
        EXPECT_EQ(ReadUntilEnd(path, block, Way::InPlace), GetParam().lines) << "in place, block " << block;
        EXPECT_EQ(ReadUntilEnd(path, block, Way::Ahead), GetParam().lines) << "ahead, block " << block;
    }
}

const std::size_t kBlock = 256 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Files, LineReaderTest,
    testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"CrLfAndCr", "A\r\nB\rC", {"A", "B", "C"}},
        ReadCase{"LoneLfIsOrdinary", "A\nB\r\n", {"A\nB"}}, ReadCase{"CrCrGivesEmptyLine", "A\r\r\nB", {"A", "", "B"}},
        ReadCase{"LfCrIsNotALineEnd", "A\n\rB", {"A\n", "B"}},
        ReadCase{"Byte26EndsInput",
                 "A\r\n\x1A"
                 "B\r\n",
                 {"A"}},
        ReadCase{"Byte26InsideALine",
                 "AB\x1A"
                 "CD\r\n",
                 {"AB"}},
        ReadCase{"Byte26First",
                 "\x1A"
                 "A\r\n",
                 {}},
        ReadCase{"FinalCrOnly", "A\r", {"A"}},
        ReadCase{"NulBytesKept", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
        ReadCase{"CrLfSplitAcrossBlocks", std::string(kBlock - 1, 'x') + "\r\nY", {std::string(kBlock - 1, 'x'), "Y"}},
        ReadCase{"CrAtBlockEndThenByte26", std::string(kBlock - 1, 'x') + "\r\x1A\n", {std::string(kBlock - 1, 'x')}},
        ReadCase{
            "LineLongerThanManyBlocks", std::string(3 * kBlock + 7, 'z') + "\r\n", {std::string(3 * kBlock + 7, 'z')}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LineReader, AtEndIsTrueBeforeAByte26AndAfterTheLastLine)
{
    TempFolder folder;
    LineReader reader(folder.Write("f.txt", "A\r\nB\r\nC"));
    EXPECT_EQ(reader.ReadLine(), "A");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "B");
    EXPECT_EQ(reader.ReadLine(), "C");
    EXPECT_TRUE(reader.AtEnd());

    LineReader stopped(folder.Write("g.txt", "A\r\n\x1A"));
    EXPECT_EQ(stopped.ReadLine(), "A");
    EXPECT_TRUE(stopped.AtEnd());
}

// Raw reading keeps every line end (a lone LF, CR LF split across blocks) and still ends at
// a byte 26, after the lines already read.
TEST(LineReader, ReadBytesKeepsLineEndsAndStopsAtByte26)
{
    TempFolder folder;
    const std::string path = folder.Write("f.txt", "A\r\nB\rC\nD\r\n\x1Atail");
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, LineReader::kDefaultBlockSize}) {
        SCOPED_TRACE(block);
        LineReader reader(path, block);
        EXPECT_EQ(reader.ReadLine(), "A");
        std::string rest;
        for (std::string_view bytes = reader.ReadBytes(); !bytes.empty(); bytes = reader.ReadBytes())
            rest += bytes;
        EXPECT_EQ(rest, "B\rC\nD\r\n");
        EXPECT_TRUE(reader.AtEnd());
    }
}

// Two readers share an open file at a line start: the first ends there, the second reads from
// there with the lines numbered on and offsets in the file; together they read what one reads,
// even when the name has meanwhile gone to another file.
TEST(LineReader, APartOfTheFileReadsAsTheWholeFromWhereItStarts)
{
    TempFolder folder;
    const std::string bytes = "A\r\nBB\r\nCCC\rDD\r\nE\x1A"
                              "F\r\n";
    const std::string path = folder.Write("f.txt", bytes);
    for (const std::size_t block : {std::size_t{1}, std::size_t{3}, LineReader::kDefaultBlockSize}) {
        for (const std::size_t split : {std::size_t{3}, std::size_t{7}, std::size_t{11}}) {
            SCOPED_TRACE("block " + std::to_string(block) + ", split " + std::to_string(split));
            folder.Write("f.txt", bytes);
            LineReader first(path, RealSystemCalls(), block);
            std::vector<std::string> lines;
            lines.push_back(first.ReadLine());  // a block read already, past the split when it is large
            first.EndAt(split);
            while (!first.AtEnd())
                lines.push_back(first.ReadLine());
            EXPECT_EQ(first.Offset(), split);
            const long long before = first.LineNumber();
            ASSERT_EQ(::rename(folder.Write("other.txt", "X\r\n").c_str(), path.c_str()), 0);
            LineReader second(first, LineReader::Part{split, LineReader::Part().End, before});
            EXPECT_EQ(second.Offset(), split);
            while (!second.AtEnd())
                lines.push_back(second.ReadLine());
            EXPECT_EQ(lines, (std::vector<std::string>{"A", "BB", "CCC", "DD", "E"}));
            EXPECT_EQ(second.LineNumber(), 5);
            EXPECT_EQ(second.Offset(), bytes.find('\x1A'));
        }
    }
}

// However long a line, the reader holds at most kMaxLine bytes of it: a longer line is
// given in pieces, cut to a prefix, or refused where it would have to be held whole.
TEST(LineReader, LongLinesComeInPiecesOrAreRefused)
{
    TempFolder folder;
    const std::size_t max = LineReader::kMaxLine;
    std::string longLine;
    for (std::size_t i = 0; longLine.size() < 2 * max + 5; ++i)
        longLine += static_cast<char>('a' + i % 26) + std::string(i % 7, '\n');
    const std::string exact(max, 'e');
    const std::string path = folder.Write("f.txt", "A\r\n" + longLine + "\r\n" + exact + "\r" + longLine + "\r\nZ");
    for (const std::size_t block : {LineReader::kDefaultBlockSize, std::size_t{4096}, std::size_t{1000}}) {
        // Pieces, copied as the conversion copies a line it does not rewrite.
        {
            const std::string copy = folder.Path() + "copy.txt";
            LineReader reader(path, block);
            LineWriter writer(copy, LineWriter::Mode::Replace);
            while (!reader.AtEnd()) {
                const std::string_view first = reader.ReadLineView();
                EXPECT_LE(first.size(), max);
                writer.WriteLineFrom(first, reader);
            }
            writer.Commit();
            EXPECT_TRUE(ReadAll(copy) == "A\r\n" + longLine + "\r\n" + exact + "\r\n" + longLine + "\r\nZ\r\n")
                << "block " << block;
        }
        // Whole lines: the long ones refused with their number, the rest read on.
        {
            LineReader reader(path, block);
            EXPECT_EQ(reader.ReadLine(), "A");
            try {
                reader.ReadLine();
                ADD_FAILURE() << "no error";
            } catch (const LineTooLongError& error) {
                EXPECT_NE(std::string(error.what()).find("строка 2"), std::string::npos) << error.what();
            }
            EXPECT_TRUE(reader.ReadLine() == exact) << "a line of exactly the limit is held";
            EXPECT_THROW(reader.ReadLine(), LineTooLongError);
            EXPECT_EQ(reader.ReadLine(), "Z");
            EXPECT_TRUE(reader.AtEnd());
        }
        // Prefixes, and a piece left unread is passed over.
        {
            LineReader reader(path, block);
            std::string line;
            reader.ReadLinePrefix(line, 10);
            EXPECT_EQ(line, "A");
            reader.ReadLinePrefix(line, 10);
            EXPECT_EQ(line, longLine.substr(0, 10));
            EXPECT_EQ(reader.LineNumber(), 2);
            reader.ReadLinePrefix(line, 0);
            EXPECT_EQ(line, "");
            EXPECT_EQ(reader.ReadLineView().size(), max);
            EXPECT_TRUE(reader.LineContinues());
            EXPECT_EQ(reader.ReadLineView(), "Z");
            EXPECT_EQ(reader.LineNumber(), 5);
        }
    }
}

// A line of exactly the limit is held whole wherever its end falls: at the end of input,
// or in the next block.
TEST(LineReader, ALineOfExactlyTheLimitIsHeldWhole)
{
    TempFolder folder;
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;  // "!" for a line refused as too long
    };
    const std::vector<Case> cases = {
        {"ABCD", {"ABCD"}},
        {"ABCD\r\nE", {"ABCD", "E"}},
        {"ABCD\rE", {"ABCD", "E"}},
        {"ABCDE\r\nF", {"!", "F"}},
        {"ABCDE", {"!"}},
        {"ABCD\x1A"
         "E",
         {"ABCD"}},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("f.txt", c.bytes);
        for (const std::size_t block :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}, std::size_t{64}}) {
            LineReader reader(path, block, 4);
            std::vector<std::string> lines;
            while (!reader.AtEnd()) {
                try {
                    lines.push_back(reader.ReadLine());
                } catch (const LineTooLongError&) {
                    lines.push_back("!");
                }
            }
            EXPECT_EQ(lines, c.lines) << "block " << block << ", file " << c.bytes;
        }
    }
}

// The offset after a line whose CR ends a block counts the LF at the start of the next.
TEST(LineReader, OffsetAfterACrAtTheEndOfABlockPassesItsLf)
{
    TempFolder folder;
    const std::string path = folder.Write("f.txt", "ABC\r\nDE\r\n");
    LineReader reader(path, 4);
    EXPECT_EQ(reader.ReadLineView(), "ABC");
    EXPECT_EQ(reader.Offset(), 5u);
    EXPECT_EQ(reader.ReadLineView(), "DE");
    EXPECT_EQ(reader.Offset(), 9u);
}

// The real system, noting the most bytes any read asked for and the size of every write.
class IoSizes : public SystemCalls {
public:
    mutable std::size_t largest = 0;
    mutable std::vector<std::size_t> writes;
    ssize_t Read(int fd, void* data, size_t size) const override
    {
        largest = std::max(largest, size);
        return SystemCalls::Read(fd, data, size);
    }
    ssize_t Write(int fd, const void* data, size_t size) const override
    {
        writes.push_back(size);
        return SystemCalls::Write(fd, data, size);
    }
};

TEST(LineReader, ReadsInBlocksNoLargerThanTheFileNeeds)
{
    // A small file costs no large block; a file larger than the block reads in whole blocks.
    const std::size_t block = LineReader::kDefaultBlockSize;
    const struct {
        std::size_t fileSize;
        std::size_t largestRead;
    } cases[] = {{0, 512}, {100, 512}, {block / 2, block / 2}, {block, block}, {3 * block + 7, block}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileSize);
        TempFolder folder;
        const std::string path = folder.Write("f.txt", std::string(c.fileSize, 'A'));
        const IoSizes sys;
        LineReader reader(path, sys);
        while (!reader.ReadBytes().empty()) { }
        EXPECT_EQ(reader.Offset(), c.fileSize);
        EXPECT_EQ(sys.largest, c.largestRead);
    }
}

TEST(LineFiles, FailuresCarryTheSystemCodeAndTheFileName)
{
    TempFolder folder;
    struct Case {
        std::string what;
        std::function<void()> action;
        int code;
        std::string path;
    };
    const std::string missing = folder.Path() + "missing.txt";
    const std::string dir = folder.Path();
    const std::vector<Case> cases = {
        {"open missing", [&] { LineReader reader(missing); }, ENOENT, missing},
        {"read a folder",
         [&] {
             LineReader reader(dir);
             reader.ReadLine();
         },
         EISDIR, dir},
        {"write into missing folder", [&] { LineWriter w(dir + "no/such.txt", LineWriter::Mode::Replace); }, ENOENT,
         dir + "no/such.txt"},
        {"a device is no file to write",
         [&] {
             LineWriter w("/dev/full", LineWriter::Mode::Replace);
             w.WriteLine("x");
             w.Commit();
         },
         EINVAL, "/dev/full"},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), c.code) << c.what;
            EXPECT_EQ(error.path(), c.path) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << c.what;
        }
    }
}

TEST(LineWriter, WritesEachLineWithCrLfAndNothingElse)
{
    TempFolder folder;
    for (const auto mode : {LineWriter::Mode::Replace, LineWriter::Mode::Safe}) {
        const std::string path = folder.Path() + "out.txt";
        folder.Write("out.txt", "old content that is longer");
        LineWriter writer(path, mode);
        writer.WriteLine("X");
        writer.WriteLine("");
        writer.WriteLine(std::string(kBlock + 3, 'L'));
        writer.Commit();
        EXPECT_EQ(ReadAll(path), "X\r\n\r\n" + std::string(kBlock + 3, 'L') + "\r\n");
    }
}

TEST(LineWriter, ManyShortLinesGoOutInWholeBlocks)
{
    // Lines of every length from 0 to 999 bytes, over three blocks: the buffer grows from small
    // to the full block and loses nothing on the way.
    TempFolder folder;
    const std::string path = folder.Path() + "out.txt";
    const IoSizes sys;
    LineWriter writer(path, LineWriter::Mode::Replace, sys);
    std::string expected;
    for (std::size_t n = 0; expected.size() < 3 * kBlock; ++n) {
        const std::string line(n % 1000, static_cast<char>('a' + n % 26));
        writer.WriteLine(line);
        expected += line + "\r\n";
    }
    writer.Commit();
    EXPECT_EQ(ReadAll(path), expected);
    ASSERT_EQ(sys.writes.size(), 4u);
    for (std::size_t i = 0; i + 1 < sys.writes.size(); ++i)
        EXPECT_GT(sys.writes[i], kBlock - 1000) << i;
}

TEST(LineWriter, SafeWriterTouchesNothingUntilCommitAndLeavesNoStrayFile)
{
    TempFolder folder;
    const std::string path = folder.Write("target.txt", "old\r\n");
    chmod(path.c_str(), 0640);
    {
        LineWriter writer(path, LineWriter::Mode::Safe);
        writer.WriteLine(std::string(2 * kBlock, 'n'));
        EXPECT_EQ(ReadAll(path), "old\r\n");
        // Destroyed without Commit: a failure half way.
    }
    EXPECT_EQ(ReadAll(path), "old\r\n");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"target.txt"});

    LineWriter writer(path, LineWriter::Mode::Safe);
    writer.WriteLine("new");
    writer.Commit();
    EXPECT_EQ(ReadAll(path), "new\r\n");
    struct stat st { };
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"target.txt"});
}

TEST(LineWriter, ReadOnlyTargetIsRefusedEvenForRoot)
{
    TempFolder folder;
    const std::string path = folder.Write("target.txt", "keep");
    chmod(path.c_str(), 0444);
    for (const auto mode : {LineWriter::Mode::Replace, LineWriter::Mode::Safe}) {
        EXPECT_THROW(LineWriter(path, mode), IoError);
        EXPECT_EQ(ReadAll(path), "keep");
    }
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"target.txt"});
}

}  // namespace
}  // namespace tovrin
