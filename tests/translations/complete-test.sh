#!/usr/bin/env bash
# Every message of the source is in every catalogue, translated, and no
# catalogue keeps a message the source no longer has: lupdate run over src/
# as the update_translations target runs it must leave a copy of each
# catalogue byte for byte as it is, and lrelease must find nothing unfinished.
set -uo pipefail
lupdate=${1:?usage: complete-test.sh LUPDATE LRELEASE SOURCE_DIR}
lrelease=${2:?usage: complete-test.sh LUPDATE LRELEASE SOURCE_DIR}
source=${3:?usage: complete-test.sh LUPDATE LRELEASE SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

catalogues=("$source"/translations/cartolo_*.ts)
[ ${#catalogues[@]} -eq 6 ] || { echo "FAIL expected 6 catalogues, found ${#catalogues[@]}"; exit 1; }
failures=0
for ts in "${catalogues[@]}"; do
  name=$(basename "$ts")
  copy=$work/$name
  cp "$ts" "$copy"
  if ! "$lupdate" -no-obsolete -locations none "$source/src" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    echo "FAIL $name: lupdate failed"; cat "$work/lupdate.log"; failures=$((failures + 1)); continue
  fi
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL $name: the source has messages it lacks (type=\"unfinished\" below) or it keeps vanished ones;"
    echo "     run the update_translations target and translate:"
    diff -u "$ts" "$copy" | grep -E '^[-+] ' | head -60
    failures=$((failures + 1)); continue
  fi
  # "Generated N translation(s) (N finished and 0 unfinished)", nothing ignored.
  stats=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -qE '\(([0-9]+) finished and 0 unfinished\)' <<<"$stats" || grep -q 'Ignored' <<<"$stats"; then
    echo "FAIL $name: lrelease says: $(tr '\n' ' ' <<<"$stats")"; failures=$((failures + 1)); continue
  fi
  echo "ok   $name: $(grep -oE '[0-9]+ finished' <<<"$stats")"
done
exit $((failures > 0))
