# Builds the Debian package into a fresh folder and checks what it installs and depends on.
# Arguments: CPACK (the cpack program), CONFIG (CPackConfig.cmake), WORK (a scratch folder),
# PICTURES (1 when the build makes the otoscopy pictures), KEL (the program, for its --help),
# MANPAGE (kel.1 as the build configured it).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cpack failed")
endif()
file(GLOB package ${WORK}/kel_*.deb)
if(NOT package)
  message(FATAL_ERROR "no package in ${WORK}")
endif()

execute_process(COMMAND dpkg-deb -c ${package} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
set(expected
  ./usr/bin/kel
  ./usr/bin/kel-desktop
  ./usr/share/applications/kel.desktop
  ./usr/share/mime/packages/kel.xml
  ./usr/share/icons/hicolor/256x256/apps/kel.png
  ./usr/lib/udev/rules.d/60-kel-zr70.rules
  ./usr/share/kel/speech_test.tmp
  ./usr/share/kel/guide/user-guide.html
  ./usr/share/kel/guide/user-guide.fa.html
  ./usr/share/doc/kel/copyright
  ./usr/share/doc/kel/changelog.gz
  ./usr/share/man/man1/kel.1.gz
  ./usr/share/man/man1/kel-desktop.1.gz)
if(PICTURES)
  list(APPEND expected ./usr/share/kel/0right.bmp ./usr/share/kel/1Right.bmp ./usr/share/kel/17left.bmp)
endif()
foreach(file IN LISTS expected)
  string(FIND "${listing}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
  endif()
endforeach()
if(NOT listing MATCHES "-rwxr-xr-x [^\n]* ./usr/bin/kel-desktop\n")
  message(FATAL_ERROR "kel-desktop is not executable:\n${listing}")
endif()

execute_process(COMMAND dpkg-deb -f ${package} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(dependency qt6-qpa-plugins fonts-liberation2 fonts-wine fonts-dejavu-core libqt6widgets6 libqt6serialport6
                   libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n fonts-noto-ui-core libfontconfig1)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${package} Maintainer OUTPUT_VARIABLE maintainer COMMAND_ERROR_IS_FATAL ANY)
if(NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>\n$" OR maintainer MATCHES "@(invalid|localhost)>")
  message(FATAL_ERROR "the package's maintainer is not a real one: ${maintainer}")
endif()
execute_process(COMMAND dpkg-deb -f ${package} Homepage OUTPUT_VARIABLE homepage COMMAND_ERROR_IS_FATAL ANY)
if(NOT homepage MATCHES "^https://[^ ]+\n$")
  message(FATAL_ERROR "the package names no homepage: ${homepage}")
endif()

# Debian's own checker: an error fails the test (warnings are shown by scripts/package.sh).
find_program(lintian lintian REQUIRED)
execute_process(COMMAND ${lintian} --fail-on error --tag-display-limit 0 ${package}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "lintian finds errors in the package:\n${said}")
endif()

# The manual page names every switch and every environment variable the program's --help names.
execute_process(COMMAND ${KEL} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
file(READ ${MANPAGE} manual)
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX MATCHALL "\n  ([-/][-a-z]+|KEL_[A-Z_]+)" named "${help}")
if(NOT named)
  message(FATAL_ERROR "no switch found in kel --help:\n${help}")
endif()
foreach(entry IN LISTS named)
  string(STRIP "${entry}" entry)
  string(FIND "${manual}" "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page kel(1) does not name ${entry}, which kel --help names")
  endif()
endforeach()

# The desktop entry and the document type as the desktop's own tools read them.
execute_process(COMMAND dpkg-deb -x ${package} ${WORK}/root COMMAND_ERROR_IS_FATAL ANY)
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${WORK}/root/usr/share/applications/kel.desktop
                  RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(invalid)
    message(FATAL_ERROR "desktop-file-validate: ${said}")
  endif()
endif()
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND ${update_mime} ${WORK}/root/usr/share/mime
                  OUTPUT_QUIET ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${WORK}/root/usr/share/mime/globs2 globs)
  if(NOT globs MATCHES ":application/x-kel:\\*\\.kel")
    message(FATAL_ERROR "*.kel is not application/x-kel: ${globs}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
