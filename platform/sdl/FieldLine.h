#pragma once
// The part of an input field's text that fits its width. Text that is too long loses
// characters behind an ellipsis: from the end while the cursor stays in view, then from the
// start, so the cursor is always shown where typing goes on. Measuring is passed in, so this is
// plain arithmetic over the text.
#include <cstddef>
#include <functional>
#include <string>

namespace platform::sdl {

struct FieldLine {
  std::string text;
  std::size_t cursor = 0;  // bytes into `text`
};

using MeasureText = std::function<float(const std::string& text)>;

// `cursor` is a byte offset on a character boundary of `text`.
FieldLine FitFieldLine(const std::string& text, std::size_t cursor, float width,
                       const MeasureText& measure);

}  // namespace platform::sdl
