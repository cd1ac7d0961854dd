#!/usr/bin/env bash
# The multigrid study: every case the cycle must solve from rest with the examples'
# relaxation (URFU = URFV = 0.7), QUICK, to SORMAX 1.0E-5, and the table of how each
# ended. Run by hand:
#   bench/multigrid-cases.sh [BUILD] [JOBS] [PATTERN] [MAXIT] [THREADS]
# JOBS cases run side by side (default 4; each case's time is its own process's wall
# time, so fewer jobs than free cores keep the times honest); PATTERN (a grep -E
# expression) picks the cases by name, e.g. 'lid-(130|258)' or 'iwatsu'; MAXIT
# (default 1000) bounds the cycles of each case; THREADS (default 1) are each case's
# --threads. The cases:
#   lid-N-ReR          Ghia's lid-driven cavity, Re 100 ... 10000, N x N uniform nodes
#   stretch-S-N-ReR    the same packed at the walls, XSTRCH = YSTRCH = S
#   iwatsu-N-ReR-GrG   the mixed-convection example's cavity (hot moving lid, cold
#                      bottom, insulated sides, Pr 0.71), uniform nodes
#   side-N-RaR         de Vahl Davis's side-heated cavity (examples/natural-convection.toml),
#                      Ra 1e3 ... 1e8, uniform nodes
# Double precision where single precision's residual sums stop above SORMAX (measured
# with this cycle): 514 x 514 nodes, the lid-driven Re 100 on 258 x 258 (2.5E-5) and Re
# 10000 on 130 x 130 (1.8E-5), the 1.02-stretched Re 10000 on 258 x 258 (1.2E-5), the mixed-convection cases but Re 1000 on 130 x 130 (the
# energy residual near 1.1E-5 to 1.3E-4), and the side-heated cavity below Ra 1e6 (the
# energy residual near 2E-5 to 2.9E-5).
set -euo pipefail
build=${1:-build}
jobs=${2:-4}
pattern=${3:-.}
maxit=${4:-1000}
threads=${5:-1}
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases() {
  local n re s gr p
  for n in 130 258 514; do
    for re in 100 400 1000 3200 5000 7500 10000; do
      p=single
      if [ "$n" -ge 514 ] || [ "$n-$re" = 258-100 ] || [ "$n-$re" = 130-10000 ]; then p=double; fi
      echo "lid-$n-Re$re lid-driven $n $re 0 uniform 2.0 $p"
    done
  done
  for s in 1.02 1.1 2.0; do
    for n in 130 258; do
      for re in 1000 10000; do
        p=single
        if [ "$s" = 1.02 ] && [ "$n" = 258 ] && [ "$re" = 10000 ]; then p=double; fi
        echo "stretch-$s-$n-Re$re lid-driven $n $re 0 stretched $s $p"
      done
    done
  done
  for n in 130 258; do
    for re in 100 400 1000; do
      p=double
      if [ "$n" = 130 ] && [ "$re" = 1000 ]; then p=single; fi
      for gr in 1e2 1e4 1e6; do echo "iwatsu-$n-Re$re-Gr$gr mixed-convection $n $re $gr uniform 2.0 $p"; done
    done
  done
  for n in 130 258; do
    for ra in 1e3 1e4 1e5 1e6 1e7 1e8; do
      p=single
      case $ra in 1e3 | 1e4 | 1e5) p=double ;; esac
      echo "side-$n-Ra$ra natural-convection $n $ra 0 uniform 2.0 $p"
    done
  done
}

# One case in its own folder: the example with its nodes, Re (or, for the side-heated
# cavity, Ra), Gr and stretching put in, the monitoring and reference nodes at the centre.
run() {
  local name=$1 example=$2 n=$3 re=$4 gr=$5 grid=$6 s=$7 precision=$8 m=$(($3 / 2))
  local options=(--max-nodes "$n" --scheme quick --grid "$grid" --precision "$precision" --multigrid --threads "$threads")
  mkdir -p "$work/$name"
  if [ "$example" = natural-convection ]; then
    "$kav" -C "$work/$name" --case "$src/examples/$example.toml" "${options[@]}" --set RAYLEIGH="$re" \
      --set NPTX="$n" --set NPTY="$n" --set IMON="$m" --set JMON="$m" --set MAXIT="$maxit" \
      --batch --quiet --summary summary.json > /dev/null 2>&1 || true
  else
    sed -e "19s/.*/$n/;21s/.*/$n/;23s/.*/$s/;25s/.*/$s/;44s/.*/$re/;51s/.*/$maxit/" \
      -e "106s/.*/$m/;108s/.*/$m/;110s/.*/1000000/" "$src/examples/$example.inp" > "$work/$name/PROB.INP"
    [ "$gr" != 0 ] && sed -i -e "46s/.*/$gr/" "$work/$name/PROB.INP"
    "$kav" -C "$work/$name" "${options[@]}" --batch --quiet --summary summary.json > /dev/null 2>&1 || true
  fi
  if [ -f "$work/$name/summary.json" ]; then
    jq -r --arg name "$name" --arg p "$precision" '"| \($name) | \($p) | \(.outcome.status) | \(.outcome.iterations) | \(
      .outcome.wall_time_s * 100 | round / 100) | \(.outcome.largest_residual) |"' "$work/$name/summary.json"
  else
    echo "| $name | $precision | no summary | | | |"
  fi
}
export -f run
export kav src work maxit threads

echo "| case | precision | status | cycles | time (s) | largest residual |"
echo "|---|---|---|---|---|---|"
cases | grep -E -- "$pattern" | xargs -r -P "$jobs" -L 1 bash -c 'run "$@"' _ | sort -V
