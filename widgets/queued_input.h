#pragma once

namespace tovrin {

// Handles the events that are waiting and throws away the keyboard, mouse, wheel and touch
// input among them. Called after the program has blocked without handling events: clicks
// and keys that the user gave meanwhile would otherwise all arrive at once and each run its
// action again.
void DropQueuedUserInput();

}  // namespace tovrin
