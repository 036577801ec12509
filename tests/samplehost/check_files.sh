#!/usr/bin/env bash
# The sample host's files: each chart kind as a placeable metafile and an
# 800 x 600 bitmap; each metafile opens in wmf2svg as a 4:3 picture (the
# header's box; a plain metafile would come out square) with a drawing across
# it. wmf2svg maps the extent of every coordinate in the file onto the
# picture, so points outside the image (the pie's direction points) shrink
# the drawing: half the picture each way is all that is asked.
# Exit 77 (skipped) when wmf2svg is not installed.
set -euo pipefail
sample=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
if ! wine "$sample" >host.log 2>&1; then
  cat host.log; exit 1
fi
kinds="graph sgraph pgraph piechart"
for kind in $kinds; do
  for ext in wmf bmp; do
    [ -s "$kind.$ext" ] || { echo "no $kind.$ext"; cat host.log; exit 1; }
  done
  size=$(od -An -tu4 -j18 -N8 "$kind.bmp" | xargs)
  [ "$size" = "800 600" ] || { echo "$kind.bmp is $size"; exit 1; }
done
if ! command -v wmf2svg >/dev/null; then
  echo "wmf2svg is not installed: skipped"; exit 77
fi
for kind in $kinds; do
  wmf2svg -o "$kind.svg" "$kind.wmf"
  read -r width height < <(grep -o '<svg width="[0-9.]*" height="[0-9.]*"' "$kind.svg" |
    grep -o '[0-9.]*' | xargs)
  # The right-most and lowest point of any polygon, polyline or rectangle.
  read -r right bottom < <(
    { tr '\n' ' ' <"$kind.svg" | grep -o '[-0-9.][0-9.]*,[-0-9.][0-9.]*' | tr , ' '
      tr '\n' ' ' <"$kind.svg" |
        grep -o '<rect x="[-0-9.]*" y="[-0-9.]*" width="[0-9.]*" height="[0-9.]*"' |
        grep -o '[-0-9.][0-9.]*' | xargs -n4 | awk '{ print $1 + $3, $2 + $4 }'; } |
    awk 'BEGIN { r = 0; b = 0 } { if ($1 > r) r = $1; if ($2 > b) b = $2 } END { print r, b }')
  echo "$kind.svg: $width x $height, drawing to $right x $bottom"
  awk -v w="$width" -v h="$height" -v r="$right" -v b="$bottom" 'BEGIN {
    aspect = w / h
    if (aspect < 1.32 || aspect > 1.35) { print "aspect " aspect ", not 4:3"; exit 1 }
    if (r < 0.5 * w || b < 0.5 * h) { print "the drawing does not cross the picture"; exit 1 }
  }'
done
