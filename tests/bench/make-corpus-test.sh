#!/usr/bin/env bash
# Runs bench/make-corpus against folders it must not use and checks that it
# refuses each with exit status 2 and a message naming the folder, before it
# downloads anything (stand-in apt-get and dpkg-deb first on PATH record any
# call), and that it names the tools that are missing. Nothing is downloaded.
set -uo pipefail
script=${1:?usage: make-corpus-test.sh PATH/TO/make-corpus}
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
for tool in apt-get apt-cache dpkg-deb; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work/calls" >"$bin/$tool"
  chmod +x "$bin/$tool"
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CASE STATUS MESSAGE-PATTERN ARGS...: runs the script, checks its
# status, that its standard error matches the pattern, and that no package
# tool was called.
expect() {
  local name=$1 want=$2 pattern=$3 status
  shift 3
  rm -f "$work/calls"
  PATH="$bin:$PATH" bash "$script" "$@" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = "$want" ] || fail "$name: exit status $status, expected $want"
  grep -qE -- "$pattern" "$work/err" || fail "$name: message does not match '$pattern': $(cat "$work/err")"
  [ ! -e "$work/calls" ] || fail "$name: called $(cat "$work/calls")"
}

echo data >"$work/file"
mkdir "$work/used" && echo mine >"$work/used/notes.txt"
# Read-only for root too: /proc takes no new files or folders.
cases=(
  "a file|2|$work/file is not a folder|$work/file"
  "a folder under a file|2|cannot create the folder $work/file/corpus \(Not a directory\)|$work/file/corpus"
  "a new folder under /proc|2|cannot create the folder /proc/cartolo-corpus-test|/proc/cartolo-corpus-test"
  "/proc itself|2|cannot write into the folder /proc\$|/proc"
  "a folder holding other files|2|$work/used holds other files \(notes.txt\)|$work/used"
  "two folders|2|give one folder, not 2|$work/a|$work/b"
  "an unknown option|2|unknown option --fast|--fast"
)
if [ "$(id -u)" != 0 ]; then
  mkdir "$work/locked" && chmod 0555 "$work/locked"
  cases+=("a folder without write permission|2|cannot write into the folder $work/locked\$|$work/locked")
else
  echo "running as root: the folder without write permission is left out (root may write into it)"
fi
for row in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  expect "${fields[@]}"
done
[ "$(cat "$work/used/notes.txt")" = mine ] || fail "the refused folder's file was changed"
[ ! -e "$work/a" ] && [ ! -e "$work/b" ] || fail "a refused run left a folder behind"

# With vips and exiftool missing, it names them and their packages, and
# removes the folder it made for the corpus.
mkdir "$work/path"
ln -s /usr/bin/* "$work/path/"
rm -f "$work/path/vips" "$work/path/vipsheader" "$work/path/exiftool"
ln -sf "$bin"/* "$work/path/"
rm -f "$work/calls"
PATH="$work/path" bash "$script" "$work/new" >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "missing tools: exit status $status, expected 1"
grep -q 'missing tools: vips vipsheader exiftool' "$work/err" || fail "missing tools not named: $(cat "$work/err")"
grep -q 'apt-get install libimage-exiftool-perl libvips-tools$' "$work/err" || fail "packages not named: $(cat "$work/err")"
[ ! -e "$work/new" ] || fail "missing tools: the folder made for the corpus was left behind"
[ ! -e "$work/calls" ] || fail "missing tools: called $(cat "$work/calls")"

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))
