// Any bytes as VELTA.INI.
#include "fuzz/fuzz_folder.h"
#include "settings/read_setting.h"

// Each key is read from section Main with a fallback value, and a returned value longer than 1023
// bytes traps the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tovrin::fuzz::WriteFile("VELTA.INI", data, size);
    for (const char* key : {"sPathGNI", "sPathCheckPSN"}) {
        const std::string value = tovrin::ReadSetting(path, "Main", key, "default");
        if (value.size() > 1023)
            __builtin_trap();
    }
    return 0;
}
