# morris-cli ai, selfplay and bench: candidates, position faults, legal play and the signature.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

function(expect_position expected_code expected_text json)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/position.json "${json}")
  expect_run(${expected_code} "${expected_text}" ${CLI} ai --position ${CMAKE_CURRENT_BINARY_DIR}/position.json)
endfunction()

set(side1 "{\"color\":1,\"step\":2,\"removeStep\":0,\"count\":9}")
set(side2 "{\"color\":2,\"step\":2,\"removeStep\":0,\"count\":9}")
expect_position(0 "{\"kind\":\"move\",\"candidates\":[\"14_2\"]}"
  "{\"board\":\"22.1.1.1......2.2...1...\",\"me\":${side1},\"opponent\":${side2}}")
expect_position(0 "{\"kind\":\"place\",\"candidates\":[2]}"
  "{\"board\":\"22.11.......1...........\",\"me\":{\"color\":1,\"step\":1,\"removeStep\":0,\"count\":3},\"opponent\":{\"color\":2,\"step\":1,\"removeStep\":0,\"count\":2}}")
expect_run(0 "\"trace\":[" ${CLI} ai --trace --position ${CMAKE_CURRENT_BINARY_DIR}/position.json)
expect_position(2 "board has 23 points, not 24" "{\"board\":\".......................\",\"me\":${side1},\"opponent\":${side2}}")
expect_position(2 "the two sides need colours 1 and 2" "{\"board\":\"........................\",\"me\":${side1},\"opponent\":${side1}}")
expect_position(2 "opponent.count is 10, outside 0-9"
  "{\"board\":\"........................\",\"me\":${side1},\"opponent\":{\"color\":2,\"step\":2,\"removeStep\":0,\"count\":10}}")
expect_position(2 "me has more stones on the board than placed"
  "{\"board\":\"11.......2..............\",\"me\":{\"color\":1,\"step\":1,\"removeStep\":0,\"count\":1},\"opponent\":${side2}}")
expect_position(2 "board may hold only" "{\"board\":\"3.......................\",\"me\":${side1},\"opponent\":${side2}}")
expect_position(2 "not valid JSON" "{board")
# Numbers wider than their field and values of the wrong type are refused, not cut or aborted on.
expect_position(2 "opponent.count is 4294967305, outside 0-9"
  "{\"board\":\"........................\",\"me\":${side1},\"opponent\":{\"color\":2,\"step\":2,\"removeStep\":0,\"count\":4294967305}}")
expect_position(2 "me.color is 18446744073709551615, outside 1-2"
  "{\"board\":\"........................\",\"me\":{\"color\":18446744073709551615,\"step\":2,\"removeStep\":0,\"count\":9},\"opponent\":${side2}}")
expect_position(2 "\"meTurn\" must be true or false"
  "{\"board\":\"........................\",\"meTurn\":\"yes\",\"me\":${side1},\"opponent\":${side2}}")

expect_run(0 "unfinished 0" ${CLI} selfplay --games 200 --seed 5)
# Changes only when the computer's play (or the game's rules) change.
expect_run(0 "signature 9982921638e75c54" ${CLI} bench --games 100)
