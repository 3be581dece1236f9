#!/usr/bin/env bash
# tovrin-convert --inventory-pdf with the real PDF program, as a user runs it:
#   inventory_pdf_end_to_end.sh PROGRAM_DIR
# A symbolic link at NAME.adv61.pdf is neither followed nor replaced without --overwrite (the
# run ends with status 3), an existing PDF is kept likewise, and Qt's own notes (no
# XDG_RUNTIME_DIR here) never reach the terminal. A company table that is damaged, empty or
# cut short gives no inventory, as a missing one: skipped with the reason, status 3.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
cp "$program/samples/ind2000-00.01" "$work/a00.01"
echo "the user's own" > "$work/victim"
ln -s "$work/victim" "$work/out/a00.01.adv61.pdf"
unset XDG_RUNTIME_DIR

convert() { "$program/tovrin-convert" --program-dir "$program" --inventory-pdf --inn 7707083893 --kpp 773601001 "$@" "$work/a00.01" "$work/out"; }

status=0
convert >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" = 3 ] || { echo "link at the PDF: status $status, not 3"; cat "$work/stdout"; exit 1; }
grep -q '^Пропущен: опись АДВ-6-1: ' "$work/stderr" || { echo "no skip line:"; cat "$work/stderr"; exit 1; }
[ "$(cat "$work/victim")" = "the user's own" ] || { echo "written through the link"; exit 1; }
[ -L "$work/out/a00.01.adv61.pdf" ] || { echo "the link was replaced"; exit 1; }

convert --overwrite >"$work/stdout" 2>"$work/stderr"
[ "$(cat "$work/victim")" = "the user's own" ] || { echo "written through the link"; exit 1; }
[ ! -L "$work/out/a00.01.adv61.pdf" ] && head -c 4 "$work/out/a00.01.adv61.pdf" | grep -q '%PDF' \
  || { echo "no PDF in place of the link"; exit 1; }
[ ! -s "$work/stderr" ] || { echo "on standard error:"; cat "$work/stderr"; exit 1; }

sum=$(sha256sum < "$work/out/a00.01.adv61.pdf")
status=0
convert >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" = 3 ] || { echo "existing PDF: status $status, not 3"; exit 1; }
[ "$(sha256sum < "$work/out/a00.01.adv61.pdf")" = "$sum" ] || { echo "existing PDF replaced"; exit 1; }
# The PDF program itself, as the converter starts it once the PDF has appeared meanwhile:
# the file is kept and the status tells the converter to skip it.
status=0
"$program/tovrin-inventory-pdf" "$program/" "$work/out/a00.01" "$work/out/a00.01.adv61.pdf" >"$work/stdout" \
  2>/dev/null || status=$?
[ "$status" = 3 ] || { echo "PDF program on an existing PDF: status $status, not 3"; cat "$work/stdout"; exit 1; }
[ "$(sha256sum < "$work/out/a00.01.adv61.pdf")" = "$sum" ] || { echo "existing PDF replaced by the PDF program"; exit 1; }
# A program folder whose company table cannot be read: the file is converted, the inventory
# skipped and said so, and nothing fails.
mkdir -p "$work/velta/TABL" "$work/out2"
for table in damaged empty truncated; do
  case $table in
    damaged) echo "not a table" > "$work/velta/TABL/FIRMA.DBF" ;;
    empty) : > "$work/velta/TABL/FIRMA.DBF" ;;
    truncated) head -c 40 "$program/TABL/FIRMA.DBF" > "$work/velta/TABL/FIRMA.DBF" ;;
  esac
  status=0
  "$program/tovrin-convert" --program-dir "$work/velta" --inventory-pdf --overwrite --inn 7707083893 \
    --kpp 773601001 "$work/a00.01" "$work/out2" >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" = 3 ] || { echo "$table table: status $status, not 3"; cat "$work/stderr"; exit 1; }
  grep -q "^Переведён: $work/a00.01 -> $work/out2/a00.01" "$work/stdout" || { echo "$table table: not converted"; exit 1; }
  grep -q "^Пропущен: опись АДВ-6-1: $work/out2/a00.01: .*FIRMA.DBF.*; без неё опись не заполнить\.$" "$work/stderr" \
    || { echo "$table table: no skip line:"; cat "$work/stderr"; exit 1; }
  [ ! -e "$work/out2/a00.01.adv61.pdf" ] || { echo "$table table: a PDF was written"; exit 1; }
done
echo "inventory PDF: links and existing files kept, nothing on standard error, no PDF from a broken table"
