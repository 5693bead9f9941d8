#!/usr/bin/env bash
# Extracts the other General MIDI soundfont Debian's package allows (fluid-soundfont-gm's FluidR3)
# into a folder of the build, for the tone tests to run on it too. It is never installed: that
# would switch the system's default-GM.sf2, and with it the program's reference tones. Without
# the archive the tests say they ran on the default soundfont alone.
set -uo pipefail
dir=${1:?usage: fetch-test-soundfonts.sh DIR}
target="$dir/usr/share/sounds/sf2/FluidR3_GM.sf2"
if [ -f "$target" ]; then
  exit 0
fi
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if (cd "$work" && apt-get download -q fluid-soundfont-gm >/dev/null 2>&1) && dpkg-deb -x "$work"/fluid-soundfont-gm_*.deb "$dir"; then
  echo "FluidR3 soundfont for the tests: $target"
else
  echo "fluid-soundfont-gm could not be downloaded: the tone tests run on the default soundfont only"
fi
exit 0
