#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// The program's own code-page tables between Windows-1251 and DOS 866. Only the Cyrillic
// letters move; DosToWin also maps 0x00 to a space and 0xFF to 0xA9.
std::string WinToDos(std::string_view text);
std::string DosToWin(std::string_view text);

// In-place forms for hot loops.
void WinToDosInPlace(std::string& text);
void DosToWinInPlace(std::string& text);

}  // namespace tovrin
