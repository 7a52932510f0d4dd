#!/usr/bin/env bash
# Regenerates the built-in listening clips in this folder: white and pink noise, rain and a
# tapping machine from seeded generators, and a spoken sentence from espeak-ng. Needs g++,
# espeak-ng and sox (scripts/install-deps.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -o "$work/makeclips" "$here/makeclips.cpp"
"$work/makeclips" noise "$here"

text="Can you hear me through the wall? I am reading the first page of the paper. \
The weather will be fine tomorrow, with a light wind from the north."
espeak-ng -v en-gb -s 150 -w "$work/speech.wav" "$text"
# To 44.1 kHz mono 16-bit, 3 dB below full scale at the loudest peak.
sox "$work/speech.wav" -r 44100 -c 1 -b 16 -e signed-integer -t raw "$work/speech.s16" \
    gain -n -3
"$work/makeclips" wrap "$work/speech.s16" "$here/SPEECH.wav"
echo "Clips written to $here"
