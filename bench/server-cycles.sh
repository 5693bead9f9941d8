#!/usr/bin/env bash
# Resident memory over stop/continue cycles of the sound server (not part of the suite): the
# program listens to the private server's sine source while the server is stopped (SIGSTOP) for
# CORVALE_CYCLE_STOP seconds (4) and continued, CORVALE_CYCLES times (80). Prints the resident
# memory every ten cycles and fails when the last half of the cycles adds 512 KiB or more: memory
# kept per cycle would keep rising, while a continued server's burst only touches pages once.
#   bash bench/server-cycles.sh [BUILD_DIR]     CORVALE_SOUND_SERVER=pipewire for PipeWire
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export build work
export cycles=${CORVALE_CYCLES:-80} stop=${CORVALE_CYCLE_STOP:-4}

inner() {
  set -euo pipefail
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" "$build/bin/corvale" >/dev/null 2>&1 &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name '^Corvale$' | head -n1)
  sleep 1
  xdotool mousemove --window "$wid" 32 40 click 1 # listen
  sleep 3
  rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
  # (inside the session, $work is the session's own folder)
  read -r -a server <"$work/pulse/server-pids"
  start=$(rss)
  echo "start: resident $start KiB"
  for i in $(seq 1 "$cycles"); do
    kill -STOP "${server[@]}"
    sleep "$stop"
    kill -CONT "${server[@]}"
    sleep 3
    [ "$i" -ne $((cycles / 2)) ] || half=$(rss)
    [ $((i % 10)) -ne 0 ] || echo "cycle $i: resident $(rss) KiB"
  done
  end=$(rss)
  kill -TERM "$pid"
  wait "$pid" || true
  echo "growth: $((end - start)) KiB over $cycles cycles, $((end - half)) KiB over the last half"
  if [ $((end - half)) -ge 512 ]; then
    echo "server cycles FAILED"
    return 1
  fi
  echo "server cycles passed"
}
export -f inner
bash "$here/../tests/e2e/session.sh" "$work/session" bash -c inner
