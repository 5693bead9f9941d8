#!/usr/bin/env bash
# Soak test (not part of the suite): an hour of audio through the running program, fed faster than
# real time through a pipe source of a private PulseAudio server. Checks that status panel 1
# counts every block exactly and that resident memory grows by less than 1 MB.
#   bash bench/soak.sh [BUILD_DIR]     CORVALE_SOAK_MINUTES (60) of audio, CORVALE_SOAK_SPEED (10) x real time
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export build work
export minutes=${CORVALE_SOAK_MINUTES:-60} speed=${CORVALE_SOAK_SPEED:-10}

inner() {
  set -euo pipefail
  # The pipe source makes the FIFO itself.
  pactl -s "$PULSE_SERVER" load-module module-pipe-source source_name=soak file="$work/soak.fifo" \
    format=s16le rate=44100 channels=1 >/dev/null
  pactl -s "$PULSE_SERVER" set-default-source soak
  # Keep the pipe open between writes, so the source never sees an end.
  exec 7<>"$work/soak.fifo"
  XDG_CONFIG_HOME="$work/config" "$build/bin/corvale" >/dev/null 2>&1 &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name '^Corvale$' | head -n1)
  sleep 1
  xdotool mousemove --window "$wid" 32 40 click 1
  sleep 1
  /usr/bin/python3 - "$pid" <<'PY'
import math, os, struct, sys, time
import pyatspi

pid = int(sys.argv[1])
minutes, speed = float(os.environ["minutes"]), float(os.environ["speed"])
blocks = int(minutes * 60 * 10)
block = struct.pack("<4410h", *(int(8000 * math.sin(2 * math.pi * 110 * i / 44100)) for i in range(4410)))
fifo = os.open(os.path.join(os.environ["work"], "soak.fifo"), os.O_WRONLY)

def rss_kib():
    with open("/proc/%d/status" % pid) as f:
        return next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))

def panel():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            def walk(n):
                yield n
                for c in n:
                    yield from walk(c)
            bar = next(n for n in walk(app) if n.getRoleName() == "status bar")
            return next(n for n in walk(bar) if n.getRoleName() == "label").name
    return None

start = time.monotonic()
warm = None
for n in range(blocks):
    os.write(fifo, block)
    due = start + (n + 1) * 0.1 / speed
    pause = due - time.monotonic()
    if pause > 0:
        time.sleep(pause)
    if n == min(blocks - 1, 600):
        warm = rss_kib()
    if n % 6000 == 0:
        print("fed %d of %d blocks, panel %s, resident %d KiB" % (n, blocks, panel(), rss_kib()), flush=True)
time.sleep(3)
shown = panel()
growth = rss_kib() - warm
print("blocks fed: %d, panel 1: %s, resident memory growth after warm-up: %d KiB" % (blocks, shown, growth))
ok = shown == str(blocks) and growth < 1024
print("soak %s" % ("passed" if ok else "FAILED"))
sys.exit(0 if ok else 1)
PY
  status=$?
  kill -TERM "$pid"; wait "$pid" || true
  return $status
}
export -f inner
bash "$here/../tests/e2e/session.sh" "$work/session" bash -c inner
