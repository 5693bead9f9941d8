#!/usr/bin/env bash
# Every text the program shows has its translation in every language: lupdate brings a copy of
# each .ts file up to date with the sources, and no message of the copy may be unfinished.
#   complete.sh LUPDATE SOURCES-LIST TRANSLATIONS-DIR
set -euo pipefail
lupdate=$1 sources=$2 dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$dir"/corvale_*.ts "$work"/
failed=0
for ts in "$work"/corvale_*.ts; do
  "$lupdate" -silent -no-obsolete -locations none "@$sources" -ts "$ts"
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  total=$(grep -c '<message' "$ts" || true)
  echo "$(basename "$ts"): $total messages, $unfinished unfinished"
  if [ "$unfinished" != 0 ] || [ "$total" = 0 ]; then
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^/  untranslated: /' || true
    failed=1
  fi
done
exit $failed
