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
toolchain=$(scripts/windows/toolchain.sh)
export WINEPREFIX=$(pwd)/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$toolchain/qt6-mingw/bin;$toolchain/prefix-deps/lib;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr
# One Wine server for the whole run, ended with it.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build-windows --output-on-failure --timeout 300 -j "${KEL_JOBS:-$(nproc)}" "$@" || status=$?
exit $status
