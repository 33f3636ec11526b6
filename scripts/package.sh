#!/usr/bin/env bash
# Builds the Debian package from only what it holds (no tests, benchmarks or
# demo programs) in build-package/, checks it with lintian, and prints its
# path. Its maintainer and homepage are the project's (KEL_MAINTAINER in
# CMakeLists.txt); KEL_PACKAGE_MAINTAINER="Name <address>" names another.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;ccache")
fi
maintainer=()
[ -n "${KEL_PACKAGE_MAINTAINER:-}" ] && maintainer=("-DKEL_PACKAGE_MAINTAINER=$KEL_PACKAGE_MAINTAINER")
# Debian's hardening flags, as its own package builds use them.
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DKEL_DEVELOPER_TOOLS=OFF "${launcher[@]}" "${maintainer[@]}" >/dev/null
cmake --build build-package --target package --parallel "$(nproc)" >/dev/null
package=$(ls build-package/kel_*.deb)
# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --tag-display-limit 0 "$package" >&2
echo "$package"
