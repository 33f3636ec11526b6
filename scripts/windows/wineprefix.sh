#!/usr/bin/env bash
# Makes a Wine prefix for running Kel's Windows programs and tests, when it is
# not there yet: a 64-bit Windows with Wine's Tahoma and Symbol installed as the
# system's own faces and Arial, Times New Roman and Courier New replaced by
# Liberation's faces of the same metrics (Debian's fonts-liberation2, which
# Wine finds through the host's fontconfig).
#   scripts/windows/wineprefix.sh PREFIX
set -euo pipefail
prefix=${1:?usage: wineprefix.sh PREFIX}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
[ -f "$prefix/.kel-ready" ] && exit 0
export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko installer dialogs: Kel needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/symbol.ttf "$fonts/"
reg=$(mktemp)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]
"Tahoma (TrueType)"="tahoma.ttf"
"Tahoma Bold (TrueType)"="tahomabd.ttf"
"Symbol (TrueType)"="symbol.ttf"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"MS Shell Dlg"="Tahoma"
"MS Shell Dlg 2"="Tahoma"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
wine regedit "$reg" >/dev/null 2>&1
rm -f "$reg"
wineserver -w
touch "$prefix/.kel-ready"
