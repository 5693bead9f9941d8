#!/usr/bin/env bash
# Configures and builds Corvale into build/ (programs in build/bin/). Extra arguments go to the
# configure step, e.g. -DCORVALE_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build "$@"
cmake --build build --parallel "$(nproc)"
