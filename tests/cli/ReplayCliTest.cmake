# Runs morris-cli replay on a given record and on stored slots, and on faulty input.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

set(example t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9)
expect_run(0 "\"board\":\"222......1...........1..\",\"list\":false,\"marker\":2,"
           ${CLI} replay --record ${example} --steps 6,-1)
expect_run(0 "\"toAct\":\"opponent\"" ${CLI} replay --record ${example} --steps 6,-1)
expect_run(0 "\"opponent\":{\"color\":2,\"label\":\"Red\",\"stonesLeft\":\"6\"}"
           ${CLI} replay --record ${example} --steps 6,-1)
set(prefs ${WORK}/replay-prefs.json)
file(WRITE ${prefs} "{\"Record3\": \"o-p-5,m-p-6,o-r-6\", \"AudioOnOff\": 1}")
# The removal without a mill is refused: the game ends after the two placements.
expect_run(0 "\"applied\":1,\"board\":\".....1..................\""
           ${CLI} replay --prefs-json ${prefs} --slot 3 --steps 3,-1)
expect_run(0 "\"marker\":null" ${CLI} replay --prefs-json ${prefs} --slot 3 --steps 1,-5)
expect_run(2 "slot 5 holds no game" ${CLI} replay --prefs-json ${prefs} --slot 5)
expect_run(2 "--slot: \"17\" is not a whole number from 1 to 16" ${CLI} replay --slot 17)
expect_run(2 "replay needs either --slot N or --record TEXT" ${CLI} replay --slot 1 --record m-p-0)
expect_run(2 "--steps: \"x\" is not a whole number" ${CLI} replay --record m-p-0 --steps 1,x)
expect_run(2 "cannot read the preferences" ${CLI} replay --prefs-json ${WORK}/missing.json --slot 1)
file(WRITE ${WORK}/replay-bad.json "[1, 2]")
expect_run(2 "expected one JSON object" ${CLI} replay --prefs-json ${WORK}/replay-bad.json --slot 1)
