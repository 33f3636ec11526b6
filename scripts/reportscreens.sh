#!/usr/bin/env bash
# Builds Kel and makes the user guide's pictures of the clinical report and the help window:
#   docs/screens/clinical-report.png      the first two pages of the clinical report (English, 60 dpi)
#   docs/screens/clinical-report-fa.png   the same in Persian
#   docs/screens/help-window.png          F1: the user guide in Kel's help window, under a small window
#                                         manager (openbox) on a virtual X display (Xvfb)
# The examination is kel-formsdemo's (the simulated instrument's tests, filled clinical pages).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-x" ]; then
  scripts/deps.sh
  scripts/build.sh kel kel-formsdemo otoscopy_pictures kel-guide
  root="$(pwd)"
  out="$root/docs/screens"
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  export QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr KEL_REGISTER=off XDG_CONFIG_HOME="$scratch/config"
  "$root/build/tools/formsdemo/kel-formsdemo" "$scratch" "$root/build/pictures" >/dev/null
  for lang in en fa; do
    locale=C.UTF-8 suffix=""
    [ "$lang" = fa ] && locale=fa_IR.UTF-8 suffix="-fa"
    (cd "$scratch" && LC_ALL="$locale" "$root/build/src/cli/kel" --clinical-report patient.kel "report-$lang.pdf")
    pdftoppm -r 60 -f 1 -l 2 -png "$scratch/report-$lang.pdf" "$scratch/page-$lang"
    convert "$scratch/page-$lang-1.png" "$scratch/page-$lang-2.png" -bordercolor grey60 -border 1 +append \
      "$out/clinical-report$suffix.png"
  done
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1280x900x24" "$0" --inside-x
  echo "reportscreens: wrote docs/screens/clinical-report.png, clinical-report-fa.png and help-window.png"
  exit 0
fi

root="$(pwd)"
run="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
mkdir -p "$run/work" "$run/config"
(cd "$run/work" && exec env XDG_CONFIG_HOME="$run/config" KEL_LINK=sim KEL_REGISTER=off "$root/build/src/cli/kel") \
  >"$run/kel.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name ' - Kel$' >/dev/null
sleep 1.5
xdotool key F1
xdotool search --sync --onlyvisible --name '^Kel Help$' >/dev/null
sleep 1.5
help="$(xdotool search --onlyvisible --name '^Kel Help$' | head -1)"
# The contents' "Printing" entry, then a search for the clinical report.
xdotool windowactivate --sync "$help"
xdotool key ctrl+f
xdotool type --delay 20 'Clinical Report'
xdotool key Return
sleep 1
import -window "$help" "$root/docs/screens/help-window.png"
