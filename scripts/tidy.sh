#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) over the C++ sources changed since the last release, the
# commit that last changed the version in CMakeLists.txt, or since BASE; any finding fails.
#   tidy.sh BUILD_DIR [BASE]     BUILD_DIR holds compile_commands.json
#   tidy.sh BUILD_DIR --all      every source
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
base=${2:-}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy.sh: no $build/compile_commands.json; configure the build first" >&2
  exit 2
fi
if [ "$base" = --all ]; then
  mapfile -t files < <(git ls-files '*.cpp')
else
  if [ -z "$base" ]; then
    base=$(git log -1 --format=%H -G '^project\(Corvale VERSION' -- CMakeLists.txt 2>/dev/null || true)
  fi
  if [ -z "$base" ]; then
    echo "tidy.sh: no release commit in this clone's history; nothing to compare with"
    exit 0
  fi
  # Committed since the release and changed in the working tree alike.
  mapfile -t files < <({ git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp'; git ls-files --others --exclude-standard -- '*.cpp'; } | sort -u)
fi
# Only what the build compiles (a file of a target that is not configured has no command).
compiled=()
for f in "${files[@]}"; do
  if grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json"; then
    compiled+=("$f")
  fi
done
if [ ${#compiled[@]} -eq 0 ]; then
  echo "tidy.sh: no changed source to check"
  exit 0
fi
echo "tidy.sh: checking ${#compiled[@]} sources"
printf '%s\n' "${compiled[@]}" |
  xargs -P "$(nproc)" -I{} clang-tidy -p "$build" --quiet --warnings-as-errors='*' {} 2>/dev/null
