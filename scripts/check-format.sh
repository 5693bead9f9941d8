#!/usr/bin/env bash
# Fails, listing the files, where a C++ source is not laid out as .clang-format says.
# Run with --fix to lay them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find src tools tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not laid out as .clang-format says (bash scripts/check-format.sh --fix lays them out):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
