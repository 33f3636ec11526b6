#!/usr/bin/env bash
# Builds Kel and writes the drawing check page: docs/griddemo.png (96 dpi)
# and docs/griddemo.pdf (600 dpi, A4 landscape, half-inch margins). A fixed
# hash seed and document date make both files the same on every run with the
# same Qt and fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p docs
export QT_HASH_SEED=0 SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1767225600}"
build/tools/griddemo/kel-griddemo docs/griddemo.png docs/griddemo.pdf
echo "griddemo: wrote docs/griddemo.png and docs/griddemo.pdf"
