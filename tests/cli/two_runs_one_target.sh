#!/usr/bin/env bash
# Two tovrin-convert runs without --overwrite, two sources of one name, one target folder:
#   two_runs_one_target.sh PROGRAM_DIR
# Both look for the target before either writes it, then both wait for the program folder
# (held here as a third conversion would hold it). Exactly one writes the target; the other
# is skipped in the usual words with status 3, and the target is the first one's, whole.
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/prog/TMP" "$work/d1" "$work/d2" "$work/out" "$work/ref"
cp "$program/samples/ind2000-00.01" "$work/d1/a00.01"
cp "$program/samples/ind2001-00.01" "$work/d2/a00.01"
: >"$work/prog/TMP/tmp.txt"
exec 9<"$work/prog/TMP/tmp.txt"
flock 9

convert() { "$program/tovrin-convert" --program-dir "$work/prog" --inn 7707083893 --kpp 773601001 "$@"; }

# Starts run N and returns once it has said that it waits for the program folder.
start() {
  local n=$1 fd line
  mkfifo "$work/err$n.fifo"
  convert "$work/d$n/a00.01" "$work/out" >"$work/out$n" 2>"$work/err$n.fifo" 9<&- &
  pids+=($!)
  exec {fd}<"$work/err$n.fifo"
  read -r -t 120 line <&"$fd" || { echo "run $n said nothing"; exit 1; }
  [[ $line == Ожидание:* ]] || { echo "run $n did not wait: $line"; exit 1; }
  cat <&"$fd" >"$work/err$n" 9<&- &
  exec {fd}<&-
}
start 1
start 2
exec 9<&-

status=()
for i in 0 1; do
  s=0
  wait "${pids[$i]}" || s=$?
  status+=("$s")
done
wait
pids=()
case "${status[*]}" in
  "0 3") winner=1 loser=2 ;;
  "3 0") winner=2 loser=1 ;;
  *) echo "statuses ${status[*]}, not one 0 and one 3"; cat "$work"/out? "$work"/err?; exit 1 ;;
esac
grep -q "^Переведён: $work/d$winner/a00.01 -> " "$work/out$winner" || { echo "no line of the run written"; exit 1; }
[ ! -s "$work/out$loser" ] || { echo "the skipped run says:"; cat "$work/out$loser"; exit 1; }
grep -q "^Пропущен: $work/d$loser/a00.01: файл $work/out/a00.01 существует (перезапись: --overwrite)\.$" \
  "$work/err$loser" || { echo "no skip line:"; cat "$work/err$loser"; exit 1; }
convert "$work/d$winner/a00.01" "$work/ref" >/dev/null 2>&1
cmp "$work/ref/a00.01" "$work/out/a00.01" || { echo "the target is not the written run's"; exit 1; }
echo "two runs, one target: run $winner wrote it, run $loser was skipped"
