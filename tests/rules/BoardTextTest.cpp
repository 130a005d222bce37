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

}  // namespace
}  // namespace morris
