#!/usr/bin/env bash
# The demo samples are packs the check passes clean, and so is what the conversion makes of
# them (without a warning):  demo_samples_check.sh PROGRAM_DIR
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program/tovrin-check" "$program"/samples/* > "$work/sources.out" 2> /dev/null \
  || { echo "the samples are not clean:"; cat "$work/sources.out"; exit 1; }
# A program folder of its own (no company table: the demo table's requisites are given), so
# that no other test's conversion in the demo folder makes this one wait.
mkdir "$work/program" "$work/out"
"$program/tovrin-convert" --program-dir "$work/program" --inn 7712345671 --kpp 771201001 \
  "$program"/samples/* "$work/out" > /dev/null 2> "$work/convert.err"
[ ! -s "$work/convert.err" ] || { echo "the conversion warned:"; cat "$work/convert.err"; exit 1; }
"$program/tovrin-check" "$work"/out/* > "$work/converted.out" 2> /dev/null \
  || { echo "the converted samples are not clean:"; cat "$work/converted.out"; exit 1; }
[ ! -s "$work/sources.out" ] && [ ! -s "$work/converted.out" ] || { echo "findings:"; cat "$work"/*.out; exit 1; }
echo "demo samples and their conversions: clean"
