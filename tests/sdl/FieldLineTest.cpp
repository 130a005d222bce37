// The part of a field's text that fits: whole characters only, with the cursor kept in view.
#include <gtest/gtest.h>

#include "platform/Utf8.h"
#include "platform/sdl/FieldLine.h"

namespace platform::sdl {
namespace {

// Every character, the ellipsis too, 10 pixels wide.
float Measure(const std::string& text) { return 10.0f * float(CountUtf8(text)); }

TEST(FieldLine, CutsWholeCharactersBehindAnEllipsisAroundTheCursor) {
  struct Case {
    std::string text;
    std::size_t cursor;
    float width;
    std::string shown;
    std::size_t shownCursor;
  };
  const Case cases[] = {
      {"abcd", 2, 40, "abcd", 2},       {"abcdef", 0, 40, "abc…", 0},
      {"abcdef", 6, 40, "…def", 3 + 3}, {"abcdef", 2, 40, "abc…", 2},
      {"abcdef", 4, 40, "…cd…", 3 + 2}, {"éé😀😀", 4, 30, "éé…", 4},
      {"éé😀😀", 12, 30, "…😀😀", 3 + 8},   {"abc", 0, 0, "…", 0},
  };
  for (const Case& c : cases) {
    FieldLine line = FitFieldLine(c.text, c.cursor, c.width, Measure);
    EXPECT_EQ(line.text, c.shown) << c.text << " " << c.cursor;
    EXPECT_EQ(line.cursor, c.shownCursor) << c.text << " " << c.cursor;
  }
}

}  // namespace
}  // namespace platform::sdl
