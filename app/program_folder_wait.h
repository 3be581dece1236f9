#pragma once

#include <string>

class QWidget;

namespace tovrin {

// Another conversion holds the program folder `programDir`: a window «Ожидание» says so and
// waits, looking again a few times a second. True as soon as the folder is free (the window
// closes by itself); false when the user stops waiting.
bool WaitForFreeProgramFolder(QWidget* parent, const std::string& programDir);

}  // namespace tovrin
