#!/usr/bin/env bash
# Builds Kel and runs every benchmark program (build/bench/bench_*), one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" KEL_MESSAGES=stderr
status=0
for program in build/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  case "$(basename "$program")" in
    bench_minimal_qt | bench_minimal_print) continue ;; # the yardsticks of the start-up and print benchmarks
  esac
  echo "== $(basename "$program")"
  "$program" || status=1
done
exit $status
