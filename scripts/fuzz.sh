#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-asan/ and runs one of them.
#   scripts/fuzz.sh TARGET [SECONDS] [extra libFuzzer options]
# TARGET: document, statefile, statepaint, settings, packet or hl7. SECONDS: 60 unless given.
# The run starts from the committed seeds in fuzz/corpus/TARGET and what
# earlier runs found, and keeps what it finds new in build-asan/corpus/TARGET; a crash, leak, time-out or
# allocation beyond the limits below leaves its input in build-asan/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options]}"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
scripts/deps.sh
scripts/configure-asan.sh
cmake --build build-asan --parallel "$(nproc)" --target "fuzz_$target"
mkdir -p "build-asan/corpus/$target" build-asan/findings
# The seeds join the working corpus (libFuzzer reads a second, read-only
# folder of seeds badly when the first is empty).
cp -n "fuzz/corpus/$target"/* "build-asan/corpus/$target"/
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0}"
# The limits: a string's declared length never allocates more than the bytes
# left in the input, so no single allocation needs more than a few times the
# largest input (256 KiB); 64 MiB is far beyond it, and 1 GiB of resident memory.
exec "build-asan/fuzz/fuzz_$target" "build-asan/corpus/$target" \
  -max_total_time="$seconds" -max_len=262144 -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=10 \
  -artifact_prefix=build-asan/findings/"$target"- -print_final_stats=1 "$@"
