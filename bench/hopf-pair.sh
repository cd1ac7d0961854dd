#!/usr/bin/env bash
# The lid-driven cavity marched in time from rest on either side of its first Hopf
# bifurcation (published between Re 7300 and 8050): Re 7000 settles steady, Re 10000
# oscillates. Run by hand:
#   bench/hopf-pair.sh [BUILD] [STEPS] [NODES] [DT]
# By default 130 x 130 uniform cells (NODES 130), QUICK, time steps of 0.0025 L/U (DT),
# STEPS 160000 (400 L/U), each step to SORMAX 1E-6 in double precision (at 1E-5 in
# single precision what each step leaves unconverged keeps a swing of 1E-3 of the
# monitored values going at Re 7000), at most 50 iterations a step, the monitoring node
# at (0.1, 0.9); the two cases run side by side (STUDY=DIR keeps their folders). Prints
# each case's outcome line and its summary's state, period, amplitudes and wall time,
# beside Bruneau & Saad's (2006) main frequency at Re 10000, 0.61 U/L.
set -euo pipefail
build=${1:-build}
steps=${2:-160000}
nodes=${3:-130}
dt=${4:-0.0025}
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
study=${STUDY:-$(mktemp -d)}
# The monitoring node nearest (0.1, 0.9) on the uniform cells.
imon=$(( (nodes - 2) / 10 + 2 ))
jmon=$(( nodes - 1 - (nodes - 2) / 10 ))
# Two batch runs side by side (a sweep checks its cases at the default capacity of 48).
for re in 7000 10000; do
  mkdir -p "$study/RENUM=$re"
  sed -e "19s/.*/$nodes/;21s/.*/$nodes/;28s/.*/F/;30s/.*/$steps/;32s/.*/$dt/;44s/.*/$re.0/;51s/.*/50/" \
    -e "53s/.*/1.0E-6/;106s/.*/$imon/;108s/.*/$jmon/;110s/.*/1000000/;112s/.*/1000000/" \
    "$src/examples/lid-driven.inp" > "$study/RENUM=$re/PROB.INP"
  "$kav" -C "$study/RENUM=$re" --max-nodes "$nodes" --grid uniform --scheme quick --precision double \
    --batch --quiet --summary summary.json > "$study/RENUM=$re/outcome.txt" &
done
wait || true
echo "$nodes x $nodes uniform cells, QUICK, $steps steps of $dt, double precision, SORMAX 1E-6"
for re in 7000 10000; do
  echo "Re $re: $(cat "$study/RENUM=$re/outcome.txt")"
  grep -E '"(state|period|amplitude_u|amplitude_v|wall_time_s)"' "$study/RENUM=$re/summary.json" | tr -d ' ,' | tr '\n' ' '
  echo
done
echo "Bruneau & Saad 2006, Re 10000: main frequency 0.61 U/L"
