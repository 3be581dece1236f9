#pragma once

namespace tovrin::cli {

// packaging/tovrin.desktop.in, built into the program (desktop_entry_template.cpp.in).
extern const char* const kDesktopEntryTemplate;

}  // namespace tovrin::cli
