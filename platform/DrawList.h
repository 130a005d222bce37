#pragma once
// What a frame shows, as an ordered list of pictures, texts and input fields in screen pixels:
// back canvases, then the world from far to near, then the front canvases. Backends only render
// the list.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/View.h"

namespace platform {

class App;

struct DrawCommand {
  // A field is one left-aligned line inside `area` (already inset), never set smaller: what does
  // not fit is cut off behind an ellipsis.
  enum class Kind { kPicture, kText, kField };
  Kind kind = Kind::kPicture;
  Rect area;  // pixels, top-left origin
  float rotation = 0;
  Color color;
  std::string picture;
  int border = 0;          // source pixels per edge of a nine-sliced picture
  float borderPixels = 0;  // the same edges on screen
  bool preserveAspect = false;
  bool crop = false;
  std::string text;
  float fontPixels = 0;
  TextAlign align = TextAlign::kCenter;
  bool bold = false;
  std::optional<std::size_t> cursor;  // a field's cursor, in bytes of `text`, while it shows
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

std::vector<DrawCommand> BuildDrawList(const App& app);

// The keys' focus ring around `area`, its bands sized for a screen `screenHeight` pixels high.
void AddFocusMark(Rect area, float screenHeight, std::vector<DrawCommand>& out);

}  // namespace platform
