# The game given a --data folder that cannot be made (it would sit under a plain file): it says
# so on one line and plays on with its preferences in memory instead of stopping.
# Called by CTest with GAME, CHECKER, XVFB_RUN, SCRIPT and WORK defined.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/plain-file" "")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1400x24"
          "${GAME}" --script "${SCRIPT}" --data "${WORK}/plain-file/data" --size 540x1200
          --ads fail
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game ended with ${status}: ${said}")
endif()
if(NOT said MATCHES "plain-file/data cannot be made[^\n]*keeps its preferences in memory")
  message(FATAL_ERROR "no report of the store kept in memory: ${said}")
endif()
if(EXISTS "${WORK}/after-quit.png")
  message(FATAL_ERROR "the game was still running after quitting from the title")
endif()
execute_process(COMMAND "${CHECKER}" 64 "${WORK}/01-title-without-store.png"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the title screenshot is missing or blank")
endif()
