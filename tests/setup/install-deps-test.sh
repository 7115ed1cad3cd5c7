#!/usr/bin/env bash
# Runs scripts/install-deps against stand-in dpkg-query, apt-get, sudo and id
# first on PATH, and checks what it asks apt for, its status and its message.
# Nothing real is installed or removed.
set -uo pipefail
script=${1:?usage: install-deps-test.sh PATH/TO/install-deps}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"

# dpkg-query -W -f=FORMAT PKG...: every package not named in $MISSING is
# installed; $HALF lists packages dpkg knows but that are not installed.
# Like the real one it exits 1 when it does not know a package.
cat >"$bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
shift 2
status=0
for p in "$@"; do
  if [[ " $HALF " == *" $p "* ]]; then echo "$p not-installed"
  elif [[ " $MISSING " == *" $p "* ]]; then echo "dpkg-query: no packages found matching $p" >&2; status=1
  else echo "$p installed"; fi
done
exit $status
STUB
cat >"$bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$LOG"
case "$1" in
  update) [ -z "${FAIL_UPDATE:-}" ] || { echo "E: cannot reach the mirror" >&2; exit 100; } ;;
  install) [ -z "${FAIL_INSTALL:-}" ] || { echo "E: Unable to locate package" >&2; exit 100; } ;;
esac
exit 0
STUB
cat >"$bin/sudo" <<'STUB'
#!/usr/bin/env bash
echo "sudo $*" >>"$LOG"
exec "$@"
STUB
# locale -a lists C, POSIX and $LOCALES_PRESENT; localedef logs what it would make.
cat >"$bin/locale" <<'STUB'
#!/usr/bin/env bash
[ "$1" = -a ] && printf '%s\n' C C.utf8 POSIX $LOCALES_PRESENT
STUB
cat >"$bin/localedef" <<'STUB'
#!/usr/bin/env bash
echo "localedef $*" >>"$LOG"
[ -z "${FAIL_LOCALEDEF:-}" ] || { echo "localedef: cannot write the archive" >&2; exit 4; }
STUB
cat >"$bin/id" <<'STUB'
#!/usr/bin/env bash
[ "$1" = -u ] && { echo "${FAKE_UID:-0}"; exit 0; }
exec /usr/bin/id "$@"
STUB
chmod +x "$bin"/*

all=$(sed -n '/^PACKAGES=(/,/^)/p' "$script" | grep -v -e '^PACKAGES=(' -e '^)' | sed 's/#.*//' | xargs)
[ -n "$all" ] || { echo "could not read the package list of $script" >&2; exit 1; }

failures=0
# check NAME EXPECTED_STATUS EXPECTED_APT_LOG EXPECTED_STDERR_TEXT (empty: nothing on stderr)
check() {
  local name=$1 want_status=$2 want_log=$3 want_err=$4 status
  : >"$work/log"
  LOG=$work/log PATH="$bin:/usr/bin:/bin" "$script" >"$work/out" 2>"$work/err"
  status=$?
  local log
  log=$(cat "$work/log")
  local err_ok=1
  if [ -z "$want_err" ]; then [ ! -s "$work/err" ] || err_ok=0
  else grep -qF -- "$want_err" "$work/err" || err_ok=0; fi
  if [ "$status" -ne "$want_status" ] || [ "$log" != "$want_log" ] || [ $err_ok -eq 0 ]; then
    echo "FAIL $name: status $status (want $want_status)"
    echo "  apt log:  $(tr '\n' '|' <"$work/log")"
    echo "  want log: $(tr '\n' '|' <<<"$want_log")"
    echo "  stderr:   $(tr '\n' '|' <"$work/err") (want "$want_err")"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

install_log() { printf 'apt-get update -qq\napt-get install -y -qq --no-install-recommends %s' "$*"; }
sudo_log() { printf 'sudo apt-get update -qq\napt-get update -qq\nsudo apt-get install -y -qq --no-install-recommends %s\napt-get install -y -qq --no-install-recommends %s' "$*" "$*"; }

export FAKE_UID=0 HALF= FAIL_UPDATE= FAIL_INSTALL= FAIL_LOCALEDEF= LOCALES_PRESENT="de_DE.utf8 en_US.utf8"
MISSING=$all check "nothing installed" 0 "$(install_log $all)" "installing $all"
MISSING="qpdf cmake" HALF="xvfb" check "some missing, one half-removed" 0 "$(install_log cmake qpdf xvfb)" "installing cmake qpdf xvfb"
MISSING= check "all present" 0 "" ""
MISSING="qpdf" FAIL_INSTALL=1 check "apt-get install fails" 1 "$(install_log qpdf)" "step 'apt-get install' failed for: qpdf"
MISSING="qpdf" FAIL_UPDATE=1 check "apt-get update fails" 1 "apt-get update -qq" "step 'apt-get update' failed (needed for: qpdf)"
MISSING="qpdf" FAKE_UID=1000 check "not root: through sudo" 0 "$(sudo_log qpdf)" "installing qpdf"
MISSING= LOCALES_PRESENT="en_US.utf8" check "a locale missing" 0 "localedef -i de_DE -f UTF-8 de_DE.UTF-8" \
  "making the locale de_DE.UTF-8"
MISSING= LOCALES_PRESENT= FAKE_UID=1000 check "locales through sudo" 0 \
  "$(printf 'sudo localedef -i %s -f UTF-8 %s\nlocaledef -i %s -f UTF-8 %s\n' de_DE de_DE.UTF-8 de_DE de_DE.UTF-8 en_US en_US.UTF-8 en_US en_US.UTF-8)" \
  "making the locale en_US.UTF-8"
MISSING="qpdf" LOCALES_PRESENT= FAIL_LOCALEDEF=1 check "localedef fails" 1 \
  "$(install_log qpdf)"$'\n'"localedef -i de_DE -f UTF-8 de_DE.UTF-8" "step 'localedef' failed for: de_DE.UTF-8"
# Not root and no sudo: a PATH without the stand-in sudo.
rm "$bin/sudo"
if command -v sudo >/dev/null 2>&1; then
  echo "skip not root without sudo: a real sudo is on PATH"
else
  MISSING="qpdf" FAKE_UID=1000 check "not root, no sudo" 1 "" "not root and sudo not found; install as root: apt-get install qpdf"
fi

exit $((failures > 0))
