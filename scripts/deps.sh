#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kel need,
# and only those that are missing. Runs as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
  # The Persian interface: lupdate and lrelease with their CMake functions,
  # Qt's own Persian catalogue, fontconfig's library (Kel asks it for the
  # Persian face) and that face, drawn for screens.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libfontconfig-dev fonts-noto-ui-core
  # The patients' register: Qt's SQLite and PostgreSQL drivers, and the
  # PostgreSQL 15 server the register's tests start a throwaway copy of.
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  # The status bar asks the X server for the keyboard's lock indicators.
  libx11-dev
  libgtest-dev libgmock-dev
  # Faces the pages and forms ask for: Arial, Times New Roman and Courier New
  # (Liberation), Tahoma (wine's), and DejaVu Sans for the audiogram symbols.
  fonts-liberation2 fonts-wine fonts-dejavu-core fontconfig
  # Looking at what the program draws and prints; driving and capturing its
  # window for the screenshots.
  xvfb xauth poppler-utils imagemagick xdotool
  # The Debian package: dpkg-shlibdeps finds its library dependencies (cpack
  # asks `file` which files are programs), lintian checks it against Debian's
  # rules, and the desktop's tools check and register its entry and document
  # type.
  dpkg-dev file lintian desktop-file-utils shared-mime-info libglib2.0-bin
  # The hospital link's tests read Kel's HL7 messages back with an HL7 reader of
  # its own (Debian's python3, not another on PATH).
  python3-hl7
  # Its TLS test makes the receiver's certificates with openssl.
  openssl
  # A window manager for the guide's pictures of a maximised window.
  openbox
  # The sanitizer build and the fuzz targets: clang with its sanitizer and
  # libFuzzer runtimes.
  clang libclang-rt-14-dev
)

# The FHIR export's tests run an npm package (scripts/fhir-validator.sh).
# Debian's Node.js and npm only where no npm is installed: one from another
# source conflicts with Debian's package.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "deps: run as root or install sudo" >&2; exit 1; }
  as_root=(sudo)
fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
