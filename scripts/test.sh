#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, builds, and runs the whole test suite.
# The tests that need a sound server or a display start their own private ones.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh "$@"
ctest --test-dir build --output-on-failure --timeout 600
