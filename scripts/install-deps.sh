#!/usr/bin/env bash
# Installs what Tovrin needs on Debian 12 for one purpose, skipping what is there.
#   scripts/install-deps.sh run       build and run the programs (scripts/run.sh)
#   scripts/install-deps.sh test      also build and run the tests (scripts/test.sh; the default)
#   scripts/install-deps.sh fuzz      build the fuzz targets with clang (scripts/fuzz.sh)
#   scripts/install-deps.sh package   build and check the Debian package (scripts/package-check.sh)
#   scripts/install-deps.sh tidy      static analysis with clang-tidy (scripts/tidy.sh)
#   scripts/install-deps.sh ci        all of these, the format checker and a desktop's fonts (.ci/run)
# Several purposes may be given at once. TOVRIN_WITH_DISPLAY_TOOLS=1 adds a virtual display.
set -euo pipefail

run=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev qt6-translations-l10n libshp-dev
     fonts-liberation2 xdg-utils)
# The tests: GoogleTest, the PDF's words (pdftotext), the manual pages' and desktop entry's checkers,
# python3 for the differential test's model.
test=("${run[@]}" libgtest-dev poppler-utils mandoc desktop-file-utils python3)
fuzz=(g++ cmake ninja-build pkg-config qt6-base-dev libshp-dev clang-14 libclang-rt-14-dev)
package=("${run[@]}" dpkg-dev lintian mandoc desktop-file-utils appstream)
tidy=("${test[@]}" clang-tidy-14)
# The fonts a Debian desktop usually has besides Liberation (Noto comes with printing): CI runs
# the tests among them, so that a test leaning on one machine's font set fails there first.
desktop_fonts=(fonts-noto-mono fonts-noto-core fonts-dejavu)

packages=()
[ $# -gt 0 ] || set -- test
for need in "$@"; do
  case $need in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    package) packages+=("${package[@]}") ;;
    tidy) packages+=("${tidy[@]}") ;;
    ci) packages+=("${test[@]}" "${package[@]}" "${tidy[@]}" "${desktop_fonts[@]}" clang-format-14 ccache) ;;
    *) echo "install-deps.sh: unknown purpose $need (run, test, fuzz, package, tidy, ci)" >&2; exit 2 ;;
  esac
done
if [ "${TOVRIN_WITH_DISPLAY_TOOLS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick)
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
