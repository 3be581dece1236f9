#!/bin/sh
# Renders the committed PNG icons from tovrin.svg (needs rsvg-convert, package librsvg2-bin).
# Run after changing the drawing; the build itself only installs the files.
set -e
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tovrin.svg -o "tovrin-$size.png"
done
