#!/usr/bin/env bash
# Builds Kel and paints the five test pages with a sample examination into
# docs/pages/*.png: 96 dpi pictures the size of the pages' windows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build/tools/pagedemo/kel-pagedemo docs/pages
echo "pagedemo: wrote docs/pages/pta.png, speech.png, tonedecay.png, sisi.png, ablb-right.png and ablb-left.png"
