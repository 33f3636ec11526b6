# The layers of Kel's sources: each folder under src/ and the folders it may
# use, that is include and link. What a folder may use, it may use of what
# those use too. The libraries' link lines (kel_library) and the include check
# (CheckIncludes.cmake) both read this table.
set(KEL_LAYERS
  "platform:"
  "symbols:"
  "archive:platform"
  "link:platform symbols"
  "pages:archive platform symbols"
  "report:clinical pages"
  "clinical:pages"
  "register:archive platform"
  "setup:archive platform"
  "hl7:clinical pages archive platform"
  "document:clinical report register pages"
  "acquisition:pages link"
  "exchange:document hl7 clinical report"
  "registerui:document register clinical report"
  "app:registerui exchange acquisition document link"
  "cli:app")

# All the layers named in the table, bottom first.
function(kel_layer_names out)
  set(names)
  foreach(row IN LISTS KEL_LAYERS)
    string(REGEX REPLACE ":.*" "" name "${row}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The layers `layer` may use, itself left out; "unknown" when the table does not name it.
function(kel_layer_allowed layer out)
  set(found FALSE)
  set(allowed)
  set(pending ${layer})
  while(pending)
    list(POP_FRONT pending current)
    foreach(row IN LISTS KEL_LAYERS)
      if(row MATCHES "^${current}:(.*)$")
        if(current STREQUAL layer)
          set(found TRUE)
        endif()
        string(REPLACE " " ";" uses "${CMAKE_MATCH_1}")
        foreach(use IN LISTS uses)
          if(NOT use IN_LIST allowed)
            list(APPEND allowed ${use})
            list(APPEND pending ${use})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  if(NOT found)
    set(allowed unknown)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()
