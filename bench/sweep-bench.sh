#!/usr/bin/env bash
# The sweep against the cases it runs: 64 mixed-convection cases of 22 x 22 nodes,
# all the same work, on N processes, beside the time of one case alone. Run by hand:
#   bench/sweep-bench.sh [BUILD] [N]
# Prints the single-case time, the sweep's time on N processes with its bound
# 1.3 x single x 64 / N, and the sweep's own time per case (one process, minus the
# same 64 runs started one after another by this script).
set -euo pipefail
build=${1:-build}
jobs=${2:-6}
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

mkdir "$work/one"
cp "$work/PROB.INP" "$work/one/"
"$kav" -C "$work/one" --batch --quiet --summary summary.json >/dev/null || true  # warm the caches
t0=$(now)
for k in $(seq 64); do "$kav" -C "$work/one" --batch --quiet --summary summary.json >/dev/null || true; done
t1=$(now)
single=$(echo "($t1 - $t0) / 64" | bc -l)

mkdir "$work/pool"
cp "$work/PROB.INP" "$work/pool/"
t0=$(now)
"$kav" sweep -C "$work/pool" $values --jobs "$jobs" 2>/dev/null || true
t1=$(now)
pool=$(echo "$t1 - $t0" | bc -l)

mkdir "$work/serial"
cp "$work/PROB.INP" "$work/serial/"
t0=$(now)
"$kav" sweep -C "$work/serial" $values --jobs 1 2>/dev/null || true
t1=$(now)
serial=$(echo "$t1 - $t0" | bc -l)

# The solver's own time in each case, from the summaries: how much slower a case
# runs beside others (shared caches, memory, other load on the machine).
meansolve() { awk -F, 'NR == 1 { for (k = 1; k <= NF; ++k) if ($k == "wall_time_s") c = k; next }
                       { s += $c; n++ } END { printf "%.4f", s / n }' "$1"; }
grep -c converged "$work/pool/sweep.csv" | xargs printf 'cases converged: %s of 64\n'
printf 'single case:            %.4f s\n' "$single"
printf 'sweep, 64 cases, N=%d:  %.3f s (bound 1.3 x %.4f x 64 / %d = %.3f s)\n' "$jobs" "$pool" "$single" "$jobs" \
  "$(echo "1.3 * $single * 64 / $jobs" | bc -l)"
printf 'mean solve time a case: %s s alone, %s s with %d side by side\n' "$(meansolve "$work/serial/sweep.csv")" \
  "$(meansolve "$work/pool/sweep.csv")" "$jobs"
printf 'sweep overhead a case:  %.2f ms (one process: %.3f s for 64 against %.3f s run one by one)\n' \
  "$(echo "($serial - 64 * $single) * 1000 / 64" | bc -l)" "$serial" "$(echo "64 * $single" | bc -l)"
