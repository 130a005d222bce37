/*
 * Checks that a board written as text and read back gives the same 24 characters.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Rules/BoardText.h"

namespace morris {
namespace {

TEST(BoardText, WritesEachPointsColourInPointOrder) {
  for (const char* board : {"........................", "1......................2",
                            "12.21...2...1...2......1", "121212121212121212121212"}) {
    EXPECT_EQ(BoardText(BoardFixture(board)), board);
  }
}

// Only the first 24 characters count, and anything but a colour is an empty point.
TEST(BoardText, ReadsTheFirstPointsOfAnyText) {
  struct ReadCase {
    const char* text;
    const char* board;
  };
  // Short text is filled up with empty points and long text is cut after 24 characters. In "x1
  // 2-03" only the 1 and the 2 become stones, on points 1 and 3; the digits 0 and 3 count as
  // empty.
  for (const ReadCase& c :
       {ReadCase{"", "........................"}, ReadCase{"12", "12......................"},
        ReadCase{"x1 2-03", ".1.2...................."},
        ReadCase{"2......................11111", "2......................1"}}) {
    EXPECT_EQ(BoardText(BoardFromText(c.text)), c.board) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace morris
