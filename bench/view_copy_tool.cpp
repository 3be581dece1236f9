// The result dialog's viewing copy, for timing it against iconv:
//   tovrin-view-copy DATA_FILE COPY_FILE
#include "conversion/view_copy.h"
#include "files/io_error.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FILE COPY_FILE\n", argv[0]);
        return 2;
    }
    try {
        tovrin::WriteViewCopy(argv[1], argv[2]);
    } catch (const tovrin::IoError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
