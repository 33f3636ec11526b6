#!/usr/bin/env bash
# Makes the Windows tool chain ready and prints the folder that holds it:
# Debian's mingw-w64 compilers (posix threads) and Wine, then Qt 6.4.2 for
# 64-bit Windows with SQLite, libpq and GoogleTest, kept in a cache folder
# outside the checkout and made again only when its recipe (build-qt.sh)
# changes. A ready copy made by the same recipe in ../shared/toolchains (beside
# the checkout) is unpacked when its checksums are the ones below; otherwise Qt
# is cross-built from Debian's source packages (about 9 minutes at 6 jobs).
#   scripts/windows/toolchain.sh          # prints the tool chain's folder
# KEL_WINDOWS_CACHE chooses the cache (default /var/cache/kel-windows when it
# may be written, else $XDG_CACHE_HOME/kel-windows).
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$(pwd)
here=$top/scripts/windows

# The ready copy's files and their SHA-256, as the recipe below made them.
qt_archive=qt6.4.2-mingw-w64-x86_64.tar.xz
qt_sha=d0fdaf8354f9b9c1c600ac4043bce2dfb178979e40ccfd55fdc1d67fb0cdf016
deps_archive=mingw-w64-deps-sqlite-libpq-gtest.tar.xz
deps_sha=6c8e73d655905205b40a3c7ed673a39484aa8e5d76a3f4dd1b4dbafd58efced2
shared=$top/../shared/toolchains

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-tools mingw-w64-x86-64-dev wine wine64 fonts-wine xz-utils bc zip unzip)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  echo "toolchain: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q >&2
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

cache_root() {
  if [ -n "${KEL_WINDOWS_CACHE:-}" ]; then echo "$KEL_WINDOWS_CACHE"; return; fi
  if mkdir -p /var/cache/kel-windows 2>/dev/null && [ -w /var/cache/kel-windows ]; then
    echo /var/cache/kel-windows
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/kel-windows"
  fi
}

# Debian's source packages need a deb-src entry beside the deb one.
enable_sources() {
  local list=/etc/apt/sources.list.d/debian.sources
  grep -q '^Types:.*deb-src' "$list" 2>/dev/null && return 0
  [ -f "$list" ] || { echo "toolchain: no $list to add deb-src to" >&2; return 1; }
  sed -i 's/^Types: deb$/Types: deb deb-src/' "$list"
  apt-get update -q >&2
}

unpack_shared() { # unpack_shared INTO: true when the ready copy matched and was unpacked
  local into=$1
  [ -f "$shared/$qt_archive" ] && [ -f "$shared/$deps_archive" ] || return 1
  echo "$qt_sha  $shared/$qt_archive" | sha256sum -c --quiet - >&2 || return 1
  echo "$deps_sha  $shared/$deps_archive" | sha256sum -c --quiet - >&2 || return 1
  # Made by the same recipe: its commands (comments aside) are ours.
  [ "$(recipe_key "$shared/recipe-build-qt-mingw.sh")" = "$recipe_sha" ] || return 1
  echo "toolchain: unpacking the ready copy from $shared" >&2
  tar -C "$into" -xJf "$shared/$qt_archive"
  tar -C "$into" -xJf "$shared/$deps_archive"
}

build_from_sources() { # build_from_sources INTO
  local into=$1 work
  enable_sources
  work=$(mktemp -d "${TMPDIR:-/tmp}/kel-qt-mingw.XXXXXX")
  echo "toolchain: building Qt for Windows from Debian's sources in $work" >&2
  (cd "$work" && W=$work J=${J:-$(nproc)} bash "$here/build-qt.sh" \
    packages sources sqlite qtbase_configure qtbase_build qtbase_install qtserialport gtest libpq qpsql) >&2
  cat "$work/times.log" >&2
  mv "$work/qt6-mingw" "$work/prefix-deps" "$into/"
  cp "$work/times.log" "$into/"
  rm -rf "$work"
}

recipe_key() { grep -v '^[[:space:]]*#' "$1" | sha256sum | cut -d' ' -f1; }

install_packages
recipe_sha=$(recipe_key "$here/build-qt.sh")
root=$(cache_root)
dir=$root/${recipe_sha:0:16}
if [ ! -f "$dir/ready" ]; then
  mkdir -p "$root"
  rm -rf "$dir.partial"; mkdir -p "$dir.partial"
  start=$(date +%s)
  unpack_shared "$dir.partial" || build_from_sources "$dir.partial"
  echo "toolchain: ready in $(( $(date +%s) - start )) s" >&2
  touch "$dir.partial/ready"
  rm -rf "$dir"; mv "$dir.partial" "$dir"
fi
echo "$dir"
