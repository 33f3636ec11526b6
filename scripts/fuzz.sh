#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer) and runs one of them, or all at once.
#   scripts/fuzz.sh TARGET|all [SECONDS] [extra libFuzzer options]
# TARGET: document, statefile, statepaint, settings, packet or hl7; "all" runs the
# six side by side, each with -fork over its share of the machine's cores.
# SECONDS: 60 unless given.
#   KEL_FUZZ_BUILD=asan (the default): AddressSanitizer and
#     UndefinedBehaviorSanitizer, in build-asan/.
#   KEL_FUZZ_BUILD=fast: no sanitizers, in build-fuzz/, several times the
#     inputs a second; its corpus is then replayed under the sanitizers:
#       scripts/fuzz.sh replay TARGET|all
#   KEL_FUZZ_CAMPAIGN=1: sanitizer options that keep a long run's memory flat
#     (no allocation stacks kept, a small quarantine); a finding is then
#     reproduced with the defaults: build-asan/fuzz/fuzz_TARGET FILE
# The run starts from the committed seeds in fuzz/corpus/TARGET and what
# earlier runs found, and keeps what it finds new in BUILD/corpus/TARGET; a
# crash, leak, time-out or allocation beyond the limits below leaves its input
# in BUILD/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(document statefile statepaint settings packet hl7)
target="${1:?usage: scripts/fuzz.sh TARGET|all|replay [SECONDS] [libFuzzer options]}"
replay=0
if [ "$target" = replay ]; then
  replay=1
  target="${2:?usage: scripts/fuzz.sh replay TARGET|all}"
  shift
fi
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
if [ "$target" = all ]; then chosen=("${targets[@]}"); else chosen=("$target"); fi

scripts/deps.sh
build=build-asan
if [ "${KEL_FUZZ_BUILD:-asan}" = fast ] && [ "$replay" = 0 ]; then
  build=build-fuzz
  KEL_FUZZ_SANITIZE=OFF scripts/configure-asan.sh "$build"
else
  scripts/configure-asan.sh
fi
cmake --build "$build" --parallel "$(nproc)" --target "${chosen[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0}"
if [ "${KEL_FUZZ_CAMPAIGN:-0}" = 1 ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16:max_redzone=64}"
fi

if [ "$replay" = 1 ]; then
  # Every input the fast build kept, once each, under the sanitizers.
  for t in "${chosen[@]}"; do
    corpus=build-fuzz/corpus/$t
    [ -d "$corpus" ] || { echo "fuzz: nothing to replay for $t" >&2; continue; }
    mkdir -p build-asan/findings
    "build-asan/fuzz/fuzz_$t" -runs=0 -rss_limit_mb=1024 -timeout=10 \
      -artifact_prefix=build-asan/findings/"$t"- "$corpus"
  done
  exit 0
fi

# The limits: a string's declared length never allocates more than the bytes
# left in the input, so no single allocation needs more than a few times the
# largest input (256 KiB); 64 MiB is far beyond it, and 1 GiB of resident memory.
limits=(-max_len=262144 -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=10)
run() {
  local t=$1; shift
  mkdir -p "$build/corpus/$t" "$build/findings"
  # The seeds join the working corpus (libFuzzer reads a second, read-only
  # folder of seeds badly when the first is empty).
  cp -n "fuzz/corpus/$t"/* "$build/corpus/$t"/
  "$build/fuzz/fuzz_$t" "$build/corpus/$t" -max_total_time="$seconds" "${limits[@]}" \
    -artifact_prefix="$build/findings/$t"- -print_final_stats=1 "$@"
}
if [ "${#chosen[@]}" = 1 ]; then
  run "${chosen[0]}" "$@"
  exit
fi
# All at once: each target a share of the cores, its output in BUILD/fuzz-TARGET.log.
share=$(( $(nproc) / ${#chosen[@]} ))
fork=()
[ "$share" -ge 2 ] && fork=(-fork="$share" -ignore_crashes=1)
pids=()
for t in "${chosen[@]}"; do
  run "$t" "${fork[@]}" "$@" >"$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${chosen[$i]} ended with a finding or a fault: $build/fuzz-${chosen[$i]}.log" >&2
    status=1
  fi
done
for t in "${chosen[@]}"; do
  echo "== $t"; grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" \
    "$build/fuzz-$t.log" || tail -3 "$build/fuzz-$t.log"
done
exit "$status"
