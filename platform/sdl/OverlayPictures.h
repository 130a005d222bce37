#pragma once
// The draw commands the simulated services' views are made of: plain boxes, buttons and lines
// of text, so every placeholder looks alike and cannot be taken for the game's own art.
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace platform::sdl {

void AddBox(std::vector<DrawCommand>& commands, Rect area, Color color);
void AddButton(std::vector<DrawCommand>& commands, Rect area, Color color);
void AddLine(std::vector<DrawCommand>& commands, Rect area, const std::string& text, float pixels,
             Color color, bool bold = false);

}  // namespace platform::sdl
