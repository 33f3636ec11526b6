# Sourced by build.sh and test.sh: the tool chain, the Wine prefix of the
# build (build-windows/wine) and the folders Wine finds the Qt and mingw
# libraries in, then one persistent Wine server for the run with Wine's own
# services started apart, so that they hold none of a program's pipes (a
# program run for its output would otherwise seem never to end).
toolchain=$(scripts/windows/toolchain.sh)
export WINEPREFIX=$(pwd)/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$toolchain/qt6-mingw/bin;$toolchain/prefix-deps/lib;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
scripts/windows/wineprefix.sh "$WINEPREFIX"
wine_start() {
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
wine_stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
}
