#!/usr/bin/env bash
# The multigrid solve on threads: Re 1000 from rest (the lid-driven example, uniform cells,
# QUICK, double precision, to SORMAX 1.0E-5, no data files) on N x N nodes, once for each
# thread count, each run pinned with taskset to cores FIRST .. FIRST + threads - 1. Prints
# the wall time of the whole process, its processor time, the solve's own time (the
# summary's), the cycles and the peak resident size. Run by hand:
#   bench/threads.sh [BUILD] [N] [FIRST] [THREADS...]
# (defaults: build, 514, core 0, threads 1 2 4 8). Every count must give the same summary
# but for the times: the script says so, or names the count that did not.
set -euo pipefail
build=${1:-build}
n=${2:-514}
first=${3:-0}
shift $(($# < 3 ? $# : 3))
counts=("$@")
[ $# -eq 0 ] && counts=(1 2 4 8)
kav=$(realpath "$build/kavitron")
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
m=$((n / 2))

echo "| nodes | threads | wall (s) | processor (s) | solve (s) | cycles | peak RSS (MB) |"
echo "|---|---|---|---|---|---|---|"
for t in "${counts[@]}"; do
  d="$work/$t"
  mkdir -p "$d"
  sed -e "19s/.*/$n/;21s/.*/$n/;44s/.*/1000.0/;51s/.*/300/;106s/.*/$m/;108s/.*/$m/;110s/.*/1000000/" \
    -e "124s/.*/F/;126s/.*/F/" "$src/examples/lid-driven.inp" > "$d/PROB.INP"
  /usr/bin/time -f "%e %U %S %M" -o "$d/time" taskset -c "$first-$((first + t - 1))" "$kav" -C "$d" \
    --max-nodes "$n" --grid uniform --scheme quick --precision double --multigrid --threads "$t" \
    --batch --quiet --summary summary.json > /dev/null
  read -r wall user sys rss < <(tail -1 "$d/time")
  jq -r --arg n "$n" --arg t "$t" --arg wall "$wall" --arg cpu "$(printf '%.2f' "$(echo "$user + $sys" | bc)")" --arg rss "$rss" \
    '"| \($n) × \($n) | \($t) | \($wall) | \($cpu) | \(.outcome.wall_time_s * 100 | round / 100) | \(
      .outcome.iterations) | \($rss | tonumber / 1024 | round) |"' "$d/summary.json"
  grep -v '"wall_time_s"' "$d/summary.json" > "$d/same.json"
done
same=true
for t in "${counts[@]}"; do
  if ! cmp -s "$work/${counts[0]}/same.json" "$work/$t/same.json"; then
    echo "$t threads: a summary other than that of ${counts[0]}"
    same=false
  fi
done
if $same; then echo "(the summaries of every thread count are the same but for the times)"; else exit 1; fi
