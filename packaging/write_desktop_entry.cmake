# Writes the desktop entry tovrin.desktop for the program installed in TOVRIN_FOLDER, so that
# "Перевод ИС" appears in the desktop's menu. Run at install time with
#   TOVRIN_TEMPLATE       the entry with @TOVRIN_EXEC@ and @TOVRIN_ICON@ in it
#   TOVRIN_FOLDER         where tovrin and tovrin.png were installed
#   TOVRIN_ENTRY_DIR      where to write the entry; empty: $XDG_DATA_HOME/applications,
#                         or ~/.local/share/applications without XDG_DATA_HOME
# tovrin-install-into writes the same entry from the same template.

if(TOVRIN_ENTRY_DIR STREQUAL "")
  if(NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(TOVRIN_ENTRY_DIR "$ENV{XDG_DATA_HOME}/applications")
  elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(TOVRIN_ENTRY_DIR "$ENV{HOME}/.local/share/applications")
  else()
    message(WARNING "No desktop entry written: neither XDG_DATA_HOME nor HOME is set")
    return()
  endif()
endif()

# Exec holds the path quoted, with the characters that quoting does not cover escaped; both
# keys are string values, in which a backslash is written twice.
set(exec "${TOVRIN_FOLDER}/tovrin")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
string(REPLACE "\"" "\\\\\"" exec "${exec}")
string(REPLACE "`" "\\\\`" exec "${exec}")
string(REPLACE "$" "\\\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(icon "${TOVRIN_FOLDER}/tovrin.png")
string(REPLACE "\\" "\\\\" icon "${icon}")

file(READ "${TOVRIN_TEMPLATE}" entry)
string(REPLACE "@TOVRIN_EXEC@" "\"${exec}\"" entry "${entry}")
string(REPLACE "@TOVRIN_ICON@" "${icon}" entry "${entry}")
set(target "$ENV{DESTDIR}${TOVRIN_ENTRY_DIR}/tovrin.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
