#pragma once

#include "files/system_calls.h"

#include <optional>
#include <ostream>
#include <string>

namespace tovrin::cli {

// Where the packaged programs lie and where the user's menu entries go.
struct InstallPlaces {
    std::string libDir;                   // the packaged programs, e.g. /usr/lib/tovrin
    std::string installerDir;             // the folder of tovrin-install-into itself
    std::optional<std::string> home;      // HOME
    std::optional<std::string> dataHome;  // XDG_DATA_HOME
};

inline constexpr int kInstallDone = 0;
inline constexpr int kInstallRefused = 1;  // refused or failed
inline constexpr int kInstallUsageError = 2;

// Writes the launchers of kLauncherNames into `folder` and its menu entry, each through the
// safe writer (never through a link, no half-written file). Everything is checked first: a
// file at a launcher's name that is not one of this program's launchers, a folder or a link
// there, the package's own folder, a folder name that a menu entry cannot carry, a missing
// HOME or a folder that cannot be written refuse the whole install, and nothing is written.
// Reports on `out`, refusals and failures on `err`; returns one of the codes above.
int InstallInto(const std::string& folder, const InstallPlaces& places, std::ostream& out, std::ostream& err,
                const SystemCalls& sys = RealSystemCalls());

// Removes the launchers of `folder` that this program wrote (other files stay, named) and its
// menu entry, found by the folder's name, so that it goes even when the folder is gone.
int RemoveFrom(const std::string& folder, const InstallPlaces& places, std::ostream& out, std::ostream& err,
               const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin::cli
