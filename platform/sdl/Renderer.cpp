/*
 * Turns a frame's draw commands into SDL render calls. Draw finds the last picture that hides the
 * whole screen, skips what lies beneath it, offers the remainder to `base_` and draws what that
 * leaves one by one. Pictures come from `pictures_`, resized copies from `scaled_` and set text
 * from `texts_`, and all three are told when the frame ends. Their textures are shared between
 * commands and keep their tint, so each draw sets the modulation it needs before copying.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FieldLine.h"
#include "platform/sdl/NineSlice.h"
#include "platform/sdl/ScreenCover.h"
#include "platform/sdl/TextLayout.h"

namespace platform::sdl {

namespace {

// A text that still overflows after this many smaller settings overflows a little.
constexpr int kFitAttempts = 3;
// A field's cursor bar, as shares of the font size.
constexpr float kCursorWidth = 0.06f;
constexpr float kCursorHeight = 1.1f;

// Clamps first, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

void Tint(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// A failed query leaves 0 by 0, for which FitKeepingShape returns the whole area.
Vec2 TextureSize(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return {float(w), float(h)};
}

// The largest rectangle of the texture's shape inside `area`, centred.
Rect FitKeepingShape(Vec2 size, const Rect& area) {
  if (size.x <= 0 || size.y <= 0) return area;
  // The smaller scale makes both sides fit: a 200x100 texture in a 100x100 area gets 0.5, so
  // 100x50 with 25 pixels free above and below.
  float scale = std::min(area.w / size.x, area.h / size.y);
  float w = size.x * scale, h = size.y * scale;
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

// The middle part of the texture in the shape of `area`: drawn over the area, it fills it
// without stretching.
SDL_Rect CropToShape(Vec2 size, const Rect& area) {
  if (area.w <= 0 || area.h <= 0) return {0, 0, int(size.x), int(size.y)};
  // The larger scale keeps the part within the texture: 200x100 for a 100x100 area gets 1, so a
  // 100x100 part starting 50 pixels from the left.
  float scale = std::max(area.w / size.x, area.h / size.y);
  int w = int(std::lround(area.w / scale)), h = int(std::lround(area.h / scale));
  return {(int(size.x) - w) / 2, (int(size.y) - h) / 2, w, h};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& artDirectory,
                   const std::string& fontDirectory)
    : renderer_(renderer),
      pictures_(renderer, artDirectory),
      scaled_(renderer),
      base_(renderer),
      texts_(renderer, fontDirectory) {}

void Renderer::EndFrame() {
  texts_.EndFrame();
  scaled_.EndFrame();
  pictures_.EndFrame();
}

void Renderer::Draw(const std::vector<DrawCommand>& commands, Color background) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::optional<std::size_t> cover =
      LastScreenCover(commands, {float(width), float(height)},
                      [this](const DrawCommand& c) { return OpaqueArea(c); });
  // Without a cover this is 0, which also suits an empty list.
  std::size_t first = cover.value_or(0);
  std::span<const DrawCommand> drawn(commands.data() + first, commands.size() - first);
  FrameBase::Painter painter{[this](Color color) { Clear(color); },
                             [this](const DrawCommand& c) { DrawOne(c); },
                             [this](const DrawCommand& c) { KeepShown(c); }};
  std::size_t based = base_.Draw(drawn, !cover, background, painter);
  // `based` counts the leading commands `base_` has dealt with; the loop below starts after them.
  // A cover hides every pixel, so nothing need be cleared under it.
  if (!cover && based == 0) Clear(background);
  for (const DrawCommand& command : drawn.subspan(based)) DrawOne(command);
  EndFrame();
}

void Renderer::KeepShown(const DrawCommand& c) {
  // Only the picture: a copy at the screen's size would double what the base already holds.
  if (c.kind == DrawCommand::Kind::kPicture) pictures_.Get(c.picture);
}

void Renderer::Clear(Color background) {
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                         Channel(background.b), 255);
  SDL_RenderClear(renderer_);
}

void Renderer::DrawOne(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::kPicture:
      DrawPicture(c);
      break;
    case DrawCommand::Kind::kText:
      DrawText(c);
      break;
    case DrawCommand::Kind::kField:
      DrawField(c);
      break;
  }
}

Rect Renderer::PictureArea(const DrawCommand& c, SDL_Texture* texture) const {
  // Bordered and cropped pictures fill their whole area by their own means, so only a plain one is
  // fitted.
  bool fitted = c.border <= 0 && !c.crop && c.preserveAspect;
  return fitted ? FitKeepingShape(TextureSize(texture), c.area) : c.area;
}

// Decides both what may count as a cover and what is drawn without blending, so the two agree.
// Alpha is compared after rounding: 0.999 becomes 255 and counts as opaque.
bool Renderer::DrawnOpaque(const DrawCommand& c, const LoadedPicture& picture) {
  // A turned picture leaves see-through corners around it.
  return picture.opaque && Channel(c.color.a) == 255 && c.rotation == 0;
}

std::optional<Rect> Renderer::OpaqueArea(const DrawCommand& c) {
  if (c.kind != DrawCommand::Kind::kPicture) return std::nullopt;
  LoadedPicture picture = pictures_.Get(c.picture);
  if (!DrawnOpaque(c, picture)) return std::nullopt;
  // The fitted area, not `c.area`: a picture that keeps its shape may leave bands beside it,
  // through which lower commands show.
  return PictureArea(c, picture.texture);
}

void Renderer::DrawPicture(const DrawCommand& c) {
  LoadedPicture picture = pictures_.Get(c.picture);
  SDL_Texture* texture = picture.texture;
  if (!texture) {
    SDL_Texture* placeholder = pictures_.Placeholder();
    if (!placeholder) return;
    Tint(placeholder, c.color);
    // The placeholder fills the whole area; the command's crop, shape and rotation are not
    // applied.
    DrawSliced(placeholder, TextureCache::kPlaceholderBorder, c.area,
               TextureCache::kPlaceholderBorder);
    return;
  }
  Placement placement = PlacementOf(c, texture);
  SDL_Texture* scaled = Scaled(c, picture, placement);
  SDL_Texture* drawn = scaled ? scaled : texture;
  Tint(drawn, c.color);
  // Set both ways each time, because another command may draw the same texture with a different
  // alpha.
  SDL_SetTextureBlendMode(drawn,
                          DrawnOpaque(c, picture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (scaled) {
    // Whole pixels, as the software renderer places it, so the copy is not stretched again.
    Rect& a = placement.area;
    // Truncating the size matches the key in Scaled: an area 100.7 wide has a copy of 100 pixels,
    // drawn 100 wide. The angle is 0 because Scaled refuses turned pictures.
    DrawWhole(scaled, {std::trunc(a.x), std::trunc(a.y), std::trunc(a.w), std::trunc(a.h)}, 0);
  } else {
    DrawPlaced(c, texture, placement.area, placement.part);
  }
}

Renderer::Placement Renderer::PlacementOf(const DrawCommand& c, SDL_Texture* texture) const {
  Vec2 size = TextureSize(texture);
  SDL_Rect whole{0, 0, int(size.x), int(size.y)};
  // The border is asked first here and in DrawPlaced, so a picture with both border and crop is
  // sliced, not cropped.
  if (c.border > 0) return {c.area, whole};
  if (c.crop) return {c.area, CropToShape(size, c.area)};
  return {PictureArea(c, texture), whole};
}

// Takes the area apart from the command because Scaled uses it too, to fill a copy whose corner is
// at 0, 0.
void Renderer::DrawPlaced(const DrawCommand& c, SDL_Texture* texture, const Rect& area,
                          const SDL_Rect& part) {
  if (c.border > 0) {
    DrawSliced(texture, float(c.border), area, c.borderPixels);
  } else {
    DrawWhole(texture, area, c.rotation, &part);
  }
}

// Returns a ready copy at the drawn size, or null when the caller should draw from the picture
// itself.
SDL_Texture* Renderer::Scaled(const DrawCommand& c, const LoadedPicture& picture,
                              const Placement& placement) {
  // The key holds all that shapes the copy's pixels. Colour is left out, so one copy serves every
  // tint.
  ScaledKey key{c.picture,        placement.part.x,      placement.part.y,
                placement.part.w, placement.part.h,      c.border,
                c.borderPixels,   int(placement.area.w), int(placement.area.h)};
  // A bordered picture always counts as stretched. A plain 64x64 part drawn at 64x64 does not and
  // needs no copy.
  bool stretched = c.border > 0 || key.partW != key.width || key.partH != key.height;
  // A turned picture is turned and scaled in one go anyway.
  if (!stretched || c.rotation != 0 || c.picture == "white") return nullptr;
  if (SDL_Texture* kept = scaled_.Find(key)) return kept;
  return scaled_.MakeIfRepeated(key, picture.opaque, [&] {
    // Untinted and unblended, the copy takes the picture's own colours and alpha unchanged.
    // DrawPicture sets the real tint and blend mode only after this call, so that order must stay.
    Tint(picture.texture, {1, 1, 1, 1});
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    DrawPlaced(c, picture.texture, {0, 0, float(key.width), float(key.height)}, placement.part);
  });
}

// `sourceBorder` is in texture pixels, `border` in screen pixels. A 30x30 texture on a 100x50 area
// with both at 10 keeps its 10x10 corners, while its middle grows to 80x30.
void Renderer::DrawSliced(SDL_Texture* texture, float sourceBorder, const Rect& area,
                          float border) {
  for (const SlicePiece& piece : NineSlice(TextureSize(texture), sourceBorder, area, border)) {
    SDL_Rect source{int(piece.source.x), int(piece.source.y), int(piece.source.w),
                    int(piece.source.h)};
    SDL_FRect target = ToSdl(piece.target);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
  }
}

// A null `source` means the whole texture. The turn is about the middle of `area`.
void Renderer::DrawWhole(SDL_Texture* texture, const Rect& area, float rotation,
                         const SDL_Rect* source) {
  SDL_FRect target = ToSdl(area);
  // Angles turn counter-clockwise on screen, SDL's clockwise.
  SDL_RenderCopyExF(renderer_, texture, source, &target, -double(rotation), nullptr, SDL_FLIP_NONE);
}

Renderer::PlacedText Renderer::PlaceTextOf(const DrawCommand& c) {
  int pixels = int(std::lround(c.fontPixels));
  // Measured again at each new size, since a text's width need not shrink in step with the font
  // size. The loop stops once the size no longer changes.
  for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
    int fitting =
        FittingFontPixels(pixels, float(texts_.Measure(c.text, pixels, c.bold)), c.area.w);
    if (fitting == pixels) break;
    pixels = fitting;
  }
  // If no text is rendered, the box stays an empty one at the centre of the area.
  PlacedText placed{{c.area.x + c.area.w / 2, c.area.y + c.area.h / 2, 0, 0}, pixels, nullptr};
  placed.rendered = texts_.Get(c.text, pixels, c.bold, c.color);
  if (placed.rendered) {
    Vec2 size{float(placed.rendered->width), float(placed.rendered->height)};
    placed.box = PlaceText(c.area, size, c.align);
  }
  return placed;
}

void Renderer::DrawText(const DrawCommand& c) {
  PlacedText text = PlaceTextOf(c);
  if (!text.rendered) return;
  SDL_SetTextureAlphaMod(text.rendered->texture, Channel(c.color.a));
  SDL_FRect target = ToSdl(text.box);
  SDL_RenderCopyF(renderer_, text.rendered->texture, nullptr, &target);
}

void Renderer::DrawField(const DrawCommand& c) {
  int pixels = int(std::lround(c.fontPixels));
  auto measure = [&](const std::string& text) {
    return float(texts_.Measure(text, pixels, c.bold));
  };
  // A field keeps its font size and shows what FitFieldLine picks for the width, where a text is
  // set smaller. From here on `line.cursor` counts within `line.text`, not within `c.text`.
  FieldLine line = FitFieldLine(c.text, c.cursor.value_or(0), c.area.w, measure);
  if (const RenderedText* text = texts_.Get(line.text, pixels, c.bold, c.color)) {
    SDL_SetTextureAlphaMod(text->texture, Channel(c.color.a));
    // Left whatever `c.align` says, because the cursor's place is measured from the area's left
    // edge.
    SDL_FRect target =
        ToSdl(PlaceText(c.area, {float(text->width), float(text->height)}, TextAlign::kLeft));
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
  }
  // Outside the block above, so a field with no text rendered still shows its cursor. substr needs
  // `line.cursor` to be no greater than the length of `line.text`.
  if (c.cursor) DrawCursor(c, c.area.x + measure(line.text.substr(0, line.cursor)));
}

void Renderer::DrawCursor(const DrawCommand& c, float x) {
  // At least 2 pixels, so the bar stays visible with small fonts: size 24 gives 1.44, rounded to 1
  // and raised to 2, while size 60 gives 3.6, rounded to 4.
  float w = std::max(2.0f, std::round(c.fontPixels * kCursorWidth));
  float h = c.fontPixels * kCursorHeight;
  SDL_FRect bar{x, c.area.y + (c.area.h - h) / 2, w, h};
  // Full strength even over a dimmed placeholder.
  SDL_SetRenderDrawColor(renderer_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                         255);
  SDL_RenderFillRectF(renderer_, &bar);
}

}  // namespace platform::sdl
