#!/usr/bin/env bash
# A private PulseAudio server for the tests: its own runtime folder and home, nothing from the
# user's configuration, but the modules a desktop's configuration loads that remember streams' and
# devices' choices (stream-, device- and default-device-restore); a null sink (tuner_sink) and a
# 330 Hz sine source (tuner_sine, the default source). The sine source hands out its audio in bursts of two seconds; for tests of timing, a
# second null sink (feed_sink) has a 330 Hz sine playing into it, and its monitor is paced like a
# real sound card.
#   pulse-server.sh start DIR   starts it and waits until it answers; its socket is DIR/native
#   pulse-server.sh stop DIR    stops it
set -euo pipefail
action=$1
dir=$2

case "$action" in
start)
  if [ -f "$dir/pid" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
    kill "$(cat "$dir/pid")" || true
    sleep 0.2
  fi
  rm -rf "$dir"
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  cat > "$dir/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
load-module module-device-restore
load-module module-stream-restore
load-module module-default-device-restore
load-module module-null-sink sink_name=tuner_sink sink_properties=device.description=TunerSink
load-module module-sine-source source_name=tuner_sine frequency=330 rate=44100
load-module module-null-sink sink_name=feed_sink sink_properties=device.description=FeedSink
load-module module-sine sink=feed_sink frequency=330
set-default-source tuner_sine
set-default-sink tuner_sink
PA
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
    setsid pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      --log-target=file:"$dir/server.log" --log-level=notice >/dev/null 2>&1 &
  echo $! > "$dir/pid"
  for _ in $(seq 1 100); do
    if [ -S "$dir/native" ] && pactl -s "unix:$dir/native" info >/dev/null 2>&1; then
      exit 0
    fi
    sleep 0.1
  done
  echo "pulse-server.sh: the server in $dir did not come up" >&2
  cat "$dir/server.log" >&2 || true
  exit 1
  ;;
stop)
  if [ -f "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$(cat "$dir/pid")" 2>/dev/null || true
    rm -f "$dir/pid"
  fi
  ;;
*)
  echo "usage: pulse-server.sh start|stop DIR" >&2
  exit 2
  ;;
esac
