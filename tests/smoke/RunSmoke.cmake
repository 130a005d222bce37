# Plays a script in the game window under a virtual X server, then checks that the game
# ended by itself, kept its preferences in the given folder, and drew every screenshot.
# Called by CTest with GAME, CHECKER, XVFB_RUN, SCRIPT and WORK defined, and GAME_ARGS
# (further options of the game, separated by ";") where a run needs them.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The player has answered the consent form before (a run of its own shows it).
if(NOT FIRST_LAUNCH)
  file(WRITE "${WORK}/data/consent.json" "{\"answered\": true, \"personalised\": false}")
endif()
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x2500x24"
          "${GAME}" --script "${SCRIPT}" --data "${WORK}/data" --size 540x1200 ${GAME_ARGS}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game ended with ${status}")
endif()
if(NOT EXISTS "${WORK}/data/prefs.db")
  message(FATAL_ERROR "no preference store in the --data folder")
endif()
if(EXISTS "${WORK}/after-quit.png")
  message(FATAL_ERROR "the game was still running after quitting from the title")
endif()

file(STRINGS "${SCRIPT}" shot_lines REGEX "^screenshot ")
list(FILTER shot_lines EXCLUDE REGEX "after-quit")
set(shots)
foreach(line IN LISTS shot_lines)
  string(REGEX REPLACE "^screenshot +" "" shot "${line}")
  list(APPEND shots "${WORK}/${shot}")
endforeach()
execute_process(COMMAND "${CHECKER}" 64 ${shots} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a screenshot is missing or blank")
endif()
