#include "conversion/view_copy.h"

#include "conversion/code_pages.h"
#include "conversion/line_reader.h"
#include "conversion/line_writer.h"

namespace tovrin {

void WriteViewCopy(const std::string& dataPath, const std::string& copyPath)
{
    LineReader in(dataPath);
    LineWriter out(copyPath, LineWriter::Mode::Replace);
    std::string line;
    while (!in.AtEnd()) {
        in.ReadLine(line);
        DosToWinInPlace(line);
        out.WriteLine(line);
    }
    in.Close();
    out.Commit();
}

}  // namespace tovrin
