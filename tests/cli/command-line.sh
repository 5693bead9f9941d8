#!/usr/bin/env bash
# corvale's command line, with no display at all: each option answers (or is refused) before
# anything needs one. Usage: command-line.sh PATH/TO/corvale
set -uo pipefail
program=${1:?usage: command-line.sh PATH/TO/corvale}
failures=0

# case: name | arguments | exit status | text expected (in standard output, or standard error for 2)
while IFS='|' read -r name args status expected; do
  [ -z "$name" ] && continue
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args 2>/tmp/corvale-cli.$$)
  got=$?
  err=$(cat /tmp/corvale-cli.$$)
  text=$out
  [ "$status" = 2 ] && text=$err
  if [ "$got" != "$status" ] || [[ "$text" != *"$expected"* ]]; then
    echo "FAIL $name: exit $got (wanted $status); output: $out; errors: $err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done <<'CASES'
help|--help|0|Usage:
short help|-h|0|--help-all
help with the toolkit's options|--help-all|0|--qmljsdebugger
version|--version|0|corvale 
unknown long option|--bogus|2|unknown option 'bogus'
unknown short option|-x|2|Usage:
unknown option after a toolkit one|-style fusion --tune|2|unknown option 'tune'
CASES
rm -f /tmp/corvale-cli.$$
exit $((failures > 0))
