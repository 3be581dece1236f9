// Stands in for the checking program: writes the folder it was started in and each argument
// it received, one per line, to the file named by TOVRIN_CHECKER_RECORD.

#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    const char* record = std::getenv("TOVRIN_CHECKER_RECORD");
    if (!record)
        return 1;
    std::ofstream out(record, std::ios::binary | std::ios::trunc);
    out << std::filesystem::current_path().string() << '\n';
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\n';
    return out ? 0 : 1;
}
