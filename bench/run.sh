#!/usr/bin/env bash
# The conversion's speed and memory, in one run:
#   1. tovrin-convert on a large file against the I/O floor of its design (the source copied
#      to TMP/tmp.txt, that copied to the target, the target synced), against the same floor
#      with TMP/tmp.txt written over in place, and against cp;
#   2. tovrin-convert on a 10 KB file, start to exit;
#   3. peak resident memory: the large file, a file whose lines all end in LF alone (one
#      line to the reader, refused), and a file whose body is one such line (copied);
#   4. the viewing copy against iconv -f CP866 -t UTF-8 of the same converted file.
#   bench/run.sh [SIZE_IN_MIB] [RULES] [ROUNDS]     (defaults: 512, 2000, 5)
# Needs g++, cmake, ninja, python3 and GNU time (/usr/bin/time); nothing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mib=${1:-512}
rules=${2:-2000}
rounds=${3:-5}

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_GUI=OFF -DTOVRIN_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null

work="$build/data"
program="$work/program"
mkdir -p "$work/out" "$program/TMP"
# "r2": records with the fields in their places and sound insurance numbers.
source_file="$work/pfr$rules-r2.00.01"
# Made again when missing or of another size (the generator writes whole records just past it).
if [ ! -f "$source_file" ] || [ "$(stat -c %s "$source_file")" -lt $((size_mib * 1024 * 1024)) ] \
  || [ "$(stat -c %s "$source_file")" -gt $(((size_mib + 1) * 1024 * 1024)) ]; then
  echo "generating $size_mib MiB of $rules records..."
  "$build/bench/tovrin-generate-records" "$rules" "$size_mib" 42 "$source_file"
fi
small_file="$work/small$rules.00.01"
"$build/bench/tovrin-generate-records" "$rules" 1 42 "$work/one-mib"
python3 - "$work/one-mib" "$small_file" <<'PY'
import sys
data = open(sys.argv[1], "rb").read(10 * 1024)
open(sys.argv[2], "wb").write(data[:data.rfind(b"\r\n") + 2])
PY
echo "source: $source_file ($(stat -c %s "$source_file") bytes); small: $(stat -c %s "$small_file") bytes"

convert="$build/program/tovrin-convert --program-dir $program --inn 7707083893 --kpp 773601001 --overwrite"
# The generated head is not one the fund takes: the verdict finds errors (exit status 4), and
# the conversion, judged all the same, is what is measured.
judged() { echo "$1 || [ \$? = 4 ]"; }
floor="cat $source_file > $program/TMP/floor.txt && cp $program/TMP/floor.txt $work/out/floor.bin && sync $work/out/floor.bin"
# The same I/O with the temporary file written over in place, as the conversion writes it:
# emptying a large file first (cat's >) costs time of its own on many file systems.
in_place_floor="dd if=$source_file of=$program/TMP/floor.txt bs=256K conv=notrunc status=none \
  && truncate -r $source_file $program/TMP/floor.txt \
  && cp $program/TMP/floor.txt $work/out/floor.bin && sync $work/out/floor.bin"

echo "1. conversion of the large file (median wall time of $rounds alternating rounds, warm cache)"
python3 bench/time_commands.py "$rounds" \
  "floor=$floor" \
  "in-place floor=$in_place_floor" \
  "cp=cp $source_file $work/out/cp.bin" \
  "tovrin-convert=$(judged "$convert $source_file $work/out")" \
  --ratio tovrin-convert/floor --ratio "tovrin-convert/in-place floor" --ratio tovrin-convert/cp

echo "2. conversion of a 10 KB file, start to exit (20 runs a round)"
sync  # the large files' write-back would otherwise slow the small file's sync
python3 bench/time_commands.py "$rounds" \
  "20 x tovrin-convert=for i in \$(seq 20); do $convert $small_file $work/out || [ \$? = 4 ]; done"

echo "3. peak resident memory"
lf_only="$work/lf-only.00.01"
one_line_body="$work/long-line.00.01"
tr -d '\r' < "$source_file" > "$lf_only"
head -n 6 "$source_file" > "$one_line_body"
tail -n +7 "$source_file" | tr -d '\r' >> "$one_line_body"
for file in "$source_file" "$lf_only" "$one_line_body"; do
  /usr/bin/time -f "%M" -o "$work/rss.txt" $convert "$file" "$work/out" >"$work/convert-output.txt" 2>&1 || true
  printf '  %-40s %6d KiB   %s\n' "$(basename "$file")" "$(cat "$work/rss.txt" | tail -1)" \
    "$(head -c 100 "$work/convert-output.txt" | head -1)"
done
rm -f "$lf_only" "$one_line_body" "$work/out/$(basename "$one_line_body")"

echo "4. viewing copy of the converted file"
out_file="$work/out/$(basename "$source_file")"
python3 bench/time_commands.py "$rounds" \
  "iconv=iconv -f CP866 -t UTF-8 $out_file -o $work/iconv.txt" \
  "tovrin-view-copy=$build/bench/tovrin-view-copy $out_file $work/convert.txt" \
  --ratio tovrin-view-copy/iconv
/usr/bin/time -f "%M" -o "$work/rss.txt" "$build/bench/tovrin-view-copy" "$out_file" "$work/convert.txt"
echo "  tovrin-view-copy peak resident memory: $(tail -1 "$work/rss.txt") KiB"
cmp -s "$work/iconv.txt" "$work/convert.txt" && echo "  the viewing copy equals iconv's output" \
  || echo "  the viewing copy differs from iconv's output (bytes 0x00 and 0xFF, byte 26 and the code page 1251 tables)"
