#!/usr/bin/env bash
# Extracts the other General MIDI soundfonts Debian packages (fluid-soundfont-gm's FluidR3 and
# musescore-general-soundfont's MuseScore General, both with recorded guitars) into a folder of
# the build, for the tone and strum tests to run on them too. They are never installed: that
# would switch the system's default-GM.sf2, and with it the program's reference tones. Without
# the archive the tests say they ran on the default soundfont alone.
set -uo pipefail
dir=${1:?usage: fetch-test-soundfonts.sh DIR}
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# package, the file it holds
fetch() {
  local package=$1 target="$dir/$2"
  if [ -f "$target" ]; then
    return
  fi
  if (cd "$work" && apt-get download -q "$package" >/dev/null 2>&1) && dpkg-deb -x "$work"/"$package"_*.deb "$dir"; then
    echo "$package for the tests: $target"
  else
    echo "$package could not be downloaded: the tests that use it are skipped"
  fi
}

fetch fluid-soundfont-gm usr/share/sounds/sf2/FluidR3_GM.sf2
fetch musescore-general-soundfont usr/share/sounds/sf3/MuseScore_General_Full.sf3
exit 0
