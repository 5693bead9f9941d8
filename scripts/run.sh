#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is needed, builds, and starts Corvale.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/corvale "$@"
