#!/usr/bin/env bash
# The sweep against the cases it runs: 64 mixed-convection cases of 22 x 22 nodes,
# all the same work, on N processes, beside the time of one case alone. Run by hand:
#   bench/sweep-bench.sh [BUILD] [N] [REPEATS]
# Prints the single-case time, the sweep's time on N processes with its bound
# 1.3 x single x 64 / N, the time of N plain shell loops running the same cases, and the sweep's own time per case: 64 cases of one iteration
# on 5 x 5 nodes on one process, minus the same 64 runs started one after another by
# this script (tiny cases, so that the difference is not lost in the solves' own
# spread). Each time is the least of REPEATS (default 3) tries, as other load on the
# machine only ever adds to it.
set -euo pipefail
build=${1:-build}
jobs=${2:-6}
repeats=${3:-3}
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 22 x 22 nodes, the monitoring and reference nodes inside; NITPRI past the iteration
# limit changes nothing of the solve, so every case does the same work.
sed -e '19s/.*/22/;21s/.*/22/;73s/.*/11/;75s/.*/11/;106s/.*/11/;108s/.*/11/' \
  "$src/examples/mixed-convection.inp" > "$work/PROB.INP"
values="NITPRI=10000:10063:1"

now() { date +%s.%N; }
least() { printf '%s\n' "$@" | sort -g | head -1; }

sed -e '19s/.*/5/;21s/.*/5/;73s/.*/3/;75s/.*/3/;106s/.*/3/;108s/.*/3/;51s/.*/1/' \
  "$src/examples/lid-driven.inp" > "$work/TINY.INP"

# Each function times one try. The tries of all of them take turns, so that a busy
# spell of the machine falls on all alike.
since() { echo "$(now) - $1" | bc -l; }

# One case alone, 64 times in a row: the same process starts the sweep makes.
alone() {
  local k t0
  mkdir -p "$work/$1"
  cp "$work/$2" "$work/$1/PROB.INP"
  t0=$(now)
  for k in $(seq 64); do "$kav" -C "$work/$1" --batch --quiet --summary summary.json >/dev/null || true; done
  since "$t0"
}

# A fresh study: its folders are written too.
sweep() {
  local t0
  rm -rf "$work/$1"
  mkdir "$work/$1"
  cp "$work/$3" "$work/$1/PROB.INP"
  t0=$(now)
  "$kav" sweep -C "$work/$1" $values --jobs "$2" 2>/dev/null || true
  since "$t0"
}

# The same cases as N plain loops of the shell side by side, with no sweep at all:
# what the machine gives N processes at once.
loops() {
  local j k t0 each=$(((64 + jobs - 1) / jobs))
  for j in $(seq "$jobs"); do mkdir -p "$work/loop$j" && cp "$work/PROB.INP" "$work/loop$j/"; done
  t0=$(now)
  for j in $(seq "$jobs"); do
    (for k in $(seq "$each"); do "$kav" -C "$work/loop$j" --batch --quiet --summary summary.json >/dev/null || true; done) &
  done
  wait
  since "$t0"
}

alone warm PROB.INP >/dev/null  # the caches
rows=() pools=() plains=() tinyRows=() tinySweeps=()
for r in $(seq "$repeats"); do
  rows+=("$(alone one PROB.INP)")
  pools+=("$(sweep pool "$jobs" PROB.INP)")
  plains+=("$(loops)")
  tinyRows+=("$(alone tinyone TINY.INP)")
  tinySweeps+=("$(sweep tiny 1 TINY.INP)")
done
single=$(echo "$(least "${rows[@]}") / 64" | bc -l)
pool=$(least "${pools[@]}")
plain=$(least "${plains[@]}")
tinyRow=$(least "${tinyRows[@]}")
tinySweep=$(least "${tinySweeps[@]}")

grep -c ',converged,' "$work/pool/sweep.csv" | xargs printf 'cases converged: %s of 64\n'
printf 'single case:            %.4f s\n' "$single"
printf 'sweep, 64 cases, N=%d:  %.3f s (bound 1.3 x %.4f x 64 / %d = %.3f s)\n' "$jobs" "$pool" "$single" "$jobs" \
  "$(echo "1.3 * $single * 64 / $jobs" | bc -l)"
printf 'the same as %d shell loops side by side, no sweep: %.3f s\n' "$jobs" "$plain"
printf 'sweep overhead a case:  %.2f ms (64 tiny cases on one process: %.3f s, against %.3f s run one by one)\n' \
  "$(echo "($tinySweep - $tinyRow) * 1000 / 64" | bc -l)" "$tinySweep" "$tinyRow"
