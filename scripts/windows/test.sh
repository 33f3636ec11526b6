#!/usr/bin/env bash
# Builds Kel for Windows (scripts/windows/build.sh) and runs the whole test
# suite under Wine, in the prefix build-windows/wine that the build made (Wine's
# Tahoma and Symbol installed, Arial, Times New Roman and Courier New replaced
# by Liberation's faces). The tests run on the offscreen platform as on Linux;
# those that print through the windows platform get an X server of their own
# (Xvfb), as Wine draws its windows there. Tests of what Windows lacks are
# listed as disabled ("windows-lacks.*", labelled with the reason).
#   scripts/windows/test.sh [CTEST_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/windows/build.sh
export QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr
status=0
# The X server first, then Wine's server and services, which draw there.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c 'source scripts/windows/wine-env.sh; wine_start; rc=0; "$@" || rc=$?; wine_stop; exit $rc' _ \
  ctest --test-dir build-windows --output-on-failure --timeout 300 -j "${KEL_JOBS:-$(nproc)}" "$@" || status=$?
exit $status
