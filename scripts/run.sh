#!/usr/bin/env bash
# Builds Tovrin and starts the wizard from the demo program folder (build/program: the
# programs, VELTA.INI, sample record files, TABL/FIRMA.DBF). Without a display it converts
# the bundled samples with the command-line tool instead and says where they went.
# Usage: scripts/run.sh            (TOVRIN_BUILD_DIR chooses another build folder)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${TOVRIN_BUILD_DIR:-build}"
bash scripts/install-deps.sh run
# Only what running needs: no tests, no benchmarks.
cmake -S . -B "$build_dir" -G Ninja -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF
cmake --build "$build_dir"

program="$build_dir/program"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program/tovrin"
fi

out="$build_dir/demo-output"
mkdir -p "$out"
echo "Нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы): мастер перевода не запущен."
echo "Образцы из $program/samples переводятся программой tovrin-convert в папку $out."
"$program/tovrin-convert" --overwrite "$program"/samples/* "$out"
echo "Переведённые файлы: $out"
