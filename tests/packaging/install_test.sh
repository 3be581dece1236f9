#!/bin/bash
# cmake --install into a Велта folder that already holds VELTA.INI and TABL/ (also with a
# relative prefix), then tovrin-install-into from a package-like tree into two more folders,
# its --remove, and the command-line conventions of the installed programs.
# Usage: install_test.sh BUILD_DIR INSTALL_INTO_PROGRAM VERSION
set -euo pipefail
build=$(readlink -f "$1") installer=$2 version=$3

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME=$work/home XDG_DATA_HOME=$work/xdg
mkdir -p "$HOME"
applications=$XDG_DATA_HOME/applications
entry_of() { echo "$applications/tovrin-$(printf '%s' "$1" | md5sum | cut -c1-12).desktop"; }
pack_entry_of() { echo "$applications/tovrin-pack-$(printf '%s' "$1" | md5sum | cut -c1-12).desktop"; }

# A name with a blank, Cyrillic and a character that the desktop entry must escape.
make_velta() {
  mkdir -p "$1/TABL"
  printf '[Main]\r\nsPathGNI=/srv\r\n' > "$1/VELTA.INI"
  printf 'company table' > "$1/TABL/FIRMA.DBF"
}
velta="$work/Велта 2001 \$HOME"
make_velta "$velta"
cmake --install "$build" --prefix "$velta" > "$work/install.log"

[ "$(cat "$velta/VELTA.INI")" = "$(printf '[Main]\r\nsPathGNI=/srv\r\n')" ] || fail "VELTA.INI changed"
[ "$(cat "$velta/TABL/FIRMA.DBF")" = 'company table' ] || fail "TABL/FIRMA.DBF changed"
[ "$(ls "$velta/TABL")" = FIRMA.DBF ] || fail "something installed into TABL/"
[ ! -e "$velta/bin" ] || fail "bin/ created"
for program in tovrin tovrin-convert tovrin-inventory-pdf; do
  [ -x "$velta/$program" ] || fail "$program not at the top of the folder"
done
[ "$("$velta/tovrin-convert" --version)" = "tovrin-convert $version" ] || fail "tovrin-convert --version"
[ "$("$velta/tovrin" --version)" = "tovrin $version" ] || fail "tovrin --version"
[ -f "$velta/tovrin.png" ] || fail "no icon"

entry=$(entry_of "$velta")
[ -f "$entry" ] || fail "no desktop entry $entry: $(ls "$applications")"
grep -qxF "Name=Перевод ИС ($velta)" "$entry" || fail "desktop entry name: $(grep Name= "$entry")"
grep -qxF "Exec=\"$work/Велта 2001 \\\\\$HOME/tovrin\"" "$entry" || fail "desktop entry Exec: $(grep Exec= "$entry")"
grep -qxF "TryExec=$velta/tovrin" "$entry" || fail "desktop entry TryExec"
grep -qxF "Icon=$velta/tovrin.png" "$entry" || fail "desktop entry Icon"
# The pack window's entry of the folder starts its tovrin with the file chosen.
pack_entry=$(pack_entry_of "$velta")
[ -f "$pack_entry" ] || fail "no pack window entry $pack_entry: $(ls "$applications")"
grep -qxF "Name=Просмотр и проверка файла ИС ($velta)" "$pack_entry" \
  || fail "pack window entry name: $(grep Name= "$pack_entry")"
grep -qxF "Exec=\"$work/Велта 2001 \\\\\$HOME/tovrin\" --pack-window %f" "$pack_entry" \
  || fail "pack window entry Exec: $(grep Exec= "$pack_entry")"
grep -qxF "Icon=$velta/tovrin.png" "$pack_entry" || fail "pack window entry Icon"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
  desktop-file-validate "$pack_entry" || fail "the pack window's desktop entry does not validate"
fi

# Installing again replaces the programs and still leaves the folder's own files alone.
cmake --install "$build" --prefix "$velta" > /dev/null
[ "$(cat "$velta/TABL/FIRMA.DBF")" = 'company table' ] || fail "TABL/FIRMA.DBF changed on the second install"
[ "$(ls "$applications" | wc -l)" = 2 ] || fail "more entries for the same folder: $(ls "$applications")"

# A relative prefix: the menu starts the program from anywhere, so the entry holds absolute paths.
mkdir -p "$HOME/velta"
(cd "$HOME" && cmake --install "$build" --prefix velta > /dev/null)
relative=$(entry_of "$HOME/velta")
grep -qxF "Exec=\"$HOME/velta/tovrin\"" "$relative" || fail "relative prefix Exec: $(grep Exec= "$relative")"
grep -qxF "Icon=$HOME/velta/tovrin.png" "$relative" || fail "relative prefix Icon"
grep -qxF "Name=Перевод ИС (~/velta)" "$relative" || fail "home folder not shortened: $(grep Name= "$relative")"

# --- The package's way: /usr/bin/tovrin-install-into writes launchers for /usr/lib/tovrin. ---
package=$work/usr
mkdir -p "$package/bin" "$package/lib/tovrin"
cp "$velta"/tovrin "$velta"/tovrin-convert "$velta"/tovrin-inventory-pdf "$package/lib/tovrin/"
cp "$installer" "$package/bin/tovrin-install-into"
install_into=$package/bin/tovrin-install-into

"$install_into" --help > "$work/help.out" 2> "$work/help.err" || fail "--help failed"
grep -q 'Использование: tovrin-install-into' "$work/help.out" || fail "--help not on standard output"
[ ! -s "$work/help.err" ] || fail "--help wrote to standard error"
[ "$("$install_into" --version)" = "tovrin-install-into $version" ] || fail "tovrin-install-into --version"
# What it does not know is a usage error (exit 2), not a missing folder.
for arguments in "" "--bogus $work" "-x $work" "--remove" "$work $work"; do
  status=0
  # shellcheck disable=SC2086
  "$install_into" $arguments > /dev/null 2> "$work/usage.err" || status=$?
  [ $status = 2 ] || fail "tovrin-install-into $arguments: exit $status"
  grep -q 'Использование: tovrin-install-into' "$work/usage.err" || fail "no usage for: $arguments"
done

first="$work/первый"
second="$work/второй \"два\""
make_velta "$first"
make_velta "$second"
"$install_into" "$first" > /dev/null
"$install_into" "$second" > /dev/null
for folder in "$first" "$second"; do
  for launcher in tovrin tovrin-convert; do
    [ -x "$folder/$launcher" ] || fail "$launcher not in $folder"
    head -c 2 "$folder/$launcher" | grep -q '#!' || fail "$folder/$launcher is not a launcher"
  done
  [ ! -e "$folder/tovrin-inventory-pdf" ] || fail "a copy of tovrin-inventory-pdf in $folder"
  [ "$(cat "$folder/TABL/FIRMA.DBF")" = 'company table' ] || fail "tovrin-install-into changed TABL/FIRMA.DBF"
  ! ls -A "$folder" | grep -q '^\.' || fail "left a temporary file: $(ls -A "$folder")"
  [ -f "$(entry_of "$folder")" ] || fail "no menu entry for $folder"
  [ -f "$(pack_entry_of "$folder")" ] || fail "no pack window entry for $folder"
  grep -qxF "Icon=tovrin" "$(entry_of "$folder")" || fail "package entry icon"
  grep -qxF "TryExec=$package/lib/tovrin/tovrin" "$(entry_of "$folder")" || fail "package entry TryExec"
done
[ "$(grep -h '^Name=' "$(entry_of "$first")" "$(entry_of "$second")" | sort -u | wc -l)" = 2 ] \
  || fail "the two folders' entries have one name"
grep -qxF "Exec=\"$work/второй \\\\\"два\\\\\"/tovrin\"" "$(entry_of "$second")" \
  || fail "tovrin-install-into Exec: $(grep Exec= "$(entry_of "$second")")"
diff <(grep -v '^Exec=\|^Icon=\|^Name=\|^TryExec=' "$entry") <(grep -v '^Exec=\|^Icon=\|^Name=\|^TryExec=' "$(entry_of "$first")") \
  || fail "the two ways' desktop entries differ"
diff <(grep -v '^Exec=\|^Icon=\|^Name=\|^TryExec=' "$pack_entry") \
  <(grep -v '^Exec=\|^Icon=\|^Name=\|^TryExec=' "$(pack_entry_of "$first")") \
  || fail "the two ways' pack window entries differ"
grep -qxF "Exec=\"$first/tovrin\" --pack-window %f" "$(pack_entry_of "$first")" \
  || fail "tovrin-install-into pack window Exec: $(grep Exec= "$(pack_entry_of "$first")")"

# A launcher runs the packaged program with its own folder as the program folder.
[ "$("$first/tovrin-convert" --version)" = "tovrin-convert $version" ] || fail "launcher --version"
mkdir -p "$work/out"
"$first/tovrin-convert" --inn 7712345671 --kpp 771201001 "$build/program/samples/ind2000-00.01" "$work/out" > /dev/null \
  || fail "the launcher's conversion failed"
[ -f "$first/TMP/tmp.txt" ] || fail "the launcher did not make its folder the program folder"
[ ! -e "$package/lib/tovrin/TMP" ] || fail "TMP/ written beside the packaged programs"

# --remove undoes it, and leaves what it did not write.
echo 'my own script' > "$second/tovrin"
"$install_into" --remove -- "$second" > /dev/null 2> "$work/remove.err"
[ ! -e "$second/tovrin-convert" ] || fail "--remove left the launcher"
[ "$(cat "$second/tovrin")" = 'my own script' ] || fail "--remove deleted a file it did not write"
[ ! -e "$(entry_of "$second")" ] || fail "--remove left the menu entry"
[ ! -e "$(pack_entry_of "$second")" ] || fail "--remove left the pack window entry"
[ -f "$(entry_of "$first")" ] && [ -f "$(pack_entry_of "$first")" ] || fail "--remove took another folder's entry"
[ "$(cat "$second/VELTA.INI")" = "$(printf '[Main]\r\nsPathGNI=/srv\r\n')" ] || fail "--remove changed VELTA.INI"
# A launcher the user replaced with a file of their own makes the next install stop, untouched.
status=0
"$install_into" "$second" > /dev/null 2> "$work/own.err" || status=$?
[ $status = 1 ] && [ "$(cat "$second/tovrin")" = 'my own script' ] || fail "a user's tovrin replaced: exit $status"
grep -q 'не файл запуска' "$work/own.err" || fail "the user's file not named: $(cat "$work/own.err")"
[ ! -e "$second/tovrin-convert" ] || fail "half an install beside the user's file"

# Once the package is gone, a launcher says so instead of a bare "not found".
mv "$package/lib/tovrin" "$package/lib/gone"
"$first/tovrin-convert" --version > /dev/null 2> "$work/gone.err" && fail "a launcher ran without the package"
grep -q 'пакет tovrin удалён' "$work/gone.err" || fail "launcher without the package: $(cat "$work/gone.err")"
mv "$package/lib/gone" "$package/lib/tovrin"

# --- Command-line conventions of the installed programs. ---
# The wizard answers --help and --version without any display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velta/tovrin" --help > "$work/tovrin.help" \
  || fail "tovrin --help needs a display"
grep -q 'Использование: tovrin' "$work/tovrin.help" || fail "tovrin --help"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velta/tovrin" --version > /dev/null || fail "tovrin --version"
# Every --help fits a terminal of 80 columns.
for program in "$velta/tovrin" "$velta/tovrin-convert" "$install_into"; do
  width=$("$program" --help | LC_ALL=C.UTF-8 wc -L)
  [ "$width" -le 80 ] || fail "$program --help is $width columns wide"
done
# Output that cannot be written is a failure.
for program in tovrin-convert tovrin; do
  status=0
  "$velta/$program" --version > /dev/full 2> /dev/null || status=$?
  [ $status = 1 ] || fail "$program --version > /dev/full: exit $status"
done
status=0
"$velta/tovrin-convert" --help > /dev/full 2> /dev/null || status=$?
[ $status = 1 ] || fail "tovrin-convert --help > /dev/full: exit $status"
status=0
"$first/tovrin-convert" --overwrite --inn 7712345671 --kpp 771201001 "$build/program/samples/ind2000-00.01" "$work/out" \
  > /dev/full 2> /dev/null || status=$?
[ $status = 1 ] || fail "a conversion reported into /dev/full: exit $status"
# A mistyped target folder is a usage error for a file in format 04.00 as for any other.
status=0
"$first/tovrin-convert" "$build/program/samples/ind2002-00.01" "$work/typo/04.00" 2> "$work/typo.err" || status=$?
[ $status = 2 ] || fail "missing target folder: exit $status"
[ ! -e "$work/typo" ] || fail "a mistyped target folder was created"

# Names of old archives (code page 866 here) get their inventory PDF like any other.
cp -r "$build/program/TABL" "$first/"
odd=$work/$'\x8f\x94\x90'-00.01
cp "$build/program/samples/ind2001-00.01" "$odd"
mkdir -p "$work/pdf"
"$first/tovrin-convert" --inventory-pdf "$odd" "$work/pdf" > "$work/pdf.out" 2> "$work/pdf.err" \
  || fail "--inventory-pdf with a code page 866 name: $(cat "$work/pdf.out" "$work/pdf.err")"
[ "$(head -c 5 "$work/pdf/$(basename "$odd").adv61.pdf")" = '%PDF-' ] || fail "no PDF under the 866 name"
echo "install rules: ok"
