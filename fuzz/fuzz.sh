#!/usr/bin/env bash
# Replays a harness's regression cases, then fuzzes it for SECONDS from its seeds: the tests'
# positions, the sample PDN files beside the project (read where they lie) and the regression
# cases. A failing input is left in BUILD/fuzz-artifacts/HARNESS/.
# usage: fuzz/fuzz.sh BUILD HARNESS SECONDS [libFuzzer options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
name=$2
seconds=$3
shift 3
binary=$build/fuzz/fuzz_$name
regressions=$root/fuzz/regressions/$name
samples=$root/../shared/pdn-samples
work=$build/fuzz-corpus/$name
seeds=$build/fuzz-seeds/$name
artifacts=$build/fuzz-artifacts/$name
# A fresh corpus each run, so that the same seed fuzzes the same way.
rm -rf "$work" "$seeds"
mkdir -p "$work" "$seeds" "$artifacts" "$regressions"

# The game bytes of FuzzBytes.h: 8x8 and 10x10, a1 dark, the default rules.
games=('\x04\x04\xfb\x01' '\x06\x06\xfb\x01')
seed=0
add_seed() {  # bytes as printf's format, then the text
    printf "$1%s" "$2" >"$seeds/$((seed += 1))"
}
test_positions() {
    grep -ohE '"[WB]:W[^"]*:B[^"]*"' "$root"/tests/*/*.cpp | tr -d '"' | sort -u
}
sample_fens() {
    [ -d "$samples" ] && grep -rhoE '\[FEN "[^"]*"\]' "$samples" | sed 's/^\[FEN "//; s/"\]$//' | sort -u | head -300
}
corpora=("$work" "$regressions" "$seeds")
case $name in
fen)
    # The form byte: ours with names (0), PDN's with names (1), PDN's numbered from the top left (3),
    # PDN's English numbering and colours (0x17).
    for game in "${games[@]}"; do
        while read -r fen; do add_seed "$game\\x00" "$fen"; add_seed "$game\\x01" "$fen"; done < <(test_positions)
        while read -r fen; do add_seed "$game\\x03" "$fen"; add_seed "$game\\x17" "$fen"; done < <(sample_fens || true)
    done ;;
moves)
    for game in "${games[@]}"; do
        while read -r fen; do add_seed "$game" "$fen"; done < <(test_positions)
    done ;;
pdn)
    [ -d "$samples" ] && corpora+=("$samples") ;;
cli)
    add_seed "" $'--game\n2\n--fen\nW:Wa1,c3,Kd4:Bb6,Kh8'
    add_seed "" $'--rules\n101111100\n--size\n5x7\n--a1\nlight\n--free-rows\n1'
    add_seed "" $'--size\n10x8\n--game\n6\n--fen\nB:W:Bj8'
    add_seed "" $'FILE\n--game\n7\n--free-rows\n0' ;;
esac

# Every input that ever failed must pass now.
cases=("$regressions"/*)
if [ -e "${cases[0]}" ] && ! "$binary" "${cases[@]}" >"$build/fuzz-regressions-$name.log" 2>&1; then
    cat "$build/fuzz-regressions-$name.log"
    echo "fuzz $name: a regression case fails again" >&2
    exit 1
fi

if ! "$binary" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "${corpora[@]}" >"$build/fuzz-$name.log" 2>&1; then
    tail -n 60 "$build/fuzz-$name.log"
    echo "fuzz $name: found a failing input in $artifacts; once fixed, add it to fuzz/regressions/$name/" >&2
    exit 1
fi
grep -E '^#[0-9]+' "$build/fuzz-$name.log" | tail -n 1 | sed "s/^/fuzz $name: /"
