cmake_policy(SET CMP0057 NEW)
# The Windows medium (scripts/windows/medium.sh): the zip holds what a clinic's
# PC needs to run Kel and install it, each under the name and folder Windows
# and Qt look for it by. -DZIP=the zip -DFILES=its list as the build wrote it.
set(required
  kel.exe setup.exe qt.conf
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll Qt6Network.dll Qt6SerialPort.dll Qt6Sql.dll
  platforms/qwindows.dll sqldrivers/qsqlite.dll sqldrivers/qsqlpsql.dll styles/qwindowsvistastyle.dll
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libpq.dll
  translations/kel_fa.qm translations/qtbase_fa.qm
  user-guide.html user-guide.fa.html
  res/user-guide.html res/speech_test.tmp)
if(NOT EXISTS "${ZIP}")
  message(FATAL_ERROR "no medium: ${ZIP} (scripts/windows/build.sh makes it)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${ZIP}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the medium cannot be read: ${ZIP}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(in_zip)
foreach(entry IN LISTS entries)
  # One folder holds everything: Kel-VERSION-win64/...
  if(NOT entry MATCHES "^Kel-[0-9.]+-win64/")
    message(FATAL_ERROR "outside the medium's folder: ${entry}")
  endif()
  string(REGEX REPLACE "^Kel-[0-9.]+-win64/" "" file "${entry}")
  if(file AND NOT file MATCHES "/$")
    list(APPEND in_zip "${file}")
  endif()
endforeach()
set(missing)
foreach(file IN LISTS required)
  if(NOT file IN_LIST in_zip)
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the medium lacks: ${missing}")
endif()
# The list the build wrote is what the zip holds.
file(STRINGS "${FILES}" listed)
list(SORT in_zip)
list(SORT listed)
if(NOT in_zip STREQUAL listed)
  message(FATAL_ERROR "the medium's list differs from the zip:\n${listed}\n---\n${in_zip}")
endif()
list(LENGTH in_zip count)
message(STATUS "the medium holds ${count} files, every required one among them")
