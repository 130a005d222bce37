# The game's exit codes for its command line, before any window opens: 0 for --help, 2 for a
# bad option or a script that cannot be read.
include(${CMAKE_CURRENT_LIST_DIR}/../cli/Expect.cmake)

expect_run(0 "usage: morris [--script FILE [--play-on]" ${GAME} --help)
expect_run(2 "--play-on: only after a --script" ${GAME} --play-on)
expect_run(2 "--size width: \"4294968376\" is not a whole number" ${GAME} --size 4294968376x1200)
expect_run(2 "unexpected argument \"tour.script\"" ${GAME} tour.script)
expect_run(2 "unknown option \"--colour\"" ${GAME} --colour red)
expect_run(2 "cannot read the script \"${WORK}\": it is a folder" ${GAME} --script ${WORK})
expect_run(2 "cannot read the script" ${GAME} --script ${WORK}/missing.script)
