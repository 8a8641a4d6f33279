#!/bin/sh
# Tunes the analysis' evaluation by self-play: each weight in turn is moved up and down by a fifth
# (at least 1), and a move is kept when the changed weights beat the kept ones in a node-limited
# match by more than the threshold score.
#
#   tools/tune/tune.sh CLI OUT [ROUNDS] [-- SELECTION...]
#
# CLI is zorvin-cli; OUT receives the weights (and is where a run starts from when it exists).
# Environment: NODES per move (20000), OPENINGS (20, each played twice), KEEP_ABOVE score in
# per cent (55). The selection options (e.g. --game 2) choose the game tuned for.
set -eu
cli=$1
out=$2
shift 2
rounds=1
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    rounds=$1
    shift
fi
[ "${1:-}" = "--" ] && shift
nodes=${NODES:-20000}
openings=${OPENINGS:-20}
keep_above=${KEEP_ABOVE:-55}

[ -f "$out" ] || "$cli" weights >"$out"
candidate=$(mktemp)
trap 'rm -f "$candidate"' EXIT

round=1
while [ "$round" -le "$rounds" ]; do
    for name in $(cut -d' ' -f1 "$out"); do
        value=$(awk -v n="$name" '$1 == n { print $2 }' "$out")
        step=$(( (value < 0 ? -value : value) / 5 ))
        [ "$step" -ge 1 ] || step=1
        for tried in $((value + step)) $((value - step)); do
            awk -v n="$name" -v v="$tried" '$1 == n { $2 = v } { print }' "$out" >"$candidate"
            score=$("$cli" match "$@" --a master --a-nodes "$nodes" --a-eval "$candidate" \
                    --b master --b-nodes "$nodes" --b-eval "$out" --openings "$openings" --seed "$round" |
                    sed -n 's/.*score \([0-9.]*\) %.*/\1/p')
            echo "round $round: $name $value -> $tried scores $score %"
            if awk -v s="$score" -v k="$keep_above" 'BEGIN { exit !(s > k) }'; then
                cp "$candidate" "$out"
                echo "round $round: kept $name $tried"
                break
            fi
        done
    done
    round=$((round + 1))
done
