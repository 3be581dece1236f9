#!/usr/bin/env bash
# Installs what testing needs, builds the programs and the tests, and runs every test.
# Usage: scripts/test.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
shift || true

bash scripts/install-deps.sh test
# GUI tests use real widgets on Qt's offscreen platform, also while their cases are listed at build time.
export QT_QPA_PLATFORM=offscreen
# Everything the tests need; the benchmarks are built by bench/run.sh.
cmake -S . -B "$build_dir" -G Ninja -DTOVRIN_TESTS=ON -DTOVRIN_BENCH=OFF "$@"
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
