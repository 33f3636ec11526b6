# Refuses an upward include: every #include "folder/header.h" of a source under
# SOURCE_DIR/src must name its own folder or one its layer may use
# (KelLayers.cmake). Fails naming each file and include that does not.
#   cmake -DSOURCE_DIR=<checkout> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/KelLayers.cmake)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes.cmake needs -DSOURCE_DIR=<the checkout>")
endif()

kel_layer_names(layers)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
set(faults)
foreach(source IN LISTS sources)
  string(REGEX REPLACE "/.*" "" layer "${source}")
  if(source STREQUAL layer)
    continue() # a file directly under src/ belongs to no layer
  endif()
  if(NOT layer IN_LIST layers)
    list(APPEND faults "src/${source}: its folder ${layer} is not in the table of layers (cmake/KelLayers.cmake)")
    continue()
  endif()
  kel_layer_allowed(${layer} allowed)
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    string(REGEX REPLACE "/.*" "" used "${header}")
    if(NOT used STREQUAL layer AND NOT used IN_LIST allowed)
      list(APPEND faults "src/${source}: includes \"${header}\", but ${layer} may not use ${used}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Upward includes (the layers are in cmake/KelLayers.cmake):\n${text}")
endif()
