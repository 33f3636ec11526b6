#!/usr/bin/env bash
# Lays out the Windows installation medium from build-windows/ and packs it as
# build-windows/Kel-VERSION-win64.zip, listing its files in
# build-windows/Kel-VERSION-win64.files (the suite's windows.medium test checks
# that list). Beside kel.exe and setup.exe: the Qt libraries and the plugins in
# the folders Qt looks for them in (platforms/, sqldrivers/, imageformats/,
# styles/), a qt.conf that makes the program's folder Qt's prefix (so Qt's
# Persian catalogue is found in translations/), the mingw runtime, libpq, the
# Persian catalogues, the user guide and the setup's "res" folder.
#   scripts/windows/medium.sh TOOLCHAIN_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
toolchain=${1:?usage: medium.sh TOOLCHAIN_FOLDER}
build=$(pwd)/build-windows
qt=$toolchain/qt6-mingw
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Kel-$version-win64
stage=$build/zip/$name
rm -rf "$build/zip"
mkdir -p "$stage"/{platforms,sqldrivers,imageformats,styles,translations}
strip=x86_64-w64-mingw32-strip
for program in src/cli/kel.exe src/setup/setup.exe; do
  $strip -o "$stage/$(basename "$program")" "$build/$program"
done
for lib in Core Gui Widgets PrintSupport Network SerialPort Sql; do
  cp "$qt/bin/Qt6$lib.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/sqldrivers/qsqlite.dll" "$qt/plugins/sqldrivers/qsqlpsql.dll" "$stage/sqldrivers/"
cp "$qt"/plugins/imageformats/*.dll "$stage/imageformats/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$toolchain/prefix-deps/lib/libpq.dll" "$stage/"
printf '[Paths]\nPrefix=.\n' >"$stage/qt.conf"
cp "$build/translations/kel_fa.qm" /usr/share/qt6/translations/qtbase_fa.qm "$stage/translations/"
cp "$build/docs/user-guide.html" "$build/docs/user-guide.fa.html" "$stage/"
if [ -d "$build/medium/res" ]; then
  cp -r "$build/medium/res" "$stage/res"
fi
rm -f "$build/$name.zip"
(cd "$build/zip" && zip -qr9X "$build/$name.zip" "$name")
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$build/$name.files"
echo "medium: $build/$name.zip ($(wc -l <"$build/$name.files") files)"
