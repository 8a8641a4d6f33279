#!/bin/sh
# Starts a Qt program on Qt's minimal platform, which saves every picture a window paints into the
# current folder, and waits for the first one. Fails when the program ends or paints nothing in time.
# usage: shows-window.sh PROGRAM [SAVE_PICTURE_AS]
set -eu
program=$(realpath "$1")
save_as=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

QT_QPA_PLATFORM=minimal:enable_fonts QT_DEBUG_BACKINGSTORE=1 "$program" >log 2>&1 &
pid=$!
tries=0
until [ -s output0000.png ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before it showed a window:"; cat log; exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    kill "$pid"; echo "no window painted within 10 s"; cat log; exit 1
  fi
  sleep 0.1
done
sleep 0.5  # let the picture be written whole
{ kill "$pid" && wait "$pid"; } 2>/dev/null || true

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
set -- $(od -An -tu1 -j16 -N8 output0000.png)
width=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))
height=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
echo "window painted: ${width}x${height}"
[ -n "$save_as" ] && cp output0000.png "$save_as"
[ "$width" -ge 200 ] && [ "$height" -ge 200 ]
