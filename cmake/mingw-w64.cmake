# Cross-building Kel for 64-bit Windows on Debian: Debian's mingw-w64 compilers
# (posix threads, which std::thread and Qt need) and the Qt, SQLite, libpq and
# GoogleTest that scripts/windows/toolchain.sh makes ready. Its folder comes as
# KEL_WINDOWS_TOOLCHAIN (scripts/windows/build.sh passes the one the script prints).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT KEL_WINDOWS_TOOLCHAIN AND DEFINED ENV{KEL_WINDOWS_TOOLCHAIN})
  set(KEL_WINDOWS_TOOLCHAIN "$ENV{KEL_WINDOWS_TOOLCHAIN}")
endif()
if(NOT KEL_WINDOWS_TOOLCHAIN)
  message(FATAL_ERROR "KEL_WINDOWS_TOOLCHAIN: the folder scripts/windows/toolchain.sh prints")
endif()
# try_compile projects see the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KEL_WINDOWS_TOOLCHAIN)
set(ENV{KEL_WINDOWS_TOOLCHAIN} "${KEL_WINDOWS_TOOLCHAIN}")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${KEL_WINDOWS_TOOLCHAIN}/prefix-deps ${KEL_WINDOWS_TOOLCHAIN}/qt6-mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's own moc, rcc, uic, lupdate and lrelease do the host's part.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The tests run under Wine, in the prefix scripts/windows/test.sh prepares,
# and are listed when ctest runs them, not while building.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
