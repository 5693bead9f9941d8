#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Corvale needs.
# Safe to run again: packages already present are skipped, and apt is not touched at all then.
#   install-deps.sh [--tests]
# --tests adds what only the tests use: PipeWire, WirePlumber and pipewire-pulse, for the second
# run of the system tests on the sound server Debian's desktops start by default, and a Japanese
# font for the Japanese window. (Installed, they
# may take over a PulseAudio desktop session's sound at its next login, so running Corvale does
# not ask for them.)
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake pkg-config git dpkg-dev file
  # libraries
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-documentation-tools qt6-svg-dev
  qt6-translations-l10n
  qt6-qpa-plugins libqt6svg6 libqt6sql6-sqlite libgl-dev
  libpulse-dev libfluidsynth-dev libsndfile1-dev
  libgtest-dev libbenchmark-dev clang-format clang-tidy
  # General MIDI soundfont behind /usr/share/sounds/sf2/default-GM.sf2
  timgm6mb-soundfont
  # test and desktop tools
  locales pulseaudio pulseaudio-utils xvfb xauth xdotool dbus dbus-x11 at-spi2-core python3 python3-pyatspi
  desktop-file-utils appstream lintian fonts-dejavu-core fonts-liberation2
)
if [ "${1:-}" = --tests ]; then
  packages+=(pipewire pipewire-bin pipewire-pulse wireplumber)
  # a Japanese face, for the end-to-end test of the Japanese window
  packages+=(fonts-ipafont-gothic)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
