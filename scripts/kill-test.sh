#!/usr/bin/env bash
# Kills tovrin-convert at random moments while it replaces an existing target, and checks
# each time that the source and the old target are intact and no stray file is left.
#   scripts/kill-test.sh [ROUNDS] [SIZE_IN_MIB]      (needs bench/run.sh's build: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
size=${2:-256}
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/out"
"$build/bench/tovrin-generate-records" 2000 "$size" 7 "$work/pfr00.01"
echo "old target" > "$work/out/pfr00.01"
source_sum=$(sha256sum < "$work/pfr00.01")
target_sum=$(sha256sum < "$work/out/pfr00.01")

for ((i = 1; i <= rounds; i++)); do
  "$build/program/tovrin-convert" --program-dir "$work/program" --inn 1 --kpp 2 --overwrite \
    "$work/pfr00.01" "$work/out" >/dev/null &
  pid=$!
  sleep "0.$((RANDOM % 100))"
  if kill -9 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    state=killed
  else
    wait "$pid" || true
    state=finished
  fi
  [ "$(sha256sum < "$work/pfr00.01")" = "$source_sum" ] || { echo "round $i: SOURCE CHANGED"; exit 1; }
  entries=$(ls -A "$work/out")
  [ "$entries" = "pfr00.01" ] || { echo "round $i: stray files: $entries"; exit 1; }
  if [ "$state" = killed ]; then
    now=$(sha256sum < "$work/out/pfr00.01")
    # Killed after the rename the target is the complete new file; before it, the old one.
    if [ "$now" != "$target_sum" ] && ! head -c 20 "$work/out/pfr00.01" | grep -q '04.00'; then
      echo "round $i: target damaged"; exit 1
    fi
  else
    echo "old target" > "$work/out/pfr00.01"
  fi
  echo "round $i: $state, source and target intact"
done
