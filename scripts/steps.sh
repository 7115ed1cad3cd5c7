# Shared by ./run and ./test: each step says what failed instead of ending silently.
# step NAME COMMAND...: runs COMMAND; on failure prints which step failed and exits with its status.
step() {
  local name=$1
  shift
  "$@"
  local status=$?
  if [ $status -ne 0 ]; then
    echo "${0##*/}: step '$name' failed (status $status): $*" >&2
    exit $status
  fi
}
