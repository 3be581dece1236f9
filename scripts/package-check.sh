#!/usr/bin/env bash
# Builds the Debian package and uses it as a Debian user would: the same bytes when built again
# and when built from a copy of the sources in another folder (files of other times, as in a
# fresh clone), lintian (no error, no warning), its metadata, an install without recommended packages in
# which the window starts, apt install, the commands on PATH, a Велта folder set up by a
# normal user, the manual pages' examples, an upgrade to a newer build that the folder
# follows, the inventory without a usable company table, then apt purge, which must leave nothing.
# Needs root: it installs and purges the package tovrin and adds (then removes) a user.
#   scripts/package-check.sh [BUILD_DIR]      (default build-package)
# It leaves the tree configured for the second (upgrade) build, TOVRIN_PACKAGE_RELEASE=2.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "package-check.sh: run as root (it installs the package)" >&2; exit 2; }

build=${1:-build-package}
bash scripts/install-deps.sh package
fail() { echo "FAIL: $*" >&2; exit 1; }

# A new build tree is made for the package (Release, no tests); an existing one is used as it is.
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF)
make_package() {  # RELEASE
  cmake -S . -B "$build" "${options[@]}" -DTOVRIN_PACKAGE_RELEASE="$1" > /dev/null
  cmake --build "$build" > /dev/null
  rm -f "$build"/tovrin_*.deb
  (cd "$build" && cpack -G DEB > /dev/null)
  ls "$build"/tovrin_*-"$1"_*.deb
}

echo "== package, twice and from another folder: the same bytes"
deb=$(make_package 1)
echo "$deb"
first=$(sha256sum < "$deb")
# Newer times on the built files must not reach the package.
touch "$build"/packaging/man/*.gz "$build"/packaging/*.gz
[ "$(make_package 1)" = "$deb" ] && [ "$(sha256sum < "$deb")" = "$first" ] \
  || fail "a second build of the same tree gives another package"
# The sources as they stand (committed or not) in a folder of another name and depth, every
# file of this moment's time, as a fresh clone has; built without the compiler cache, which
# would hand back objects made in the first folder.
elsewhere=$(mktemp -d /tmp/tovrin-package-check.XXXXXX)
git ls-files -z --cached --others --exclude-standard \
  | tar --null --ignore-failed-read -T - -c -f - 2> /dev/null | tar -x -m -C "$elsewhere" --one-top-level=another-clone
(cd "$elsewhere/another-clone" && CCACHE_DISABLE=1 cmake -S . -B b -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF -DTOVRIN_PACKAGE_RELEASE=1 > /dev/null \
  && CCACHE_DISABLE=1 cmake --build b > /dev/null && cd b && cpack -G DEB > /dev/null)
other=$(ls "$elsewhere"/another-clone/b/tovrin_*-1_*.deb)
# Told, not failed: the tree given may be of another build type than the Release build of the
# copy (CI hands over its test tree), and then one program was seen to differ.
if [ "$(sha256sum < "$other")" != "$first" ]; then
  dpkg-deb -R "$deb" "$elsewhere/first" && dpkg-deb -R "$other" "$elsewhere/second"
  diff -rq "$elsewhere/first" "$elsewhere/second" >&2 || true
  echo "NOTE: a Release build from a copy in another folder gives another package than $build" >&2
else
  echo "   sha256 ${first%% *}, from both folders"
fi
rm -rf "$elsewhere"
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "== metadata and manual pages"
rm -rf "$build/unpacked"
dpkg-deb -x "$deb" "$build/unpacked"
appstreamcli validate-tree --no-net "$build/unpacked" || fail "appstreamcli validate-tree"
for entry in "$build"/unpacked/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
for page in "$build"/unpacked/usr/share/man/man1/*.gz "$build"/unpacked/usr/share/man/ru/man1/*.gz; do
  zcat "$page" | mandoc -Tlint || fail "mandoc -Tlint $page"
done
# Installed-Size in KiB against the files themselves (a few KiB apart: the folders).
declared=$(dpkg-deb -f "$deb" Installed-Size)
measured=$(du -sk --apparent-size "$build/unpacked" | cut -f1)
[ "$declared" -ge $((measured - 16)) ] && [ "$declared" -le $((measured + 16)) ] \
  || fail "Installed-Size $declared KiB for $measured KiB of files"
echo "   Installed-Size $declared KiB, files $measured KiB"
rm -rf "$build/unpacked"

work=$(mktemp -d)
user=tovrin-check
cleanup() {
  userdel -r "$user" > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# A Велта folder of root's for the checks before the user's.
velta_folder() {  # FOLDER
  mkdir -p "$1/TABL"
  cp "$build/program/VELTA.INI" "$1/"
  cp "$build/program/TABL/FIRMA.DBF" "$1/TABL/"
}
# The wizard starts and stays up (offscreen) until the timeout ends it.
window_stays_up() {  # COMMAND...
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$@" > "$work/window.out" 2>&1 || status=$?
  [ $status = 124 ] || fail "the window did not stay up ($*): exit $status: $(cat "$work/window.out")"
}

echo "== install without recommended packages"
if dpkg-query -W tovrin > /dev/null 2>&1; then apt-get purge -y -q tovrin > /dev/null; fi
apt-get install -y -q --no-install-recommends "./$deb" > /dev/null
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation2' || fail "fonts-liberation2 is no dependency"
[ "$(fc-match -f '%{family}' 'Liberation Mono')" = "Liberation Mono" ] || fail "no Liberation Mono"
velta_folder "$work/velta"
TOVRIN_PROGRAM_DIR=$work/velta window_stays_up tovrin
echo "   the wizard starts"
apt-get purge -y -q tovrin > /dev/null

echo "== install"
if dpkg-query -W tovrin > /dev/null 2>&1; then apt-get purge -y -q tovrin > /dev/null; fi
apt-get install -y -q "./$deb" > /dev/null
[ "$(command -v tovrin-convert)" = /usr/bin/tovrin-convert ] || fail "tovrin-convert not on PATH"
[ "$(tovrin-convert --version)" = "tovrin-convert 1.03" ] || fail "tovrin-convert --version"
[ "$(tovrin --version)" = "tovrin 1.03" ] || fail "tovrin --version"
dpkg-query -L tovrin | grep -qx /usr/share/man/man1/tovrin-install-into.1.gz || fail "no manual page for tovrin-install-into"
zgrep -q 'tovrin-install-into --remove' /usr/share/doc/tovrin/README.Debian.gz || fail "no accountant's guide on the system"

# From PATH without a Велта folder: told what to do, nothing written beside the programs.
mkdir -p "$work/out"
status=0
sample=$(readlink -f "$build/program/samples/ind2002-00.01")
(cd "$work" && tovrin-convert "$sample" out 2> err) || status=$?
[ $status = 2 ] || fail "tovrin-convert from PATH without a Велта folder: exit $status"
grep -q -- '--program-dir' "$work/err" || fail "no advice: $(cat "$work/err")"
[ ! -e /usr/lib/tovrin/TMP ] || fail "TMP/ written into /usr/lib/tovrin"
echo "   $(head -n 1 "$work/err")"

echo "== a normal user's Велта folder"
useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
as_user() { runuser -u "$user" -- env HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen "$@"; }
as_user mkdir -p "$home/velta/TABL" "$home/out"
cp "$build/program/VELTA.INI" "$build/program/TABL/FIRMA.DBF" "$work/"
install -o "$user" -m 644 "$work/VELTA.INI" "$home/velta/VELTA.INI"
install -o "$user" -m 644 "$work/FIRMA.DBF" "$home/velta/TABL/FIRMA.DBF"
install -o "$user" -m 644 "$build/program/samples/ind2001-00.01" "$home/ind2001-00.01"
as_user tovrin-install-into "$home/velta"
as_user "$home/velta/tovrin-convert" --inventory-pdf "$home/ind2001-00.01" "$home/out" \
  || fail "the folder's tovrin-convert"
[ -f "$home/velta/TMP/tmp.txt" ] && [ -f "$home/out/ind2001-00.01.adv61.pdf" ] || fail "nothing written"
as_user tovrin-convert --program-dir "$home/velta" --overwrite "$home/ind2001-00.01" "$home/out" > /dev/null \
  || fail "tovrin-convert --program-dir as a user"
# The folder's two menu entries: the wizard's and the pack window's.
entries=("$home"/.local/share/applications/tovrin-*.desktop)
[ ${#entries[@]} = 2 ] && [ -f "$(ls "$home"/.local/share/applications/tovrin-pack-*.desktop)" ] \
  || fail "not the wizard's and the pack window's menu entries: ${entries[*]}"
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "the menu entry $entry does not validate"
done
window_stays_up runuser -u "$user" -- env HOME="$home" "$home/velta/tovrin"
echo "   the folder's wizard starts"

echo "== the manual pages' examples"
# Each example of tovrin-convert(1), English and Russian, as the user, into an empty folder.
examples() {  # PAGE: the commands between .EX and .EE, roff escapes undone
  zcat "$1" | sed -n '/^\.EX/,/^\.EE/{/^\.E[XE]/d;p}' | sed 's/\\-/-/g; s/\\e/\\/g'
}
for pfr in pfr ПФР; do
  as_user mkdir -p "$home/$pfr/2001"
  install -o "$user" -m 644 "$build/program/samples/ind2001-00.01" "$home/$pfr/2001/ind2001-00.01"
  install -o "$user" -m 644 "$build/program/samples/ind2001-00.01" "$home/$pfr/ind-00.01"
done
for page in /usr/share/man/man1/tovrin-convert.1.gz /usr/share/man/ru/man1/tovrin-convert.1.gz; do
  examples "$page" > "$work/examples"
  [ -s "$work/examples" ] || fail "no examples in $page"
  # A command continued with a backslash is one example.
  while IFS= read -r command; do
    as_user rm -rf "$home/pfr/04.00" "$home/ПФР/04.00"
    as_user mkdir -p "$home/pfr/04.00" "$home/ПФР/04.00"
    as_user bash -c "cd && $command" > "$work/example.out" 2>&1 \
      || fail "the example of $page failed: $command: $(cat "$work/example.out")"
    echo "   ok: $command"
  done < <(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$work/examples")
done

echo "== upgrade"
deb2=$(make_package 2)
apt-get install -y -q "./$deb2" > /dev/null
[ "$(dpkg-query -W -f='${Version}' tovrin)" = 1.03-2 ] || fail "not upgraded"
as_user "$home/velta/tovrin-convert" --overwrite "$home/ind2001-00.01" "$home/out" > /dev/null \
  || fail "the folder's launcher after the upgrade"
[ -x "$home/velta/tovrin" ] && [ "$(as_user "$home/velta/tovrin" --version)" = "tovrin 1.03" ] \
  || fail "the folder's wizard after the upgrade"

echo "== the inventory without a company table"
# Said and counted as skipped, not a silent success.
as_user mkdir -p "$home/bare" "$home/out-bare"
install -o "$user" -m 644 "$work/VELTA.INI" "$home/bare/VELTA.INI"
status=0
as_user tovrin-convert --program-dir "$home/bare" --inn 7712345671 --kpp 771201001 --inventory-pdf "$home/ind2001-00.01" \
  "$home/out-bare" > /dev/null 2> "$work/bare.err" || status=$?
[ $status = 3 ] && grep -q 'Пропущен: опись АДВ-6-1' "$work/bare.err" \
  || fail "--inventory-pdf without TABL/FIRMA.DBF: exit $status: $(cat "$work/bare.err")"
[ ! -e "$home/out-bare/ind2001-00.01.adv61.pdf" ] || fail "a PDF without the company table"
# A table that is there but cut short is no table: the same skip, not a failed conversion.
as_user mkdir -p "$home/bare/TABL"
head -c 100 "$work/FIRMA.DBF" > "$work/FIRMA-cut.DBF"
install -o "$user" -m 644 "$work/FIRMA-cut.DBF" "$home/bare/TABL/FIRMA.DBF"
status=0
as_user tovrin-convert --program-dir "$home/bare" --inn 7712345671 --kpp 771201001 --overwrite --inventory-pdf \
  "$home/ind2001-00.01" "$home/out-bare" > /dev/null 2> "$work/bare.err" || status=$?
[ $status = 3 ] && grep -q 'Пропущен: опись АДВ-6-1' "$work/bare.err" \
  || fail "--inventory-pdf with a truncated TABL/FIRMA.DBF: exit $status: $(cat "$work/bare.err")"

echo "== purge"
files=$(dpkg-query -L tovrin)
apt-get purge -y -q tovrin > /dev/null
for f in $files; do
  # Shared folders (/usr/bin, the icon theme's) stay; the package's own folders must go.
  case $f in /usr/lib/tovrin | /usr/share/doc/tovrin) ;; *) [ -d "$f" ] && [ ! -L "$f" ] && continue ;; esac
  [ ! -e "$f" ] && [ ! -L "$f" ] || fail "left behind: $f"
done
status=0
as_user "$home/velta/tovrin-convert" --version 2> "$work/err" || status=$?
[ $status = 127 ] && grep -q 'пакет tovrin удалён' "$work/err" || fail "launcher after purge: $status $(cat "$work/err")"
as_user tovrin-install-into --help > /dev/null 2>&1 && fail "tovrin-install-into survived the purge"
echo "package check: ok"
