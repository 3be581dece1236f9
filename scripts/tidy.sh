#!/usr/bin/env bash
# Static analysis: clang-tidy with the checks of .clang-tidy over every source file and header
# of the layers, using the compile commands of a configured build tree. Any finding fails.
# Usage: scripts/tidy.sh [BUILD_DIR]     (the tree must have been configured, e.g. by test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
bash scripts/install-deps.sh tidy
[ -f "$build_dir/compile_commands.json" ] || { echo "tidy.sh: $build_dir is not a configured build tree" >&2; exit 2; }
# The layers as layers.cmake lists them; their headers are checked where a source includes them.
layers=$(sed -n '/^set(TOVRIN_LAYERS/,/)/p' layers.cmake | sed 's/set(TOVRIN_LAYERS//; s/)//' | xargs | tr ' ' '|')
run-clang-tidy-14 -p "$build_dir" -j "$(nproc)" -quiet -header-filter="^$(pwd)/($layers)/" "$(pwd)/($layers)/.*\.cpp$" > "$build_dir/clang-tidy.log" 2>&1 \
  || { grep -E -A4 '(warning|error): ' "$build_dir/clang-tidy.log"; echo "tidy.sh: clang-tidy found the above" >&2; exit 1; }
echo "clang-tidy: no findings"
