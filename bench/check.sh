#!/usr/bin/env bash
# The check's speed and memory against the conversion's, on one large pack in the real layout:
#   1. tovrin-check of the converted pack (real layout; consistent but for the document numbers
#      past 999, which the fund does not allow in one pack) against tovrin-convert of its source (median wall
#      time of alternating rounds, warm cache); the check should take at most half as long;
#   2. the check's peak resident memory against 16 MiB plus 64 bytes a person (only the set
#      of insurance numbers seen grows with the file).
#   bench/check.sh [SIZE_IN_MIB] [ROUNDS]     (defaults: 128, 5)
# Needs g++, cmake, ninja, python3 and GNU time (/usr/bin/time); nothing is installed.
# TOVRIN_BENCH_BUILD names another build tree with the benchmark tools (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."

size_mib=${1:-128}
rounds=${2:-5}
build=${TOVRIN_BENCH_BUILD:-build-bench}
if [ -z "${TOVRIN_BENCH_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target tovrin-convert tovrin-check tovrin-generate-real-pack >/dev/null

work="$build/data"
program="$work/program"
mkdir -p "$work/checked" "$program/TMP"
source_file="$work/real$size_mib.00.01"
people_file="$work/real$size_mib.people"
if [ ! -f "$source_file" ] || [ ! -f "$people_file" ]; then
  echo "generating $size_mib MiB of a real-layout 2000 pack..."
  "$build/bench/tovrin-generate-real-pack" "$size_mib" "$source_file" > "$people_file"
fi
people=$(cat "$people_file")
convert="$build/program/tovrin-convert --program-dir $program --inn 7707083893 --kpp 770101001 --overwrite"
# Past the 999th person the check finds errors: the conversion says so (exit status 4).
$convert "$source_file" "$work/checked" > /dev/null 2>&1 || [ $? = 4 ]
converted="$work/checked/$(basename "$source_file")"
echo "source: $source_file ($(stat -c %s "$source_file") bytes, $people people)"
# The fund numbers a pack's documents with at most 3 digits: past the 999th each record is an
# error (one finding, counted, not printed); nothing else may be found.
"$build/program/tovrin-check" "$converted" 2>&1 >/dev/null | tail -2 | sed 's/^/  check: /' || true

echo "1. check against conversion (median wall time of $rounds alternating rounds, warm cache)"
python3 bench/time_commands.py "$rounds" \
  "tovrin-convert=$convert $source_file $work/checked 2>/dev/null || [ \$? = 4 ]" \
  "tovrin-check=$build/program/tovrin-check $converted 2>/dev/null; true" \
  --ratio tovrin-check/tovrin-convert

echo "2. peak resident memory of tovrin-check"
/usr/bin/time -f "%M" -o "$work/rss.txt" "$build/program/tovrin-check" "$converted" >/dev/null 2>&1 || true
rss=$(tail -1 "$work/rss.txt")
budget=$(((16 * 1024 * 1024 + 64 * people) / 1024))
echo "  $rss KiB; budget 16 MiB + 64 bytes x $people people = $budget KiB"
[ "$rss" -le "$budget" ] || { echo "  over the budget"; exit 1; }
