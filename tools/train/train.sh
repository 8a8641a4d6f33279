#!/bin/sh
# Makes the learned weights of one game: self-play in chunks of games, then the fit. A stopped run
# starts again at the first chunk it did not finish.
#
#   tools/train/train.sh TRAIN DIR OUT [-- SELECTION...]
#
# TRAIN is zorvin-train, DIR keeps the positions (DIR/chunk-K.bin), OUT receives the weights.
# Environment: CHUNKS (4) of GAMES (10000) games at NODES (5000) nodes a move, SEED (1), THREADS (2),
# EPOCHS (400); EVAL=classic plays the hand-set evaluation instead of the game's built-in weights;
# the selection options (e.g. --game 2) choose the game.
set -eu
train=$1
dir=$2
out=$3
shift 3
[ "${1:-}" = "--" ] && shift
chunks=${CHUNKS:-4}
games=${GAMES:-10000}
nodes=${NODES:-5000}
seed=${SEED:-1}
threads=${THREADS:-2}
epochs=${EPOCHS:-400}
eval_option=""
[ -n "${EVAL:-}" ] && eval_option="--eval $EVAL"

mkdir -p "$dir"
files=""
chunk=0
while [ "$chunk" -lt "$chunks" ]; do
    file=$dir/chunk-$chunk.bin
    if [ ! -f "$file.done" ]; then
        rm -f "$file"
        # shellcheck disable=SC2086 # no option or one option and its value
        "$train" play "$@" --games "$games" --first $((chunk * games)) --nodes "$nodes" --seed "$seed" \
            --threads "$threads" $eval_option --out "$file"
        touch "$file.done"
    fi
    files="$files $file"
    chunk=$((chunk + 1))
done
# shellcheck disable=SC2086 # the chunk files, one word each
"$train" fit "$@" --epochs "$epochs" --threads "$threads" --out "$out" $files
