#!/usr/bin/env bash
# Configures and builds Corvale (programs in BUILD_DIR/bin/). BUILD_DIR is build/ unless
# CORVALE_BUILD_DIR names another; extra arguments go to the configure step, e.g.
# -DCORVALE_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${CORVALE_BUILD_DIR:-build}
cmake -S . -B "$dir" "$@"
cmake --build "$dir" --parallel "$(nproc)"
