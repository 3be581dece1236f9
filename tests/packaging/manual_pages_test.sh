#!/usr/bin/env bash
# The manual pages as man shows them, at the widths of narrow terminals:
#   manual_pages_test.sh PAGE...
# No word is hyphenated at a line's end (a command name broken as «tovrin-in‐» cannot be
# copied), also after an example block, which ends by restoring the hyphenation mode; every
# page names the other commands under SEE ALSO. Without groff only the source is checked.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
for page in "$@"; do
  grep -qx '\.nh' "$page" && grep -qx '\.nr HY 0' "$page" || fail "$page: hyphenation not off for the whole page"
  name=$(basename "$page" .1)
  for command in tovrin tovrin-convert tovrin-check tovrin-install-into; do
    [ "$command" = "$name" ] && continue
    sed -n '/^\.SH \(SEE ALSO\|СМ\. ТАКЖЕ\)/,$p' "$page" | grep -qx "\.BR ${command//-/\\\\-} (1),\?" \
      || fail "$page: $command missing from SEE ALSO"
  done
  command -v groff > /dev/null || continue
  for width in $(seq 40 4 80); do
    broken=$(groff -man -Tutf8 -rLL="${width}n" -P-c "$page" 2> /dev/null | grep '‐$' || true)
    [ -z "$broken" ] || fail "$page at $width columns: a word hyphenated: $broken"
  done
done
echo "manual pages: no hyphenation at 40..80 columns, SEE ALSO complete"
