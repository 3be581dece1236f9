#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tovrin::cli {

// The launchers that tovrin-install-into lays into a Велта folder, one per packaged program.
inline constexpr std::array<const char*, 2> kLauncherNames = {"tovrin", "tovrin-convert"};

// The launcher `name`: a shell script that starts `program` (the packaged program, an
// absolute path) with the launcher's own folder as the program folder (TOVRIN_PROGRAM_DIR),
// and that says so when the package is gone.
std::string LauncherScript(const std::string& name, const std::string& program);

// True when `content` is a launcher that tovrin-install-into wrote (of any version): only
// such a file may be replaced or removed by it.
bool IsOwnLauncher(std::string_view content);

// The longest launcher worth reading to tell: anything longer is not one.
inline constexpr std::size_t kLauncherMaxSize = std::size_t{64} * 1024;

}  // namespace tovrin::cli
