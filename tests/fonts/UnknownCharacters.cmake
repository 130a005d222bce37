# Cuts the font to a text of characters it lacks, written in each way a source can write one:
# the cut must fail and name every one of them with its line, and none of those it holds.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${WORK} ${FONT} -- ${TEXTS}
  RESULT_VARIABLE status ERROR_VARIABLE said)
if(status EQUAL 0)
  message(FATAL_ERROR "the cut passed a text whose characters the font lacks")
endif()
foreach(expected "1: U+4E2D" "2: U+4E03" "3: U+4E09" "4: U+56DB" "5: U+2000B")
  string(FIND "${said}" "unknown-characters.txt:${expected} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the cut did not name line ${expected}:\n${said}")
  endif()
endforeach()
if(said MATCHES ":6:")
  message(FATAL_ERROR "the cut named characters the font holds:\n${said}")
endif()
