#!/usr/bin/env bash
# Measures the figures quoted in the README, in a private session (Xvfb and a PulseAudio server
# with a paced 330 Hz input, as the end-to-end tests use):
#   bash bench/figures.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inner() {
  set -euo pipefail
  pactl -s "$PULSE_SERVER" set-default-source feed_sink.monitor
  export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
  # As on a desktop without a screen reader: the session's accessibility bus stays, but Qt is not
  # told to talk to it regardless.
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

  echo "## DetectPitch, fast path against the plain loop"
  "$build/bin/corvale-bench" --benchmark_filter='BM_DetectPitch(Plain)?$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median'

  echo "## Start to window on screen (5 starts)"
  for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$build/bin/corvale" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Corvale$' >/dev/null 2>&1; do sleep 0.01; done
    end=$(date +%s%N)
    echo "start $i: $(( (end - start) / 1000000 )) ms"
    kill -TERM "$pid"; wait "$pid" || true
  done

  echo "## Listening with tones ready"
  "$build/bin/corvale" >/dev/null 2>&1 &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name '^Corvale$' | head -n1)
  sleep 1
  # Command1 sits at 8, 8 in the client area, just below the menu bar.
  xdotool mousemove --window "$wid" 32 40 click 1
  sleep 5
  echo "resident memory: $(awk '/VmRSS/ {printf "%.1f MB", $2/1024}' /proc/$pid/status)"
  ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
  hz=$(getconf CLK_TCK)
  t0=$(ticks); s0=$(date +%s%N)
  sleep "${CORVALE_LISTEN_SECONDS:-60}"
  t1=$(ticks); s1=$(date +%s%N)
  awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((s1 - s0)) 'BEGIN {printf "CPU while listening: %.2f %% of one core\n", 100 * t / hz / (ns / 1e9)}'
  grep -q . /proc/$pid/status
  kill -TERM "$pid"; wait "$pid" || true

  echo "## Capture path"
  "$build/bin/corvale-audio-figures" capture feed_sink.monitor 20
  echo "## Tones"
  "$build/bin/corvale-audio-figures" midi /usr/share/sounds/sf2/default-GM.sf2
  echo "synthesiser to server latency (configured):"
  "$build/bin/corvale-audio-figures" midi /usr/share/sounds/sf2/default-GM.sf2 >/dev/null &
  sleep 0.5
  pactl -s "$PULSE_SERVER" list sink-inputs | grep -E 'application.name|Latency' || true
  wait || true
}
export -f inner
export build work
bash "$here/../tests/e2e/session.sh" "$work/session" bash -c inner
