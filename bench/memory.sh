#!/usr/bin/env bash
# Memory per node and per cell: the peak resident size of a solve (the lid-driven example
# at Re 1000, uniform cells, two iterations, no data files; the smallest of three runs)
# less that of a 10 x 10 run of the same options, over NPTX x NPTY and over the cells, in
# bytes, for each precision with and without --multigrid. Run by hand:
#   bench/memory.sh [BUILD] [NODES...]      (defaults: build, 130 258 514 1026)
set -euo pipefail
build=${1:-build}
shift $(($# < 1 ? $# : 1))
sizes=("$@")
[ $# -eq 0 ] && sizes=(130 258 514 1026)
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The smallest peak resident size (kB) of three runs on n x n nodes with the options.
peak() {
  local n=$1 m=$(($1 / 2)) best=
  shift
  mkdir -p "$work/$n"
  sed -e "19s/.*/$n/;21s/.*/$n/;44s/.*/1000.0/;51s/.*/2/;106s/.*/$m/;108s/.*/$m/;124s/.*/F/;126s/.*/F/" \
    "$src/examples/lid-driven.inp" > "$work/$n/PROB.INP"
  for _ in 1 2 3; do
    /usr/bin/time -f "%M" -o "$work/rss" "$kav" -C "$work/$n" --max-nodes "$n" --grid uniform "$@" \
      --batch --quiet > /dev/null
    local r
    r=$(tail -1 "$work/rss")
    if [ -z "$best" ] || [ "$r" -lt "$best" ]; then best=$r; fi
  done
  echo "$best"
}

options=("--precision single" "--precision single --multigrid" "--precision double" "--precision double --multigrid")
echo "| nodes | single | single, \`--multigrid\` | double | double, \`--multigrid\` |"
echo "|---|---|---|---|---|"
declare -A empty
for o in "${options[@]}"; do
  # shellcheck disable=SC2086
  empty[$o]=$(peak 10 $o)
done
for n in "${sizes[@]}"; do
  row="| $n × $n |"
  for o in "${options[@]}"; do
    # shellcheck disable=SC2086
    p=$(peak "$n" $o)
    bytes=$(((p - ${empty[$o]}) * 1024))
    row="$row $((bytes / (n * n))) / $((bytes / ((n - 2) * (n - 2)))) |"
  done
  echo "$row"
done
echo "(bytes per node / per cell)"
