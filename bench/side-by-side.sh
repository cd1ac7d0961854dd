#!/usr/bin/env bash
# KAVITRON beside OpenFOAM's simpleFoam on the lid-driven cavity: the same cells, the same
# cores, from rest to residual TOL, each side's accuracy against the published solutions
# (bench/cavity_accuracy.py). Run by hand:
#   bench/side-by-side.sh [BUILD] [WORK]
# prints a Markdown table: cells, processes (threads), wall time, peak memory, iterations,
# the largest deviations of u on x = 0.5 and v on y = 0.5 at the published stations, psi_min
# and its deviation, and the load: the load average (1 minute) when the first run of the row
# started, and in brackets the other programs' share of the machine during the runs (the
# mean count of running tasks, sampled every second, less the run's own threads or ranks).
# WORK (default: a temporary folder, removed at the end) keeps every case and log.
#
# Settings, as VAR=VALUE before the command:
#   CELLS="128 256 512 1024"  the grids (cells each way; KAVITRON: NPTX = NPTY = cells + 2)
#   PROCS="1 4 8"             processes of simpleFoam, threads of KAVITRON
#   FOAM_PROCS=$PROCS         simpleFoam's own, where they differ
#   CORES=7,8,9,10,11,12,13,14  the cores, the first N of them for a run of N; every run is
#                             pinned there with taskset (each simpleFoam rank to its own core)
#   RE=1000                   the Reynolds number (nu = 1/RE, lid 1 m/s, unit square)
#   TOL=1e-5                  KAVITRON's SORMAX and simpleFoam's residualControl
#   MAXITER=20000             simpleFoam's iteration limit (KAVITRON: KAV_MAXIT, default 2000 cycles)
#   URF_U=0.98                simpleFoam's U relaxation; KAV_URF KAVITRON's URFU = URFV (default 0.7)
#   SIDES="kavitron simplefoam"  which sides to run
#   REPEATS=3                 runs of each case under REPEAT_BELOW seconds (default 60), the
#                             median kept (longer ones run once)
#   FOAM_BUDGET=7200          seconds for all simpleFoam runs together: a run that would start
#                             past it is skipped, one that reaches it is stopped (said in the row)
#   FOAM_CAP=""               seconds for one simpleFoam run: stopped there, the row says so
#                             with the iterations done and the last residual
#   DOUBLE_FROM=512           KAVITRON runs in double precision from this many cells on
#   WAIT_LOAD=""              before a row on more than one core, wait (at most an hour) for
#                             the load average to fall below this
#   CONVERGED=""              cells at which simpleFoam also runs on to residual 1e-9 (8 processes
#                             or the last of FOAM_PROCS) and the table below says how far its TOL
#                             stop leaves it from that answer
#
# Timing: whole processes, start-up included: kavitron, and simpleFoam (its mpirun with every
# rank). Not timed, as writing KAVITRON's PROB.INP is not: simpleFoam's blockMesh and
# decomposePar before and reconstructPar after (the fields are read after the run). Peak
# memory: /usr/bin/time's maximum resident size, for simpleFoam the sum of its ranks' peaks.
# KAVITRON: `--grid uniform --scheme quick --multigrid`, `--precision double` from DOUBLE_FROM
# on, `--threads N` once the build has it (until then one thread on every row, said in the
# table); simpleFoam: bench/simplefoam-cavity.sh, which holds the case (Gauss linear, the
# consistent SIMPLE, U relaxed URF_U, p not relaxed, GAMG for p, PBiCGStab with DILU for U).
#
# What a parallel simpleFoam needs: Debian's openfoam package brings openmpi-bin (mpirun)
# and links its MPI Pstream; decomposePar's simple method needs no partitioner (the
# package's scotch decomposition is a stub that stops with an error). As root, mpirun needs
# OMPI_ALLOW_RUN_AS_ROOT=1 and OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1, which this script sets.
# Open MPI binds its ranks to the machine's first cores whatever taskset allows, so the ranks
# run --bind-to none, each pinned by taskset to its own core of CORES.
#
# The fastest honest simpleFoam, found on 128^2 and 256^2 cells, one process, Re 1000 (the
# outer iterations hardly depend on the linear solvers; times one core, load 9 to 15):
#   p: GAMG with GaussSeidel, nCellsInCoarsestLevel 10, tolerance 1e-7, relTol 0.1 (kept):
#      543 iterations, 6.2 s at 128^2; 344 iterations, 17.6 to 18.5 s at 256^2.
#      nCellsInCoarsestLevel 100 / 500: 544 / 538 iterations, 6.2 / 6.5 s at 128^2 (256^2:
#      18.2 s); smoother DICGaussSeidel 8.3 s, DIC 7.0 s (256^2: 19.3 s), symGaussSeidel
#      7.3 s; relTol 0.05 / 0.01 / 0.2 / 0.3: 7.3 / 9.3 / 6.5 / 6.5 s (256^2: 0.05 20.3 s,
#      0.2 17.8 s, with nCellsInCoarsestLevel 100 17.5 s); nPostSweeps 1 18.1 s and
#      directSolveCoarsest 20.6 s at 256^2; PCG with DIC 43.8 s, PCG with a GAMG
#      preconditioner 20.5 s at 256^2.
#   U: PBiCGStab with DILU, tolerance 1e-8, relTol 0.1 (kept); relTol 0.01 10.7 s, 0.3 6.6 s
#      (591 iterations; 256^2: 379 iterations, 19.2 s), 0.2 at 256^2 19.0 s; smoothSolver
#      with symGaussSeidel 11.2 s, with GaussSeidel (2 sweeps) 11.5 s at 128^2.
#   U relaxation 0.9 / 0.95 / 0.98 / 0.99 / 0.995: 750 / 607 / 543 / 571 / 735 iterations,
#      7.8 / 7.1 / 6.2 / 7.8 / 10.8 s at 128^2.
set -euo pipefail
build=${1:-build}
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
work=${2:-}
scratch=
if [[ -z $work ]]; then
  work=$(mktemp -d)
  scratch=$work
fi
# A run that fails stops the script: its load sampler goes with it.
# shellcheck disable=SC2046 # one job id a word
trap 'kill $(jobs -p) 2>/dev/null; [[ -z $scratch ]] || rm -rf "$scratch"' EXIT
mkdir -p "$work"
work=$(realpath "$work")
read -ra cells_list <<<"${CELLS-128 256 512 1024}"
read -ra procs_list <<<"${PROCS:-1 4 8}"
read -ra foam_procs <<<"${FOAM_PROCS:-${procs_list[*]}}"
IFS=, read -ra cores <<<"${CORES:-7,8,9,10,11,12,13,14}"
read -ra sides <<<"${SIDES:-kavitron simplefoam}"
read -ra converged_list <<<"${CONVERGED:-}"
re=${RE:-1000}
tol=${TOL:-1e-5}
repeats=${REPEATS:-3}
repeat_below=${REPEAT_BELOW:-60}
cap=${FOAM_CAP:-0}
budget=${FOAM_BUDGET:-7200}
double_from=${DOUBLE_FROM:-512}
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
accuracy=$src/bench/cavity_accuracy.py
nu=$(echo "scale=12; 1 / $re" | bc -l)
foam_spent=0
# Seconds added, with the leading zero that bc leaves off below 1.
add_seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a + b }'; }

load() { cut -d' ' -f1 /proc/loadavg; }
# The count of running tasks every second, the sampler itself included, into FILE.
sample_running() { while sleep 1; do awk '/^procs_running/ { print $2 }' /proc/stat; done >"$1"; }
# Waits (at most an hour) for the load average to fall below WAIT_LOAD.
wait_for_quiet() {
  local k
  for ((k = 0; k < 240; ++k)); do
    (($(echo "$(load) < $1" | bc))) && return
    sleep 15
  done
}
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
first_cores() { local IFS=,; echo "${cores[*]:0:$1}"; }
threads_flag=no
# grep reads all the help: with -q it may stop before kavitron has written it, whose
# broken pipe would then fail the pipeline.
"$kav" --help | grep -- '--threads' >/dev/null && threads_flag=yes

# One KAVITRON run in DIR on N threads: "seconds kilobytes iterations status".
kavitron_run() {
  local dir=$1 n=$2 nodes=$(($3 + 2)) opts=(--grid uniform --scheme quick --multigrid)
  (($3 >= double_from)) && opts+=(--precision double)
  [[ $threads_flag == yes ]] && opts+=(--threads "$n")
  rm -f "$dir"/summary.json "$dir"/centreline.csv
  taskset -c "$(first_cores "$n")" /usr/bin/time -f '%e %M' -o "$dir/time.txt" \
    "$kav" -C "$dir" --max-nodes "$nodes" "${opts[@]}" --batch --quiet \
    --summary summary.json --csv centreline=centreline.csv >"$dir/log" 2>&1 || true
  echo "$(tail -1 "$dir/time.txt") $(/usr/bin/python3 -c 'import json, sys
o = json.load(open(sys.argv[1]))["outcome"]; print(o["iterations"], o["status"])' "$dir/summary.json")"
}

# KAVITRON's problem file in DIR: CELLS cells each way, to residual TOL.
kavitron_problem() {
  local dir=$1 c=$2 mid=$((($2 + 2) / 2)) urf=${KAV_URF:-0.7}
  mkdir -p "$dir"
  sed -e "19s/.*/$((c + 2))/;21s/.*/$((c + 2))/;44s/.*/$re.0/;51s/.*/${KAV_MAXIT:-2000}/" \
    -e "53s/.*/$3/;64s/.*/$urf/;66s/.*/$urf/;106s/.*/$mid/;108s/.*/$mid/;110s/.*/1000000/" \
    "$src/examples/lid-driven.inp" >"$dir/PROB.INP"
}

kavitron_case() {
  kavitron_problem "$work/kavitron-$2" "$2" "$tol"
  row "$2" "$1" kavitron "$work/kavitron-$2"
}

# The largest initial residual of the last whole iteration in simpleFoam's LOG.
last_residual() {
  awk '/^Time = / { r = 0 } /Initial residual = / { sub(/.*Initial residual = /, ""); sub(/,.*/, "")
       if ($1 + 0 > r) r = $1 + 0 } /^ExecutionTime/ { last = r } END { printf "%.1e", last }' "$1"
}

# One simpleFoam run of case DIR on N processes: "seconds kilobytes iterations status",
# the status converged, iteration_limit, stopped (the budget spent or the cap reached) or
# failed, with the last residual where it did not converge. Its time limit is what is
# left of the budget or FOAM_CAP; the caller adds the time to what is spent (this runs in
# a subshell).
simplefoam_run() {
  local dir=$1 n=$2 left=$((budget - ${foam_spent%.*})) t0 t rc=0 status=converged why=budget
  ((cap > 0 && cap < left)) && left=$cap why="cap of $cap s"
  rm -rf "$dir"/[1-9]* "$dir"/processor*/[1-9]* "$dir"/mem.*
  t0=$(date +%s.%N)
  if ((n == 1)); then
    taskset -c "${cores[0]}" /usr/bin/time -f '%M' -o "$dir/mem.0" \
      timeout "$left" simpleFoam -case "$dir" >"$dir/log" 2>&1 || rc=$?
  else
    # shellcheck disable=SC2016 # expanded by each rank's shell
    timeout "$left" mpirun -np "$n" --bind-to none sh -c \
      'c=$1; set -- $(echo "$2" | tr , " "); shift "$OMPI_COMM_WORLD_RANK"
       exec taskset -c "$1" /usr/bin/time -f %M -o "$c/mem.$OMPI_COMM_WORLD_RANK" simpleFoam -parallel -case "$c"' \
      rank "$dir" "$(first_cores "$n")" >"$dir/log" 2>&1 || rc=$?
  fi
  t=$(echo "$(date +%s.%N) - $t0" | bc -l)
  if ((rc == 124)); then
    status="stopped: $why; residual $(last_residual "$dir/log")"
  elif ((rc != 0)); then
    status=failed
  elif ! grep -q 'converged in' "$dir/log"; then
    status="iteration_limit; residual $(last_residual "$dir/log")"
  fi
  # Nothing to reconstruct where nothing was written: the accuracy says "-".
  if ((n > 1 && rc == 0)); then
    reconstructPar -latestTime -case "$dir" >"$dir/reconstructPar.log" 2>&1 || true
  fi
  printf '%.2f %d %d %s\n' "$t" "$(cat "$dir"/mem.* 2>/dev/null | grep -E '^[0-9]+$' | paste -sd+ | bc)" \
    "$(grep -c '^Time = ' "$dir/log")" "$status"
}

simplefoam_case() {
  local n=$1 c=$2 dir=$work/simplefoam-$1-$2
  rm -rf "$dir"
  CELLS=$c NU=$nu TOL=$tol NP=$n bash "$src/bench/simplefoam-cavity.sh" "$dir"
  row "$c" "$n" simplefoam "$dir"
}

# One row of the table: the median of REPEATS runs where the first is under REPEAT_BELOW s.
row() {
  local c=$1 n=$2 side=$3 dir=$4 l t m it status times=() mems=() k acc du dv psi err sampler others
  if [[ $side == simplefoam ]] && (($(echo "$foam_spent >= $budget" | bc))); then
    echo "| $c² | $n | simpleFoam | skipped: the budget of $budget s was spent | | | | | | |"
    return
  fi
  [[ -n ${WAIT_LOAD:-} ]] && ((n > 1)) && wait_for_quiet "$WAIT_LOAD"
  l=$(load)
  sample_running "$dir/running" &
  sampler=$!
  for ((k = 0; k < repeats; ++k)); do
    read -r t m it status < <("${side}_run" "$dir" "$n" "$c")
    times+=("$t") mems+=("$m")
    [[ $side == simplefoam ]] && foam_spent=$(add_seconds "$foam_spent" "$t")
    [[ $status == converged ]] || break
    (($(echo "$t >= $repeat_below" | bc))) && break
  done
  kill "$sampler"
  wait "$sampler" 2>/dev/null || true
  others=$(awk -v own="$n" '{ s += $1 - 1 - own; ++k } END { if (k) printf "%.1f", s / k; else printf "-" }' "$dir/running")
  acc=$("$accuracy" "$([[ $side == kavitron ]] && echo kavitron || echo openfoam)" "$dir" 2>/dev/null ||
    echo '- - - -')
  read -r du dv psi err <<<"$acc"
  local name=KAVITRON threads=$n
  [[ $side == simplefoam ]] && name=simpleFoam
  [[ $side == kavitron && $threads_flag == no ]] && threads="1 (single-threaded)"
  printf '| %s² | %s | %s | %s s%s | %d MB | %s%s | %s | %s | %s (%s %%) | %s |\n' "$c" "$threads" "$name" \
    "$(median "${times[@]}")" "$([[ ${#times[@]} -gt 1 ]] && echo " (median of ${#times[@]})")" \
    "$(($(median "${mems[@]}") / 1024))" "$it" "$([[ $status == converged ]] || echo " ($status)")" \
    "$du" "$dv" "$psi" "$err" "$l ($others)"
}

echo "Re $re from rest to $tol; cores ${CORES:-7,8,9,10,11,12,13,14}; $(nproc) cores on the machine; $(date -u +%F)"
echo
echo "| cells | processes | program | wall time | peak memory | iterations | max dev. u | max dev. v | psi_min (dev.) | load |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for c in "${cells_list[@]}"; do
  for side in "${sides[@]}"; do
    if [[ $side == kavitron && $threads_flag == no ]]; then
      kavitron_case 1 "$c"
      continue
    fi
    list=("${procs_list[@]}")
    [[ $side == simplefoam ]] && list=("${foam_procs[@]}")
    for n in "${list[@]}"; do "${side}_case" "$n" "$c"; done
  done
done

# How far the TOL stop leaves each side from its own converged answer: the same case run
# on to 1e-9, KAVITRON in double precision.
if ((${#converged_list[@]})); then
  n=${foam_procs[-1]}
  echo
  echo "Each side at $tol against itself at 1e-9 (simpleFoam on $n processes): largest differences"
  echo
  echo "| cells | program | iterations to $tol | to 1e-9 | u on x = 0.5 | v on y = 0.5 | psi_min |"
  echo "|---|---|---|---|---|---|---|"
  for c in "${converged_list[@]}"; do
    for side in "${sides[@]}"; do
      its=()
      for t in "$tol" 1e-9; do
        d=$work/converged-$side-$c-$t
        rm -rf "$d"
        if [[ $side == kavitron ]]; then
          kavitron_problem "$d" "$c" "$t"
          read -r _ _ it status < <(double_from=$([[ $t == "$tol" ]] && echo "$double_from" || echo 0) \
            kavitron_run "$d" 1 "$c")
        else
          CELLS=$c NU=$nu TOL=$t MAXITER=100000 NP=$n bash "$src/bench/simplefoam-cavity.sh" "$d"
          read -r t_run _ it status < <(simplefoam_run "$d" "$n")
          foam_spent=$(add_seconds "$foam_spent" "$t_run")
        fi
        its+=("$it$([[ $status == converged ]] || echo " ($status)")")
      done
      reader=$([[ $side == kavitron ]] && echo kavitron || echo openfoam)
      echo "| $c² | $([[ $side == kavitron ]] && echo KAVITRON || echo simpleFoam) | ${its[0]} | ${its[1]} |" \
        "$("$accuracy" diff "$reader" "$work/converged-$side-$c-$tol" "$reader" "$work/converged-$side-$c-1e-9" |
          sed 's/ / | /g') |"
    done
  done
fi
