#include "platform/sdl/OverlayPictures.h"

namespace platform::sdl {

void AddBox(std::vector<DrawCommand>& commands, Rect area, Color color) {
  DrawCommand c;
  c.picture = "white";
  c.area = area;
  c.color = color;
  commands.push_back(c);
}

void AddButton(std::vector<DrawCommand>& commands, Rect area, Color color) {
  DrawCommand c;
  c.picture = "button";
  c.border = 60;
  c.borderPixels = area.h / 2;
  c.area = area;
  c.color = color;
  commands.push_back(c);
}

void AddLine(std::vector<DrawCommand>& commands, Rect area, const std::string& text, float pixels,
             Color color, bool bold) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::kText;
  c.area = area;
  c.text = text;
  c.fontPixels = pixels;
  c.color = color;
  c.bold = bold;
  commands.push_back(c);
}

}  // namespace platform::sdl
