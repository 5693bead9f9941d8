#!/usr/bin/env bash
# Prints, per string, the bias and jitter of the estimator's own value, the precise reading and
# the needle over generated tones, the needle's settle time and the readings an octave off.
# Builds what it needs first (build/ unless CORVALE_BUILD_DIR names another).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${CORVALE_BUILD_DIR:-build}
[ -d "$dir" ] || cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" --target corvale-reading-quality --parallel "$(nproc)" >/dev/null
"$dir/bin/corvale-reading-quality"
