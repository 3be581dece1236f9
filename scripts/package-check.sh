#!/usr/bin/env bash
# Builds the Debian package and uses it as a Debian user would: lintian (no error, no warning),
# apt install, the commands on PATH, a Велта folder set up by a normal user, an upgrade to a
# newer build that the folder follows, then apt purge, which must leave nothing behind.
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

echo "== package"
deb=$(make_package 1)
echo "$deb"
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "== metadata and manual pages"
dpkg-deb -x "$deb" "$build/unpacked"
appstreamcli validate --no-net "$build"/unpacked/usr/share/metainfo/*.xml
for page in "$build"/unpacked/usr/share/man/man1/*.gz "$build"/unpacked/usr/share/man/ru/man1/*.gz; do
  zcat "$page" | mandoc -Tlint || fail "mandoc -Tlint $page"
done
rm -rf "$build/unpacked"

echo "== install"
if dpkg-query -W tovrin > /dev/null 2>&1; then apt-get purge -y -q tovrin > /dev/null; fi
apt-get install -y -q "./$deb" > /dev/null
[ "$(command -v tovrin-convert)" = /usr/bin/tovrin-convert ] || fail "tovrin-convert not on PATH"
[ "$(tovrin-convert --version)" = "tovrin-convert 1.03" ] || fail "tovrin-convert --version"
[ "$(tovrin --version)" = "tovrin 1.03" ] || fail "tovrin --version"
dpkg-query -L tovrin | grep -qx /usr/share/man/man1/tovrin-install-into.1.gz || fail "no manual page for tovrin-install-into"

# From PATH without a Велта folder: told what to do, nothing written beside the programs.
work=$(mktemp -d)
user=tovrin-check
cleanup() {
  userdel -r "$user" > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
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
as_user() { runuser -u "$user" -- env HOME="$home" XDG_DATA_HOME= "$@"; }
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
entry=$(ls "$home"/.local/share/applications/tovrin-*.desktop)
desktop-file-validate "$entry" || fail "the menu entry does not validate"

echo "== upgrade"
deb2=$(make_package 2)
apt-get install -y -q "./$deb2" > /dev/null
[ "$(dpkg-query -W -f='${Version}' tovrin)" = 1.03-2 ] || fail "not upgraded"
as_user "$home/velta/tovrin-convert" --overwrite "$home/ind2001-00.01" "$home/out" > /dev/null \
  || fail "the folder's launcher after the upgrade"
[ -x "$home/velta/tovrin" ] && [ "$(as_user "$home/velta/tovrin" --version)" = "tovrin 1.03" ] \
  || fail "the folder's wizard after the upgrade"

echo "== purge"
files=$(dpkg-query -L tovrin)
apt-get purge -y -q tovrin > /dev/null
for f in $files; do
  # Shared folders (/usr/bin, the icon theme's) stay; the package's own folders must go.
  case $f in /usr/lib/tovrin | /usr/share/tovrin | /usr/share/doc/tovrin) ;; *) [ -d "$f" ] && [ ! -L "$f" ] && continue ;; esac
  [ ! -e "$f" ] && [ ! -L "$f" ] || fail "left behind: $f"
done
status=0
as_user "$home/velta/tovrin-convert" --version 2> "$work/err" || status=$?
[ $status = 127 ] && grep -q 'пакет tovrin удалён' "$work/err" || fail "launcher after purge: $status $(cat "$work/err")"
as_user tovrin-install-into --help > /dev/null 2>&1 && fail "tovrin-install-into survived the purge"
echo "package check: ok"
