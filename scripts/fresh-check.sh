#!/usr/bin/env bash
# Tries the README's two commands on a fresh Debian 12 machine: a minimal root
# made by debootstrap (kept once per machine and copied afresh for every run),
# a clone of this repository's HEAD inside it, then
#   scripts/test.sh                  the whole test suite
#   scripts/run.sh                   to its first painted window (offscreen)
#   cpack                            the Debian package
#   apt install ./kel_*.deb          and `kel --version` from it.
# Prints one summary line; exits non-zero on any failure. Needs root (or sudo)
# and the network to reach the Debian mirror.
#
#   scripts/fresh-check.sh [--keep]       --keep leaves the root for a look
#
# KEL_FRESH_CACHE names the folder of the cached root (default
# /var/cache/kel-fresh-check); KEL_FRESH_MIRROR the Debian mirror (default:
# this machine's own).
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KEL_FRESH_CACHE,KEL_FRESH_MIRROR "$0" "$@"
fi
keep=0
[ "${1:-}" = "--keep" ] && keep=1

started=$(date +%s)
cache="${KEL_FRESH_CACHE:-/var/cache/kel-fresh-check}"
suite=bookworm
base="$cache/$suite-minbase.tar"
log_dir="$(mktemp -d /tmp/kel-fresh-check.XXXXXX)"
root="$log_dir/root"
step=setup

summary() {
  local status=$1 detail=$2
  local took=$(( $(date +%s) - started ))
  echo "fresh-check: $status on Debian 12 ($suite minbase): $detail ($(( took / 60 )) min $(( took % 60 )) s; logs in $log_dir)"
}

mounted=()
cleanup() {
  local i
  for (( i=${#mounted[@]}-1; i>=0; i-- )); do
    umount -l "${mounted[$i]}" 2>/dev/null || true
  done
  if [ "$keep" -eq 0 ] && [ -d "$root" ]; then
    rm -rf --one-file-system "$root"
  fi
}
fail() {
  summary "FAILED at $step" "$1"
  exit 1
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

mirror() {
  if [ -n "${KEL_FRESH_MIRROR:-}" ]; then
    echo "$KEL_FRESH_MIRROR"; return
  fi
  local uri=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}

# The minimal root, made once per machine: what a new Debian 12 machine has,
# with only git to clone the repository, certificates and sudo.
step="debootstrap"
if [ ! -f "$base" ]; then
  command -v debootstrap >/dev/null || {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >"$log_dir/debootstrap-install.log" 2>&1 \
      || fail "debootstrap is missing and could not be installed"
  }
  mkdir -p "$cache"
  fresh="$cache/$suite.new"
  rm -rf --one-file-system "$fresh"
  debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$fresh" "$(mirror)" \
    >"$log_dir/debootstrap.log" 2>&1 || fail "debootstrap failed"
  tar -C "$fresh" -cf "$base.new" . && mv "$base.new" "$base"
  rm -rf --one-file-system "$fresh"
fi
mkdir -p "$root"
tar -C "$root" -xf "$base" || fail "the cached root cannot be unpacked"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The network as this machine meets it: its name server above, and the
# certificate authorities added locally (a proxy that inspects TLS), without
# which npm cannot reach its registry from the new root.
extra_ca=""
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null 2>&1 || fail "the local certificate authorities cannot be added"
  extra_ca="NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt"
fi
for fs in proc sys dev dev/pts; do
  mount --bind "/$fs" "$root/$fs"
  mounted+=("$root/$fs")
done

# The repository as it is committed (HEAD), not the working tree.
step="clone"
git clone -q --no-local "$repo" "$root/src/kel" >"$log_dir/clone.log" 2>&1 || fail "git clone failed"
git -C "$root/src/kel" checkout -q "$(git -C "$repo" rev-parse HEAD)" || fail "checkout of HEAD failed"

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb $extra_ca /bin/bash -c "cd /src/kel && $1" </dev/null
}

step="scripts/test.sh"
in_root "scripts/test.sh" >"$log_dir/test.log" 2>&1 || fail "$(grep -E 'tests passed|tests failed' "$log_dir/test.log" | tail -1)"
tests=$(grep -E 'tests passed' "$log_dir/test.log" | tail -1 | sed 's/^ *//')

# The run command to its first painted window, on the offscreen platform.
step="scripts/run.sh"
in_root "mkdir -p /tmp/kelwork && (KEL_WORKDIR=/tmp/kelwork QT_QPA_PLATFORM=offscreen KEL_REPORT_FIRST_PAINT=1 \
  KEL_MESSAGES=stderr exec scripts/run.sh > /tmp/run.out 2>&1) & pid=\$!; \
  for i in \$(seq 900); do grep -q '^painted' /tmp/run.out && break; kill -0 \$pid 2>/dev/null || break; sleep 1; done; \
  kill -TERM \$pid 2>/dev/null; wait \$pid; cat /tmp/run.out; grep -q '^painted' /tmp/run.out" \
  >"$log_dir/run.log" 2>&1 || fail "no first window (see run.log)"

step="cpack"
in_root "cd build && cpack" >"$log_dir/cpack.log" 2>&1 || fail "cpack failed"
package=$(cd "$root/src/kel/build" && ls kel_*.deb 2>/dev/null | head -1)
[ -n "$package" ] || fail "cpack made no package"

step="apt install"
in_root "apt-get install -y -q ./build/$package" >"$log_dir/install.log" 2>&1 || fail "the package does not install"
step="kel --version"
version=$(in_root "kel --version" 2>"$log_dir/version.log" | head -1) || fail "kel --version failed"
[ -n "$version" ] || fail "kel --version printed nothing"

summary "passed" "$tests; scripts/run.sh painted its first window; $package installed; kel --version: $version"
