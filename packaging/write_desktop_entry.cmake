# Writes the desktop entries of the programs installed in TOVRIN_FOLDER, so that "Перевод ИС
# (FOLDER)" (the wizard) and "Просмотр и проверка файла ИС (FOLDER)" (the pack window) appear in
# the desktop's menu. Run at install time with
#   TOVRIN_TEMPLATE              the wizard's entry, with @TOVRIN_NAME@, @TOVRIN_EXEC@,
#                                @TOVRIN_TRY_EXEC@ and @TOVRIN_ICON@
#   TOVRIN_PACK_WINDOW_TEMPLATE  the pack window's entry, with the same placeholders
#   TOVRIN_FOLDER                where tovrin and tovrin.png were installed (relative: to the
#                                working folder)
#   TOVRIN_ENTRY_DIR             where to write the entries; empty: $XDG_DATA_HOME/applications,
#                                or ~/.local/share/applications without XDG_DATA_HOME
# Each folder has its own entries, tovrin-<the first 12 digits of the folder's MD5>.desktop and
# tovrin-pack-<the same digits>.desktop, named after the folder. tovrin-install-into writes the
# same entries from the same templates.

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

# The menu starts the program from anywhere: the entry names the folder by its absolute path.
file(REAL_PATH "${TOVRIN_FOLDER}" folder BASE_DIRECTORY "$ENV{PWD}")

# Exec holds the path quoted, with the characters that quoting does not cover escaped; all
# keys are string values, in which a backslash is written twice.
set(exec "${folder}/tovrin")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
string(REPLACE "\"" "\\\\\"" exec "${exec}")
string(REPLACE "`" "\\\\`" exec "${exec}")
string(REPLACE "$" "\\\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(try_exec "${folder}/tovrin")
string(REPLACE "\\" "\\\\" try_exec "${try_exec}")
set(icon "${folder}/tovrin.png")
string(REPLACE "\\" "\\\\" icon "${icon}")
set(shown "${folder}")
if(NOT "$ENV{HOME}" STREQUAL "" AND NOT "$ENV{HOME}" STREQUAL "/")
  string(FIND "${folder}/" "$ENV{HOME}/" at)
  if(at EQUAL 0)
    string(LENGTH "$ENV{HOME}" home_length)
    string(SUBSTRING "${folder}" ${home_length} -1 rest)
    set(shown "~${rest}")
  endif()
endif()
string(MD5 id "${folder}")
string(SUBSTRING "${id}" 0 12 id)

# The entry of TEMPLATE named "TITLE (FOLDER)", as FILE_NAME in the entries' folder.
function(tovrin_write_entry template title file_name)
  set(name "${title} (${shown})")
  string(REPLACE "\\" "\\\\" name "${name}")
  file(READ "${template}" entry)
  string(REPLACE "@TOVRIN_NAME@" "${name}" entry "${entry}")
  string(REPLACE "@TOVRIN_EXEC@" "\"${exec}\"" entry "${entry}")
  string(REPLACE "@TOVRIN_TRY_EXEC@" "${try_exec}" entry "${entry}")
  string(REPLACE "@TOVRIN_ICON@" "${icon}" entry "${entry}")
  set(target "$ENV{DESTDIR}${TOVRIN_ENTRY_DIR}/${file_name}")
  message(STATUS "Installing: ${target}")
  file(WRITE "${target}" "${entry}")
endfunction()

tovrin_write_entry("${TOVRIN_TEMPLATE}" "Перевод ИС" "tovrin-${id}.desktop")
tovrin_write_entry("${TOVRIN_PACK_WINDOW_TEMPLATE}" "Просмотр и проверка файла ИС" "tovrin-pack-${id}.desktop")
