# The include check on a scratch tree: includes down, sideways within a folder
# and of system headers pass; one upward include and a folder missing from the
# table of layers fail, each named with its file.
#   cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<scratch folder> -P upward_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/platform/ticks.h "#include <QString>\n#include \"platform/other.h\"\n")
file(WRITE ${WORK}/src/app/kel.cpp "#include \"app/kel.h\"\n#include \"registerui/patientswnd.h\"\n#include \"platform/ticks.h\"\n")
file(WRITE ${WORK}/src/document/keldoc.cpp "#include \"pages/pta2.h\"\n  #  include \"acquisition/acquisition.h\" // a reading\n")
file(WRITE ${WORK}/src/cli/kel_main.cpp "#include \"app/kel.h\"\n#include \"archive/archive.h\"\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with an upward include")
endif()
string(REGEX REPLACE "[ \n]+" " " out "${out}")
if(NOT out MATCHES "src/document/keldoc.cpp: includes \"acquisition/acquisition.h\", but document may not use acquisition")
  message(FATAL_ERROR "The upward include is not named: ${out}")
endif()
if(out MATCHES "src/(app|cli|platform)/")
  message(FATAL_ERROR "An allowed include was refused: ${out}")
endif()

file(WRITE ${WORK}/src/document/keldoc.cpp "#include \"pages/pta2.h\"\n")
file(WRITE ${WORK}/src/dicom/sender.cpp "#include \"platform/ticks.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE out)
string(REGEX REPLACE "[ \n]+" " " out "${out}")
if(rc EQUAL 0 OR NOT out MATCHES "src/dicom/sender.cpp: its folder dicom is not in the table of layers")
  message(FATAL_ERROR "A folder outside the table of layers passed: ${out}")
endif()

file(REMOVE ${WORK}/src/dicom/sender.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The check refused a tree that keeps its layers: ${out}")
endif()
file(REMOVE_RECURSE ${WORK})
