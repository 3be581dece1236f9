#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (ASan + UBSan) and either fuzzes one target
# for a while or replays every committed seed corpus once.
#   scripts/fuzz.sh TARGET SECONDS         fuzz TARGET (e.g. convert_file_fuzz) for SECONDS
#   scripts/fuzz.sh --fast TARGET SECONDS  the same without the sanitizers, several times as many
#                                          inputs a second (a crash or a hang is still caught; replay
#                                          what it finds with the corpus run below, under ASan)
#   scripts/fuzz.sh --corpus               run every target over its committed corpus (regression)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh fuzz
build_dir=build-fuzz
sanitize=ON
if [ "${1:-}" = "--fast" ]; then
  shift
  build_dir=build-fuzz-fast
  sanitize=OFF
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOVRIN_FUZZ=ON -DTOVRIN_FUZZ_SANITIZE=$sanitize -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF >/dev/null
if [ "${1:-}" = "--corpus" ]; then
  cmake --build "$build_dir"
else
  cmake --build "$build_dir" --target "${1:?usage: scripts/fuzz.sh [--fast] TARGET SECONDS | --corpus}"
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "${1:-}" = "--corpus" ]; then
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    target="$build_dir/fuzz/${name}_fuzz"
    [ -x "$target" ] || { echo "no fuzz target for corpus $name"; exit 1; }
    echo "== $name: $(ls "$corpus" | wc -l) seed inputs"
    "$target" -runs=0 "$corpus" 2>&1 | tail -n 2
  done
  exit 0
fi

target=${1:?usage: scripts/fuzz.sh TARGET SECONDS | --corpus}
seconds=${2:-60}
name=${target%_fuzz}
work="$build_dir/work/$name"
mkdir -p "$work" fuzz/artifacts
"$build_dir/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=fuzz/artifacts/ "$work" "fuzz/corpus/$name"
