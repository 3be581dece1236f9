// Stands in for the checking program: writes the folder it was started in and each argument
// it received, one per line, to the file named by TOVRIN_CHECKER_RECORD, and adds a line to
// that file's ".runs" companion for each run. With TOVRIN_CHECKER_HOLD set it ends only once
// the file named there exists.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    const char* record = std::getenv("TOVRIN_CHECKER_RECORD");
    if (!record)
        return 1;
    {
        std::ofstream out(record, std::ios::binary | std::ios::trunc);
        out << std::filesystem::current_path().string() << '\n';
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
        if (!out)
            return 1;
    }
    std::ofstream(std::string(record) + ".runs", std::ios::binary | std::ios::app) << "run\n";
    if (const char* hold = std::getenv("TOVRIN_CHECKER_HOLD"); hold && *hold) {
        for (int i = 0; i < 1000 && !std::filesystem::exists(hold); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
