#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, builds, and starts Corvale.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
tone=$(mktemp --suffix=.wav)
trap 'rm -f "$tone"' EXIT
python3 - "$tone" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<h", round(8000 * math.sin(2 * math.pi * 329.63 * i / 44100)))
                           for i in range(44100)))
PY
build/bin/corvale-analyze "$tone"
