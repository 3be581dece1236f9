#pragma once

namespace tovrin::cli {

// The menu entries' templates, built into the program (desktop_entry_template.cpp.in):
// packaging/tovrin.desktop.in, the wizard's, and packaging/tovrin-pack-window.desktop.in, the
// pack window's.
extern const char* const kDesktopEntryTemplate;
extern const char* const kPackWindowEntryTemplate;

}  // namespace tovrin::cli
