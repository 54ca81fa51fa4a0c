#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (./build-fuzz) and runs each in turn.
#   scripts/fuzz.sh [seconds per target] [target ...]
# Each run starts from the seed corpus in fuzz/corpus/<target> (read-only) and the corpus the
# earlier runs grew in build-fuzz/corpus/<target>. An input that breaks a target is written to
# fuzz/crashes/<target>/: keep it in the repository, the replay test of the target runs it.
# Prints executions, executions per second and coverage per target; exits non-zero when a
# target failed. One core: the targets run one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"
shift || true
BUILD_DIR="${SORVEX_FUZZ_BUILD_DIR:-build-fuzz}"
ALL_TARGETS=(frame receiver identity programs servinfo intelhex ini presetfile workbook_zip workbook_sheet
             records log settings adjustment counters servinfo_window longtest commandfile memcells manual display)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL_TARGETS[@]}")

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSORVEX_FUZZ=ON -DSORVEX_BUILD_TESTS=OFF -DSORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"${SORVEX_FUZZ_JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The window targets start a GUI application: fontconfig's caches are not freed (the reason is in
# the file).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
# Answers are single lines: the receiver hands on at most 96 bytes; sessions and files are longer.
max_len_of() {
  case "$1" in
    frame|identity|programs|servinfo) echo 128 ;;
    receiver) echo 1024 ;;
    records|log|settings|adjustment|counters|servinfo_window|longtest|memcells|manual|display) echo 4096 ;;
    *) echo 16384 ;;
  esac
}
failed=0
printf '%-16s %12s %10s %8s %8s %s\n' target executions exec/s cov ft result
for t in "${TARGETS[@]}"; do
  work="$BUILD_DIR/corpus/$t"
  crashes="fuzz/crashes/$t"
  mkdir -p "$work" "$crashes"
  log="$BUILD_DIR/fuzz-$t.log"
  set +e
  "$BUILD_DIR/fuzz/fuzz_$t" "$work" "fuzz/corpus/$t" -max_total_time="$SECONDS_PER_TARGET" \
    -timeout=20 -rss_limit_mb=3072 -max_len="$(max_len_of "$t")" -print_final_stats=1 \
    -artifact_prefix="$crashes/" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  result=ok
  if [ $rc -ne 0 ]; then
    result="FAILED (see $log; input kept in $crashes)"
    failed=1
  fi
  printf '%-16s %12s %10s %8s %8s %s\n' "$t" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $failed
