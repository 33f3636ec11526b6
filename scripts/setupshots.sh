#!/usr/bin/env bash
# Builds Kel and draws setup's four windows into docs/setup/: splash.png,
# welcome.png, group.png and copying.png (midway through the copy), as a
# user whose home is /home/clinic meets them. Nothing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
QT_QPA_PLATFORM=offscreen build/tools/setupshots/kel-setupshots docs/setup
