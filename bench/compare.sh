#!/usr/bin/env bash
# Paired timing of this tree against another commit on the same machine: builds zorvin-cli of both
# (Release), runs every case alternately (base, then this tree) RUNS times, and prints the min and
# median wall time the CLI reports for each side and the speed-up of the medians. The cases: perft
# of three games, the five levels' strongest search, and the analysis' search to a fixed depth.
#   bench/compare.sh COMMIT [RUNS] [quick]      # quick: smaller depths, for a first look
set -euo pipefail
base=${1:?usage: bench/compare.sh COMMIT [RUNS] [quick]}
runs=${2:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build/compare

if [ "${3:-}" = quick ]; then
  cases=("Russian perft 9|perft --depth 9"
         "English perft 10|perft --game 3 --rules 100001110 --depth 10"
         "International perft 7|perft --game 2 --depth 7"
         "8x8 level 5 search|search --level 5 --seed 1"
         "8x8 analyse depth 13|analyse --depth 13 --hash 16"
         "10x10 analyse depth 11|analyse --game 2 --depth 11 --hash 16")
else
  cases=("Russian perft 11|perft --depth 11"
         "English perft 12|perft --game 3 --rules 100001110 --depth 12"
         "International perft 9|perft --game 2 --depth 9"
         "8x8 level 5 search|search --level 5 --seed 1"
         "8x8 analyse depth 15|analyse --depth 15 --hash 16"
         "10x10 analyse depth 13|analyse --game 2 --depth 13 --hash 16")
fi

# The base's sources are unpacked again only for another commit, so that its build stays current.
base_id=$(git -C "$root" rev-parse "$base^{commit}")
if [ "$(cat "$work/base-src.commit" 2>/dev/null)" != "$base_id" ]; then
  rm -rf "$work/base-src"
  mkdir -p "$work/base-src"
  git -C "$root" archive "$base_id" | tar -x -C "$work/base-src"
  echo "$base_id" >"$work/base-src.commit"
fi
for side in base head; do
  src=$root
  [ "$side" = base ] && src=$work/base-src
  cmake -S "$src" -B "$work/$side" -DCMAKE_BUILD_TYPE=Release -DZORVIN_BUILD_UI=OFF \
        -DZORVIN_BUILD_BENCH=OFF -DZORVIN_ENGINE_TESTS=OFF >/dev/null
  cmake --build "$work/$side" -j2 --target zorvin-cli >/dev/null
done

# The time line the CLI prints: "time 123 ms, ..." or "time 12.3 ms"; for analyse, the last depth's
# nodes over its nodes per second: the search alone, without the table's allocation (16 MB, so that
# first touches of its pages weigh little).
run_ms() {
  "$work/$1/tools/zorvin-cli" $2 | awk '/^time / { print $2 } /^depth / { ms = $6 / $8 * 1000 } END { if (ms) printf "%.1f\n", ms }'
}
# min and median of the numbers on stdin.
stats() { sort -g | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s %s\n", v[1], m}'; }

echo "base $(git -C "$root" rev-parse --short "$base"), head $(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet || echo ' + changes'), $runs runs each, times in ms"
printf '%-24s %10s %10s %10s %10s %8s\n' case "base min" "base med" "head min" "head med" speed-up
for c in "${cases[@]}"; do
  name=${c%%|*}
  args=${c#*|}
  base_times=()
  head_times=()
  for ((i = 0; i < runs; ++i)); do
    base_times+=("$(run_ms base "$args")")
    head_times+=("$(run_ms head "$args")")
  done
  read -r bmin bmed < <(printf '%s\n' "${base_times[@]}" | stats)
  read -r hmin hmed < <(printf '%s\n' "${head_times[@]}" | stats)
  printf '%-24s %10s %10s %10s %10s %7sx\n' "$name" "$bmin" "$bmed" "$hmin" "$hmed" \
         "$(awk -v b="$bmed" -v h="$hmed" 'BEGIN { printf "%.2f", b / h }')"
done
