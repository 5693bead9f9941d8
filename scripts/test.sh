#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, builds, and runs the whole test suite
# (the system and end-to-end tests twice: on PulseAudio, then on PipeWire), then builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs it once more
# (CORVALE_SKIP_SANITIZE=1 skips that second pass), and last builds the unit and system tests with
# ThreadSanitizer and runs them (CORVALE_SKIP_TSAN=1 skips that third pass). The tests that need a sound server, a display
# or an accessibility bus start private ones of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
# The layout first: a difference fails the run before anything is built.
bash scripts/check-format.sh

soundfonts="$PWD/build/test-soundfonts"
bash scripts/fetch-test-soundfonts.sh "$soundfonts"
bash scripts/build.sh -DCORVALE_WERROR=ON -DCORVALE_TEST_SOUNDFONTS_DIR="$soundfonts"
ctest --test-dir build --output-on-failure --timeout 600
# The system and end-to-end tests once more, on PipeWire with WirePlumber and pipewire-pulse.
CORVALE_SOUND_SERVER=pipewire ctest --test-dir build -L "system|e2e" --output-on-failure --timeout 600

if [ "${CORVALE_SKIP_SANITIZE:-0}" != 1 ]; then
  CORVALE_BUILD_DIR=build-sanitize bash scripts/build.sh -DCORVALE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVALE_TEST_SOUNDFONTS_DIR="$soundfonts"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build-sanitize --output-on-failure --timeout 900
fi

if [ "${CORVALE_SKIP_TSAN:-0}" != 1 ]; then
  cmake -S . -B build-tsan -DCORVALE_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALE_TEST_SOUNDFONTS_DIR="$soundfonts"
  cmake --build build-tsan --parallel "$(nproc)" --target corvale_unit_and_system_tests
  TSAN_OPTIONS="halt_on_error=1 report_mutex_bugs=0 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan -L "unit|system" --output-on-failure --timeout 900
fi
