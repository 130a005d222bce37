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
  // Flat, not the game's button art: the service's views must not pass for the game's own.
  AddBox(commands, area, color);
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
