#!/usr/bin/env bash
# Static analysis: clang-tidy with the checks of .clang-tidy over every source file of the
# layers, using the compile commands of a configured build tree. Any finding fails.
# Usage: scripts/tidy.sh [BUILD_DIR]     (the tree must have been configured, e.g. by test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
bash scripts/install-deps.sh tidy
[ -f "$build_dir/compile_commands.json" ] || { echo "tidy.sh: $build_dir is not a configured build tree" >&2; exit 2; }
layers='files|record_text|company_table|conversion|record_check|settings|report|adv61|widgets|results|preview|app|cli'
run-clang-tidy-14 -p "$build_dir" -j "$(nproc)" -quiet "$(pwd)/($layers)/.*\.cpp$" > "$build_dir/clang-tidy.log" 2>&1 \
  || { grep -E -A4 '(warning|error): ' "$build_dir/clang-tidy.log"; echo "tidy.sh: clang-tidy found the above" >&2; exit 1; }
echo "clang-tidy: no findings"
