# Fails when the catalogue CATALOGUE has a message that is not translated
# (unfinished) or that the sources no longer have (vanished, obsolete), and
# names them.
file(READ "${CATALOGUE}" text)
string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" faults "${text}")
list(LENGTH faults count)
if(count GREATER 0)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(unfinished|vanished|obsolete)\""
         named "${text}")
  set(listing "")
  foreach(fault IN LISTS named)
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" line "${fault}")
    string(APPEND listing "${line}\n")
  endforeach()
  message(FATAL_ERROR "The Persian catalogue is not complete: ${count} messages to translate or remove "
                      "(build the target kel_update_catalogue, then translate translations/kel_fa.ts):\n${listing}")
endif()
