#!/usr/bin/env bash
# Converts a generated record file of at least 1 GiB with tovrin-convert and copies the same
# file with cp, in one run; prints the ratio of the wall times and the converter's peak
# memory. Then times the viewing copy against iconv -f CP866 -t CP1251.
#   bench/run.sh [SIZE_IN_MIB] [RULES]      (defaults: 1024, 2000)
set -euo pipefail
cd "$(dirname "$0")/.."

size_mib=${1:-1024}
rules=${2:-2000}
bash scripts/install-deps.sh
command -v hyperfine >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q hyperfine time >/dev/null

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null

work="$build/data"
program="$work/program"
mkdir -p "$work/out" "$program"
source_file="$work/pfr$rules.00.01"
if [ ! -f "$source_file" ] || [ "$(stat -c %s "$source_file")" -lt $((size_mib * 1024 * 1024)) ]; then
  echo "generating $size_mib MiB of $rules records..."
  "$build/bench/tovrin-generate-records" "$rules" "$size_mib" 42 "$source_file"
fi
echo "source: $source_file ($(stat -c %s "$source_file") bytes)"

convert=("$build/program/tovrin-convert" --program-dir "$program" --inn 7701234567 --kpp 770101001 --overwrite
         "$source_file" "$work/out")
# The converter syncs its target before renaming it over the old one; "cp+sync" shows what
# that sync alone costs a plain copy.
hyperfine --warmup 1 --runs 3 --export-json "$work/convert.json" \
  -n cp "cp $source_file $work/out/copy.bin" \
  -n cp+sync "cp $source_file $work/out/copy.bin && sync $work/out/copy.bin" \
  -n tovrin-convert "${convert[*]}"
python3 - "$work/convert.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}
print(f"conversion / cp (median wall time): {r['tovrin-convert'] / r['cp']:.2f}")
print(f"conversion / (cp + sync of the copy) (median wall time): {r['tovrin-convert'] / r['cp+sync']:.2f}")
PY
/usr/bin/time -v "${convert[@]}" 2> "$work/time.txt" >/dev/null
grep "Maximum resident set size" "$work/time.txt"

out_file="$work/out/$(basename "$source_file")"
hyperfine --warmup 1 --runs 3 --export-json "$work/view.json" \
  -n iconv "iconv -f CP866 -t CP1251 $out_file -o $work/iconv.txt" \
  -n tovrin-view-copy "$build/bench/tovrin-view-copy $out_file $work/convert.txt"
python3 - "$work/view.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}
print(f"view copy / iconv (median wall time): {r['tovrin-view-copy'] / r['iconv']:.2f}")
PY
