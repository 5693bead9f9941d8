#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, builds, and starts Corvale. Only the
# program and what it reads at run time (its help, translations and icons) are built: the tests
# and the benchmarks are the test command's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=${CORVALE_BUILD_DIR:-build}
cmake -S . -B "$dir"
cmake --build "$dir" --parallel "$(nproc)" --target corvale corvale_help corvale_translations corvale_icons
exec "$dir"/bin/corvale "$@"
