#!/usr/bin/env bash
# A private desktop session for the end-to-end tests: an X server (Xvfb), a D-Bus session bus
# with the accessibility bus on it, and a sound server (tests/system/sound-server.sh: PulseAudio, or PipeWire when CORVALE_SOUND_SERVER=pipewire), each
# with its own folders under WORK_DIR. Runs COMMAND inside it and tears everything down after,
# also when the command fails.
#   session.sh WORK_DIR COMMAND...
set -euo pipefail
work=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"

pids=()
cleanup() {
  bash "$here/../system/sound-server.sh" stop "$work/pulse" || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset SESSION_MANAGER

# X: let the server pick a free display and write its number to a file. -noreset: without a
# window manager the server would otherwise reset whenever its last client leaves, and refuse the
# next program started just then.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "session.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# D-Bus session bus, then the accessibility bus on it.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/dbus.address" 5>"$work/dbus.pid"
export DBUS_SESSION_BUS_ADDRESS=$(cat "$work/dbus.address")
pids+=($(cat "$work/dbus.pid"))
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

bash "$here/../system/sound-server.sh" start "$work/pulse"
export PULSE_SERVER="unix:$work/pulse/native"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0

"$@"
