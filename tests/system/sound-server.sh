#!/usr/bin/env bash
# A private sound server for the tests, as a desktop has one: PulseAudio by default, or PipeWire
# with WirePlumber and pipewire-pulse (Debian 12's desktop default) when CORVALE_SOUND_SERVER is
# "pipewire". Either has its own runtime folder and home and nothing from the user's
# configuration, and the same devices:
#  - tuner_sink, a null sink, the default sink;
#  - tuner_sine, a 330 Hz source, the default source;
#  - feed_sink, a null sink with a 330 Hz tone playing into it: its monitor is paced like a real
#    sound card.
# On PulseAudio the modules a desktop's configuration loads that remember streams' and devices'
# choices are loaded too (stream-, device- and default-device-restore); on PipeWire WirePlumber
# remembers them itself. PulseAudio's sine source hands out its audio in bursts of two seconds;
# PipeWire has no sine modules, so there the tones are played by pacat from a small generator and
# tuner_sine is a remapped monitor.
#   sound-server.sh start DIR            starts it and waits until it answers; its socket is DIR/native
#   sound-server.sh stop DIR             stops it
#   sound-server.sh add-sine DIR NAME HZ adds a source NAME carrying a sine of HZ
#   sound-server.sh add-feed DIR NAME HZ adds a null sink NAME with a sine of HZ playing into it,
#                                        paced as feed_sink is
#   sound-server.sh kind DIR             prints pulseaudio or pipewire
#   sound-server.sh feed DIR SINK HZ     (its own) plays a sine into SINK, logging underruns
# DIR/server-pids lists the server's processes (for measuring what the server costs).
set -euo pipefail
action=$1
dir=$(realpath -m "$2")
kind=${CORVALE_SOUND_SERVER:-pulseaudio}
[ ! -f "$dir/kind" ] || [ "$action" = start ] || kind=$(cat "$dir/kind")
here=$(cd "$(dirname "$0")" && pwd)

pactl_() { pactl -s "unix:$dir/native" "$@"; }

# A 330 Hz (or HZ, a whole number) sine for ever, 16-bit mono at 44100 Hz, at half of full scale.
# One second holds a whole number of periods, so it is computed once and written again and again:
# the feed then costs next to nothing and keeps up on a busy machine. pacat keeps 300 ms in the
# server and logs each underrun to DIR/feed-SINK.log, so a test that hears silence can tell a
# starved feed from audio lost on the way to it.
sine_feed() { # sink hz
  # Its own process group, so that stopping it stops every process of the pipe.
  setsid bash "$here/sound-server.sh" feed "$dir" "$1" "$2" </dev/null >/dev/null 2>&1 &
  echo $! >>"$dir/feeds"
}

wait_for_server() {
  for _ in $(seq 1 100); do
    if [ -S "$dir/native" ] && pactl_ info >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  echo "sound-server.sh: the $kind server in $dir did not come up" >&2
  cat "$dir"/*.log >&2 || true
  return 1
}

stop_pids() {
  [ -f "$dir/pids" ] || return 0
  local pid
  while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$dir/pids"
  while read -r pid; do
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  done <"$dir/pids"
  rm -f "$dir/pids" "$dir/server-pids"
}

start_pulseaudio() {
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
  echo $! | tee -a "$dir/server-pids" >>"$dir/pids"
  wait_for_server
}

start_pipewire() {
  # WirePlumber needs a session bus; this one is the server's own.
  dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$dir/dbus.address" 5>"$dir/dbus.pid"
  cat "$dir/dbus.pid" >>"$dir/pids"
  local program
  for program in pipewire wireplumber pipewire-pulse; do
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
      XDG_STATE_HOME="$dir/home/.local/state" DBUS_SESSION_BUS_ADDRESS=$(cat "$dir/dbus.address") \
      setsid "$program" >"$dir/$program.log" 2>&1 &
    echo $! | tee -a "$dir/server-pids" >>"$dir/pids"
    # The daemon's socket first: the session manager and the pulse server connect to it.
    if [ "$program" = pipewire ]; then
      for _ in $(seq 1 50); do
        [ -S "$dir/runtime/pipewire-0" ] && break
        sleep 0.1
      done
    fi
  done
  ln -sf "$dir/runtime/pulse/native" "$dir/native"
  wait_for_server
  pactl_ load-module module-null-sink sink_name=tuner_sink sink_properties=device.description=TunerSink >/dev/null
  pactl_ load-module module-null-sink sink_name=feed_sink sink_properties=device.description=FeedSink >/dev/null
  sine_feed feed_sink 330
  pactl_ load-module module-remap-source source_name=tuner_sine master=feed_sink.monitor \
    source_properties=device.description=TunerSine >/dev/null
  # The session manager takes the new devices in its own time.
  for _ in $(seq 1 50); do
    pactl_ set-default-source tuner_sine 2>/dev/null && pactl_ set-default-sink tuner_sink 2>/dev/null &&
      [ "$(pactl_ get-default-source)" = tuner_sine ] && break
    sleep 0.1
  done
}

case "$action" in
start)
  if [ -d "$dir" ]; then
    bash "$here/sound-server.sh" stop "$dir" || true
  fi
  rm -rf "$dir"
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  echo "$kind" >"$dir/kind"
  case "$kind" in
  pulseaudio) start_pulseaudio ;;
  pipewire) start_pipewire ;;
  *) echo "sound-server.sh: CORVALE_SOUND_SERVER must be pulseaudio or pipewire, not $kind" >&2; exit 2 ;;
  esac
  ;;
stop)
  if [ -f "$dir/feeds" ]; then
    while read -r pid; do kill -- "-$pid" 2>/dev/null || true; done <"$dir/feeds"
    rm -f "$dir/feeds"
  fi
  stop_pids
  ;;
add-sine)
  name=$3 hz=$4
  if [ "$kind" = pulseaudio ]; then
    pactl_ load-module module-sine-source source_name="$name" frequency="$hz" rate=44100 >/dev/null
  else
    pactl_ load-module module-null-sink sink_name="${name}_feed" sink_properties=device.description="${name}Feed" >/dev/null
    sine_feed "${name}_feed" "$hz"
    pactl_ load-module module-remap-source source_name="$name" master="${name}_feed.monitor" >/dev/null
  fi
  ;;
add-feed)
  name=$3 hz=$4
  pactl_ load-module module-null-sink sink_name="$name" sink_properties=device.description="$name" >/dev/null
  if [ "$kind" = pulseaudio ]; then
    pactl_ load-module module-sine sink="$name" frequency="$hz" >/dev/null
  else
    sine_feed "$name" "$hz"
  fi
  ;;
kind)
  echo "$kind"
  ;;
feed) # DIR SINK HZ: the pipe of sine_feed, in the foreground
  sink=$3 hz=$4
  /usr/bin/python3 -c '
import math, struct, sys
hz, rate = round(float(sys.argv[1])), 44100
second = struct.pack("<%dh" % rate, *(round(16384 * math.sin(2 * math.pi * hz * i / rate)) for i in range(rate)))
while True:
    sys.stdout.buffer.write(second)
' "$hz" 2>/dev/null | pacat -v -s "unix:$dir/native" --playback -d "$sink" --format=s16le --rate=44100 --channels=1 \
    --raw --latency-msec=300 --client-name=sine-feed 2>&1 | grep --line-buffered -o -i "stream underrun" \
    >"$dir/feed-$sink.log" || true
  ;;
*)
  echo "usage: sound-server.sh start|stop|add-sine|kind DIR [NAME HZ]" >&2
  exit 2
  ;;
esac
