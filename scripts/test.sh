#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, checks the layout, builds (the release
# preset, warnings as errors), runs clang-tidy over the sources changed since the last release and
# the whole test suite (the system and end-to-end tests twice: on PulseAudio, then on PipeWire),
# then builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs it once more
# (CORVALE_SKIP_SANITIZE=1 skips that pass), and last builds the unit and system tests with
# ThreadSanitizer and runs them (CORVALE_SKIP_TSAN=1 skips that pass). The tests that need a sound
# server, a display or an accessibility bus start private ones of their own.
#
# What needs no sound server runs side by side (ctest -j); the system and end-to-end tests run one
# at a time, as their timing is part of what they check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
# The layout first: a difference fails the run before anything is built.
bash scripts/check-format.sh

jobs=$(nproc)
bash scripts/fetch-test-soundfonts.sh "$PWD/build/test-soundfonts"
cmake --preset release
cmake --build --preset release --parallel "$jobs"
bash scripts/tidy.sh build
ctest --preset release -LE "system|e2e" -j "$jobs"
ctest --preset release -L "system|e2e"
# The system and end-to-end tests once more, on PipeWire with WirePlumber and pipewire-pulse.
CORVALE_SOUND_SERVER=pipewire ctest --preset release -L "system|e2e"

if [ "${CORVALE_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake --preset sanitize
  cmake --build --preset sanitize --parallel "$jobs"
  ctest --preset sanitize -LE "system|e2e" -j "$jobs"
  ctest --preset sanitize -L "system|e2e"
fi

if [ "${CORVALE_SKIP_TSAN:-0}" != 1 ]; then
  cmake --preset tsan
  cmake --build --preset tsan --parallel "$jobs"
  ctest --preset tsan -L unit -j "$jobs"
  ctest --preset tsan -L system
fi
