#!/usr/bin/env bash
# Builds Kel and prints the six one-page forms of one patient's examination
# into docs/forms/*.pdf, with a 100 dpi PNG of each page beside it. In a fresh
# temporary working folder, kel-formsdemo reads the five tests from the
# simulated instrument (KEL_LINK=sim, as "Connect and Read USB device" does),
# writes filled case history, otoscopy and tuning-fork pages, a Persian report
# text, the clinic's settings and logo, and saves the examination as
# patient.kel; the otoscopy pictures come from build/pictures when that folder
# exists (without it the forms print without pictures). Each form is then
# chosen as Option > Print does and printed by the program's own command line:
#     kel /pt patient.kel docs/forms/NAME.pdf
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
scripts/build.sh

root="$(pwd)"
out="$root/docs/forms"
mkdir -p "$out"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT
# The same PDF bytes on every run with the same Qt and fonts; the program's
# settings (its recent-file list) stay in the temporary folder too.
export QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr KEL_LINK=sim
export XDG_CONFIG_HOME="$workdir/config" XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
created="$(date -u -d "@${SOURCE_DATE_EPOCH:-1767225600}" +%Y%m%d%H%M%S)"

pictures=()
[ -d "$root/build/pictures" ] && pictures=("$root/build/pictures")
"$root/build/tools/formsdemo/kel-formsdemo" "$workdir" "${pictures[@]}"

forms=(1:evaluation-large 2:evaluation-small 3:lesion-large 4:lesion-small 5:report-large 6:report-small)
for entry in "${forms[@]}"; do
  number="${entry%%:*}"
  name="${entry#*:}"
  # Option > Print: the form number as one little-endian 32-bit integer.
  printf "\\x0${number}\\x00\\x00\\x00" >"$workdir/printstatus.tmp"
  (cd "$workdir" && "$root/build/src/cli/kel" /pt patient.kel "$out/$name.pdf") 2>"$workdir/kel.log" || {
    cat "$workdir/kel.log" >&2
    echo "forms: printing $name failed" >&2
    exit 1
  }
  if grep '^Kel: ' "$workdir/kel.log" >&2; then
    echo "forms: the program had something to say about $name" >&2
    exit 1
  fi
  # The writer stamps the time of writing: the same stamp, the same length, every run.
  LC_ALL=C sed -i "s|/CreationDate (D:[0-9]\{14\}|/CreationDate (D:$created|" "$out/$name.pdf"
  pages="$(pdfinfo "$out/$name.pdf" | sed -n 's/^Pages: *//p')"
  [ "$pages" = 1 ] || { echo "forms: $name.pdf has $pages pages" >&2; exit 1; }
  pdftoppm -r 100 -png -singlefile "$out/$name.pdf" "$out/$name"
done
echo "forms: wrote docs/forms/{evaluation,lesion,report}-{large,small}.pdf and .png"
