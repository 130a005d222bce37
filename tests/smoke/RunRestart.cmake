# Two runs of the game window on one preference store: what the first run stored (the sound
# switch, a game record) must be there for the second, and the second must not reset it.
# Called by CTest with GAME, CHECKER, XVFB_RUN, SQLITE3, FIRST, SECOND and WORK defined.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/data/consent.json" "{\"answered\": true, \"personalised\": false}")

function(play script)
  execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1400x24"
            "${GAME}" --script "${script}" --data "${WORK}/data" --size 540x1200 --ads fail
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: the game ended with ${status}")
  endif()
endfunction()

function(expect_pref key expected)
  execute_process(
    COMMAND "${SQLITE3}" "${WORK}/data/prefs.db" "SELECT value FROM prefs WHERE key = '${key}'"
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT value MATCHES "${expected}")
    message(FATAL_ERROR "${key} is \"${value}\", expected to match \"${expected}\"")
  endif()
endfunction()

set(quiet_game "^t[12]-p-0,[mo]-p-3,[mo]-p-6,.*-p-16$")
play("${FIRST}")
expect_pref(AudioOnOff "^0$")
expect_pref(Record1 "${quiet_game}")
play("${SECOND}")
expect_pref(AudioOnOff "^0$")
expect_pref(Record1 "${quiet_game}")
if(EXISTS "${WORK}/after-quit.png")
  message(FATAL_ERROR "a run was still going after quitting from the title")
endif()
file(GLOB shots "${WORK}/0*.png")
execute_process(COMMAND "${CHECKER}" 64 ${shots} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a screenshot is missing or blank")
endif()
