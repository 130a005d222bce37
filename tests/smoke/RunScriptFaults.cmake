# Faults of a script played in the window: each ends the game with exit 2 and a message naming
# the line. A screenshot makes missing folders only inside the working directory.
# Called by CTest with GAME, XVFB_RUN and WORK defined.
include(${CMAKE_CURRENT_LIST_DIR}/../cli/Expect.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/inside")

# expect_script(CODE TEXT SCRIPT_TEXT): plays SCRIPT_TEXT from WORK/inside.
function(expect_script expected_code expected_text text)
  file(WRITE "${WORK}/fault.script" "${text}")
  expect_run(${expected_code} "${expected_text}" ${CMAKE_COMMAND} -E chdir "${WORK}/inside"
    "${XVFB_RUN}" -a -s "-screen 0 1600x2500x24"
    "${GAME}" --script "${WORK}/fault.script" --data "${WORK}/data" --ads fail)
endfunction()

expect_script(2 "script line 2: screenshot ${WORK}/nowhere/a.png: the folder ${WORK}/nowhere does not exist"
  "wait 0.1\nscreenshot ${WORK}/nowhere/a.png\n")
expect_script(2 "script line 1: screenshot ../outside/b.png: the folder ../outside does not exist"
  "screenshot ../outside/b.png\n")
if(EXISTS "${WORK}/outside" OR EXISTS "${WORK}/nowhere")
  message(FATAL_ERROR "a screenshot made a folder outside the working directory")
endif()
expect_script(0 "" "screenshot made/below/c.png\n")
if(NOT EXISTS "${WORK}/inside/made/below/c.png")
  message(FATAL_ERROR "a screenshot did not make its folder inside the working directory")
endif()
expect_script(2 "script line 1: screenshot made: " "screenshot made\n")
# A picture that cannot be written whole fails the script.
expect_script(2 "script line 1: screenshot /dev/full: No space left on device" "screenshot /dev/full\n")
expect_script(2 "script line 1: call needs the play screen to be open" "call MoveBlock 3 4\n")
# The board operations are checked in the window as in morris-cli.
expect_script(2 "script line 5: call there is no stone of the other side on point 5"
  "consent accept\nuntil scene AppNameScene\nclick Canvas2/Modes/TwoPlayersButton\nuntil scene PlayScene\ncall RemoveBlock 5\n")
