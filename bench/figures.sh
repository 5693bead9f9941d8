#!/usr/bin/env bash
# Measures the figures quoted in the README, in a private session (Xvfb and a sound server with a
# paced 330 Hz input, as the end-to-end tests use), and Corvale side by side with LINGOT, the tuner
# a Linux guitarist would pick instead, and on PipeWire also with GxTuner, a JACK tuner run through
# pipewire-jack (installed here from Debian when missing):
#   bash bench/figures.sh [BUILD_DIR]
#   CORVALE_SOUND_SERVER=pipewire bash bench/figures.sh [BUILD_DIR]
# CORVALE_STARTS (default 7) start-ups each, interleaved; CORVALE_LISTEN_ROUNDS (default 3) rounds
# of CORVALE_LISTEN_SECONDS (default 30) listening each, interleaved; medians compared.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peers=(lingot)
[ "${CORVALE_SOUND_SERVER:-pulseaudio}" != pipewire ] || peers+=(gxtuner pipewire-jack pipewire pipewire-bin pipewire-pulse wireplumber)
missing=()
for p in "${peers[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q >/dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

inner() {
  set -euo pipefail
  pactl -s "$PULSE_SERVER" set-default-source feed_sink.monitor
  export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
  # As on a desktop without a screen reader: the session's accessibility bus stays, but Qt is not
  # told to talk to it regardless.
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  server_dir=$(dirname "${PULSE_SERVER#unix:}")
  server_kind=$(cat "$server_dir/kind")
  export PIPEWIRE_RUNTIME_DIR="$server_dir/runtime" # for pipewire-jack
  hz=$(getconf CLK_TCK)
  ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
  # The sound server's processes together: on PipeWire its daemon, session manager and pulse server.
  server_ticks() {
    local total=0 pid
    for pid in $(cat "$server_dir/server-pids"); do total=$((total + $(ticks "$pid"))); done
    echo "$total"
  }
  median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

  echo "## DetectPitch and the precise reading"
  "$build/bin/corvale-bench" --benchmark_filter='BM_(DetectPitch(Plain)?|ReadPitch)$' --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median'

  # Start to window on screen: the program started, its window mapped.
  start_ms() { # command window-name
    local start end pid
    start=$(date +%s%N)
    $1 >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
    sleep 0.3
    echo $(( (end - start) / 1000000 ))
  }
  echo "## Start to window on screen (${CORVALE_STARTS:-7} starts each, interleaved)"
  : >"$work/start-corvale"; : >"$work/start-lingot"
  for _ in $(seq 1 "${CORVALE_STARTS:-7}"); do
    start_ms "$build/bin/corvale" '^Corvale$' >>"$work/start-corvale"
    start_ms lingot '^lingot' >>"$work/start-lingot"
  done
  echo "corvale ms: $(tr '\n' ' ' <"$work/start-corvale")"
  echo "lingot ms:  $(tr '\n' ' ' <"$work/start-lingot")"

  # Listening: resident memory, the program's CPU and the sound server's CPU over the same span.
  listen() { # name command window-name switch-on
    local pid wid t0 s0 p0 t1 s1 p1
    $2 >/dev/null 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "$3" | head -n1)
    sleep 1
    if [ "$4" = yes ]; then
      # Command1 sits at 8, 8 in the client area, just below the menu bar.
      xdotool mousemove --window "$wid" 32 40 click 1
    elif [ "$4" = link ]; then
      # GxTuner's own -i does not link its port under pipewire-jack: link it, and check it is.
      pw-link feed_sink:monitor_FL gxtuner:in_0 2>/dev/null || true
      pw-link -l | grep -q 'gxtuner:in_0' || echo "figures.sh: GxTuner's input is not linked" >&2
    fi
    sleep 3
    t0=$(ticks "$pid"); p0=$(server_ticks); s0=$(date +%s%N)
    sleep "${CORVALE_LISTEN_SECONDS:-30}"
    t1=$(ticks "$pid"); p1=$(server_ticks); s1=$(date +%s%N)
    awk -v name="$1" -v rss="$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")" -v t=$((t1 - t0)) -v p=$((p1 - p0)) \
      -v hz="$hz" -v ns=$((s1 - s0)) \
      'BEGIN {printf "%s %.1f %.2f %.2f\n", name, rss / 1024, 100 * t / hz / (ns / 1e9), 100 * p / hz / (ns / 1e9)}'
    kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
    sleep 1
  }
  echo "## Listening (RSS MB, CPU %, sound server CPU %), ${CORVALE_LISTEN_ROUNDS:-3} rounds interleaved"
  tuners=(corvale lingot)
  [ "$server_kind" != pipewire ] || tuners+=(gxtuner)
  for who in "${tuners[@]}"; do : >"$work/listen-$who-all"; done
  # The strobe at full speed: E4 33 cents sharp, through a feed paced as the first one.
  bash "$CORVALE_BENCH_SOUND_SERVER" add-feed "$server_dir" strobe_sink 336
  : >"$work/listen-corvale-strobe-all"; : >"$work/listen-lingot-strobe-all"
  for _ in $(seq 1 "${CORVALE_LISTEN_ROUNDS:-3}"); do
    pactl -s "$PULSE_SERVER" set-default-source strobe_sink.monitor
    listen corvale "$build/bin/corvale" '^Corvale$' yes | tee -a "$work/listen-corvale-strobe-all"
    listen lingot lingot '^lingot' no | tee -a "$work/listen-lingot-strobe-all"
    pactl -s "$PULSE_SERVER" set-default-source feed_sink.monitor
    listen corvale "$build/bin/corvale" '^Corvale$' yes | tee -a "$work/listen-corvale-all"
    listen lingot lingot '^lingot' no | tee -a "$work/listen-lingot-all"
    if [ "$server_kind" = pipewire ]; then
      # GxTuner listens on the JACK port it is given: the paced feed's monitor.
      listen gxtuner "pw-jack gxtuner -i feed_sink:monitor_FL" '^gxtuner' link |
        tee -a "$work/listen-gxtuner-all"
    fi
  done
  # The median of each column over the rounds.
  for who in "${tuners[@]}" corvale-strobe lingot-strobe; do
    printf '%s' "$who" >"$work/listen-$who"
    for column in 2 3 4; do
      printf ' %s' "$(awk -v c=$column '{print $c}' "$work/listen-$who-all" | median)" >>"$work/listen-$who"
    done
    echo >>"$work/listen-$who"
  done
  # The server with nobody connected, for reference.
  p0=$(server_ticks); s0=$(date +%s%N); sleep 10; p1=$(server_ticks); s1=$(date +%s%N)
  awk -v p=$((p1 - p0)) -v hz="$hz" -v ns=$((s1 - s0)) 'BEGIN {printf "server alone: %.2f %% CPU\n", 100 * p / hz / (ns / 1e9)}'

  echo "## Corvale against LINGOT on $server_kind, medians (ratio: Corvale / LINGOT; at or below 1.00 is the goal)"
  cs=$(median <"$work/start-corvale"); ls=$(median <"$work/start-lingot")
  read -r _ crss ccpu csrv <"$work/listen-corvale"
  read -r _ lrss lcpu lsrv <"$work/listen-lingot"
  awk -v cs="$cs" -v ls="$ls" -v crss="$crss" -v lrss="$lrss" -v ccpu="$ccpu" -v lcpu="$lcpu" -v csrv="$csrv" -v lsrv="$lsrv" 'BEGIN {
    printf "| | Corvale | LINGOT | ratio |\n|---|---|---|---|\n"
    printf "| start to window, median | %d ms | %d ms | %.2f |\n", cs, ls, cs / ls
    printf "| resident memory listening | %.1f MB | %.1f MB | %.2f |\n", crss, lrss, crss / lrss
    printf "| CPU listening | %.2f %% | %.2f %% | %.2f |\n", ccpu, lcpu, ccpu / lcpu
    printf "| sound server CPU while it listens | %.2f %% | %.2f %% | %.2f |\n", csrv, lsrv, csrv / lsrv
    printf "| program and server together | %.2f %% | %.2f %% | %.2f |\n", ccpu + csrv, lcpu + lsrv, (ccpu + csrv) / (lcpu + lsrv)
  }'
  read -r _ _ cscpu _ <"$work/listen-corvale-strobe"
  read -r _ _ lscpu _ <"$work/listen-lingot-strobe"
  awk -v c="$cscpu" -v l="$lscpu" 'BEGIN {printf "| CPU listening to 336 Hz (E4 +33 c, the strobe at full speed) | %.2f %% | %.2f %% | %.2f |\n", c, l, c / l}'
  if [ "$server_kind" = pipewire ]; then
    read -r _ grss gcpu gsrv <"$work/listen-gxtuner"
    echo "## GxTuner on the same server, medians"
    awk -v grss="$grss" -v gcpu="$gcpu" -v gsrv="$gsrv" -v ccpu="$ccpu" 'BEGIN {
      printf "| GxTuner: resident memory %.1f MB, CPU %.2f %%, server CPU %.2f %%; Corvale / GxTuner CPU %.2f |\n", grss, gcpu, gsrv, ccpu / gcpu
    }'
  fi

  echo "## Capture path"
  "$build/bin/corvale-audio-figures" capture feed_sink.monitor 20
  echo "## Tones"
  "$build/bin/corvale-audio-figures" midi /usr/share/sounds/sf2/default-GM.sf2
}
export -f inner
CORVALE_BENCH_SOUND_SERVER="$here/../tests/system/sound-server.sh"
export build work CORVALE_BENCH_SOUND_SERVER
bash "$here/../tests/e2e/session.sh" "$work/session" bash -c inner
