#!/bin/bash
# cmake --install into a Велта folder that already holds VELTA.INI and TABL/, then
# tovrin-install-into from a package-like folder into another one.
# Usage: install_test.sh BUILD_DIR INSTALL_INTO_SCRIPT DESKTOP_TEMPLATE VERSION
set -euo pipefail
build=$1 script=$2 template=$3 version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A name with a blank, Cyrillic and a character that the desktop entry must escape.
make_velta() {
  mkdir -p "$1/TABL"
  printf '[Main]\r\nsPathGNI=/srv\r\n' > "$1/VELTA.INI"
  printf 'company table' > "$1/TABL/FIRMA.DBF"
}
velta="$work/Велта 2001 \$HOME"
make_velta "$velta"
XDG_DATA_HOME="$work/xdg" cmake --install "$build" --prefix "$velta" > "$work/install.log"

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

entry="$work/xdg/applications/tovrin.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Name=Перевод ИС' "$entry" || fail "desktop entry name"
grep -qxF "Exec=\"$work/Велта 2001 \\\\\$HOME/tovrin\"" "$entry" || fail "desktop entry Exec: $(grep Exec= "$entry")"
grep -qxF "Icon=$velta/tovrin.png" "$entry" || fail "desktop entry Icon"

# Installing again replaces the programs and still leaves the folder's own files alone.
XDG_DATA_HOME="$work/xdg" cmake --install "$build" --prefix "$velta" > /dev/null
[ "$(cat "$velta/TABL/FIRMA.DBF")" = 'company table' ] || fail "TABL/FIRMA.DBF changed on the second install"

# tovrin-install-into copies (never links) from beside itself, and writes the same entry.
package="$work/opt/tovrin"
mkdir -p "$package"
cp "$velta"/tovrin "$velta"/tovrin-convert "$velta"/tovrin-inventory-pdf "$velta"/tovrin.png "$package/"
cp "$script" "$package/tovrin-install-into"
cp "$template" "$package/tovrin.desktop.in"
chmod +x "$package/tovrin-install-into"
ln -s "$package/tovrin-install-into" "$work/tovrin-install-into"
second="$work/второй"
mv "$velta" "$second"
mv "$entry" "$work/from-cmake.desktop"
XDG_DATA_HOME="$work/xdg" "$work/tovrin-install-into" "$second" > /dev/null
for program in tovrin tovrin-convert tovrin-inventory-pdf; do
  [ -f "$second/$program" ] && [ ! -L "$second/$program" ] && [ -x "$second/$program" ] || fail "$program not copied"
done
[ "$(cat "$second/TABL/FIRMA.DBF")" = 'company table' ] || fail "tovrin-install-into changed TABL/FIRMA.DBF"
ls -A "$second" | grep -q '^\.' && fail "left a temporary file: $(ls -A "$second")"
diff <(grep -v '^Exec=\|^Icon=' "$work/from-cmake.desktop") <(grep -v '^Exec=\|^Icon=' "$entry") \
  || fail "the two desktop entries differ"
grep -qxF "Exec=\"$second/tovrin\"" "$entry" || fail "tovrin-install-into Exec: $(grep Exec= "$entry")"
grep -qxF "Icon=$second/tovrin.png" "$entry" || fail "tovrin-install-into Icon"
"$work/tovrin-install-into" "$work/missing" 2> /dev/null && fail "a missing folder was accepted"
echo "install rules: ok"
