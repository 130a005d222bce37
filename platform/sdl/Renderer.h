#pragma once
// Draws a frame's draw list and nothing else: pictures (tinted, faded, rotated about their
// centre, nine-sliced, fitted to keep their shape), texts and input fields with their cursor,
// in the list's order, over the screen's background colour. A picture without a file shows as
// a placeholder frame. Opaque pictures drawn at full strength and upright are copied without
// blending, and what lies under one that covers the whole screen is not drawn at all. With a
// renderer that scales in software, a picture drawn at the same size frame after frame is
// drawn from a copy painted once at that size (ScaledPictures), and the commands at the start of
// a frame that stay as they were are copied as one picture (FrameBase).
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/FrameBase.h"
#include "platform/sdl/ScaledPictures.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const std::string& artDirectory,
           const std::string& fontDirectory);

  void Draw(const std::vector<DrawCommand>& commands, Color background);

  // The same frame a command at a time, for checks that look between commands.
  void Clear(Color background);
  void DrawOne(const DrawCommand& command);
  void EndFrame();

  // Where a text command's text lands once set smaller to fit across, and at what pixel size;
  // without a font nothing is rendered and the box is empty.
  struct PlacedText {
    Rect box;
    int pixels = 0;
    const RenderedText* rendered = nullptr;
  };
  PlacedText PlaceTextOf(const DrawCommand& text);

 private:
  void DrawPicture(const DrawCommand& command);
  // Keeps the picture of a command the frame's base holds, for when the base is painted anew.
  void KeepShown(const DrawCommand& command);
  // Where and how a picture is drawn: the part of the texture (sliced or not) over an area.
  struct Placement {
    Rect area;
    SDL_Rect part;
  };
  Placement PlacementOf(const DrawCommand& command, SDL_Texture* texture) const;
  // The picture painted once at the placement's size, when it is kept; null to draw it as is.
  SDL_Texture* Scaled(const DrawCommand& command, const LoadedPicture& picture,
                      const Placement& placement);
  void DrawPlaced(const DrawCommand& command, SDL_Texture* texture, const Rect& area,
                  const SDL_Rect& part);
  // Where the picture lands on screen, and whether it paints that rectangle without blending.
  Rect PictureArea(const DrawCommand& command, SDL_Texture* texture) const;
  static bool DrawnOpaque(const DrawCommand& command, const LoadedPicture& picture);
  std::optional<Rect> OpaqueArea(const DrawCommand& command);
  void DrawSliced(SDL_Texture* texture, float sourceBorder, const Rect& area, float border);
  // The whole texture, or only its `source` part, stretched over `area`.
  void DrawWhole(SDL_Texture* texture, const Rect& area, float rotation,
                 const SDL_Rect* source = nullptr);
  void DrawText(const DrawCommand& command);
  void DrawField(const DrawCommand& command);
  void DrawCursor(const DrawCommand& field, float x);

  SDL_Renderer* renderer_;
  TextureCache pictures_;
  ScaledPictures scaled_;
  FrameBase base_;
  TextCache texts_;
};

}  // namespace platform::sdl
