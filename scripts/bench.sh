#!/usr/bin/env bash
# Builds and runs every benchmark (bench/), one after the other, and prints their figures; at the
# end one table of every benchmark's summary figures with its target and whether it holds.
# bench_ctl (bench/ctl) starts sorvexctl itself as a process: exports ÷ wire time, start to first command.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --target sorvex_bench_all -j"$(nproc)"
out="$(mktemp)"
summary="$(mktemp)"
trap 'rm -f "$out" "$summary"' EXIT
status=0
while IFS= read -r exe; do
  [ -n "$exe" ] || continue
  name="$(basename "$exe")"
  echo "=== $name"
  # the summary lines (summary<TAB>figure<TAB>value<TAB>target<TAB>verdict) go to the table only
  QT_QPA_PLATFORM=offscreen "$exe" >"$out" 2>&1 || status=1
  grep -v $'^summary\t' "$out" || true
  if grep -q $'^summary\t' "$out"; then
    grep $'^summary\t' "$out" | sed "s/^summary\t/$name\t/" >>"$summary"
  else
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "(no figures: the benchmark failed)" "-" "-" "MISSED" >>"$summary"
  fi
done < "$BUILD_DIR/bench/benches.txt"

echo
echo "=== Summary (load average $(cut -d' ' -f1-3 /proc/loadavg))"
awk -F'\t' '
  { rows[NR] = $0; for (i = 1; i <= 5; ++i) if (length($i) > w[i]) w[i] = length($i) }
  END {
    split("benchmark\tfigure\tvalue\ttarget\tholds", h, "\t")
    for (i = 1; i <= 5; ++i) if (length(h[i]) > w[i]) w[i] = length(h[i])
    fmt = "%-" w[1] "s  %-" w[2] "s  %" w[3] "s  %-" w[4] "s  %s\n"
    printf fmt, h[1], h[2], h[3], h[4], h[5]
    for (r = 1; r <= NR; ++r) { split(rows[r], f, "\t"); printf fmt, f[1], f[2], f[3], f[4], f[5] }
  }' "$summary"
exit $status
