#!/usr/bin/env bash
# The pack window's model: the time to open a pack (the check with the model looking on, and
# the table's model) and the peak memory, for 1,000 and 100,000 persons, beside the check alone.
#   bench/pack_view.sh [PERSONS...]     (default: 1000 100000)
# Needs g++, cmake and ninja; nothing is installed. TOVRIN_BENCH_BUILD names another build tree
# with the benchmark tools (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TOVRIN_BENCH_BUILD:-build-bench}
if [ -z "${TOVRIN_BENCH_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target tovrin-pack-view-bench >/dev/null
mkdir -p "$build/data"
for persons in "${@:-1000 100000}"; do
  for n in $persons; do
    file="$build/data/pack-$n.txt"
    # The first run writes the file; the second reads it from a warm cache.
    "$build/bench/tovrin-pack-view-bench" "$n" "$file" >/dev/null || true
    "$build/bench/tovrin-pack-view-bench" "$n" "$file"
  done
done
