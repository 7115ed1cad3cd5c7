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

# The clang build of the fuzz targets (libFuzzer), in build/fuzz: ./test runs
# each briefly, scripts/fuzz runs one longer.
build_fuzz_targets() {
  step "configuring the fuzz build" cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCARTOLO_FUZZING=ON -DBUILD_TESTING=ON -DCARTOLO_BENCHMARKS=OFF >/dev/null
  step "building the fuzz targets" cmake --build build/fuzz --target fuzz_targets >&2
}
