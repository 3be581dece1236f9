// Stores sample record files, written in the source tree as UTF-8 text with LF line ends,
// the way record files are kept: code page 866, CR LF.
//
// Usage: tovrin-make-demo-samples OUTPUT_FOLDER SAMPLE...

#include "files/io_error.h"
#include "files/line_writer.h"
#include "record_text/text_encoding.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "Использование: tovrin-make-demo-samples ПАПКА ОБРАЗЕЦ...\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) {
                std::cerr << "Не удалось прочитать " << argv[i] << "\n";
                return 1;
            }
            tovrin::LineWriter out((folder / std::filesystem::path(argv[i]).filename()).string(),
                                   tovrin::LineWriter::Mode::Replace);
            std::string line;
            while (std::getline(in, line))
                out.WriteLine(tovrin::Utf8ToCp866(line));
            out.Commit();
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
