/*
 * Shortens a field's text one character at a time, measuring again after each cut because the
 * ellipses take width too.
 */
#include "platform/sdl/FieldLine.h"

#include "platform/Utf8.h"

namespace platform::sdl {

namespace {
constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026
}  // namespace

FieldLine FitFieldLine(const std::string& text, std::size_t cursor, float width,
                       const MeasureText& measure) {
  std::size_t begin = 0, end = text.size();
  auto shown = [&] {
    // With begin 4 and cursor 10, the shown cursor is 3 ellipsis bytes + 10 - 4 = 9.
    return FieldLine{(begin > 0 ? kEllipsis : "") + text.substr(begin, end - begin) +
                         (end < text.size() ? kEllipsis : ""),
                     (begin > 0 ? std::string(kEllipsis).size() : 0) + cursor - begin};
  };
  FieldLine line = shown();
  while (measure(line.text) > width && end > cursor) {
    end = PreviousUtf8Start(text, end);
    line = shown();
  }
  // Begin stops at end, so a very narrow field may keep only ellipses.
  while (measure(line.text) > width && begin < end) {
    begin = NextUtf8Start(text, begin);
    line = shown();
  }
  return line;
}

}  // namespace platform::sdl
