# Runs morris-cli online on the demo game and on faulty input, checking output and exit codes.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

set(demo ${SOURCE}/tools/demo/online-friend.script)
expect_run(0 "\"record\":\"m-p-0,o-p-21,m-p-1" ${CLI} online --draws A=1 ${demo})
expect_run(0 "\"result\":\"You Lose!\"" ${CLI} online --draws A=1 ${demo})
expect_run(0 "\"host\":\"A\",\"locked\":true,\"name\":\"oak\",\"players\":[\"A\",\"B\"],\"visible\":false" ${CLI} online --draws A=1 ${demo})
expect_run(2 "--draws \"C=1\": expected DEVICE=" ${CLI} online --draws C=1 ${demo})
file(WRITE ${WORK}/online-bad.script "A wait 1\nwait x\n")
expect_run(2 "script line 2: \"x\" is not a number of seconds" ${CLI} online ${WORK}/online-bad.script)
file(WRITE ${WORK}/online-fly.script "A key back\nfly 3\n")
expect_run(2 "script line 2: \"fly\" is neither a device nor a service command" ${CLI} online ${WORK}/online-fly.script)
file(WRITE ${WORK}/online-type.script "A type oak\n")
expect_run(2 "script line 1: no input field is focused" ${CLI} online ${WORK}/online-type.script)
# A dropped device: once its seat's window is over the other player wins and the network message
# shows on the dropped one; a blip within the window leaves both in the game.
file(WRITE ${WORK}/online-drop.script
  "A click Canvas2/Modes/OnlineButton\nB click Canvas2/Modes/OnlineButton\nwait 0.5\ndrop B\nwait 20.5\n")
expect_run(0 "\"instruction\":\"Opponent get out\"" ${CLI} online ${WORK}/online-drop.script)
file(WRITE ${WORK}/online-blip.script
  "A click Canvas2/Modes/OnlineButton\nB click Canvas2/Modes/OnlineButton\nwait 0.5\nblip B 3\nwait 1.5\n")
expect_run(0 "\"toast\":\"Opponent reconnecting 19\"" ${CLI} online ${WORK}/online-blip.script)
file(WRITE ${WORK}/online-blip-bad.script "A wait 1\nblip A\n")
expect_run(2 "script line 2: expected \"blip DEVICE SECONDS\"" ${CLI} online ${WORK}/online-blip-bad.script)
# The advertisements as each player sees them, and every load failing.
expect_run(0 "\"ads\":{\"bottom\":true,\"centre\":false,\"interstitial\":\"ready\"}" ${CLI} online --draws A=1 ${demo})
expect_run(0 "\"ads\":{\"bottom\":false,\"centre\":false,\"interstitial\":\"none\"}" ${CLI} online --ads fail --draws A=1 ${demo})
expect_run(2 "--ads: only \"fail\" is known" ${CLI} online --ads sometimes ${demo})
