/*
 * Saves software redrawing by keeping the unchanged start of a frame in a texture. Draw compares
 * the new commands with those in the texture and with the previous frame's, has Paint add the
 * newly repeated ones, copies the texture to the screen and returns how many commands it covered.
 * The caller goes on from that index, so `base_` has to list exactly what was painted into the
 * texture.
 */
#include "platform/sdl/FrameBase.h"

#include <algorithm>
#include <tuple>

#include "platform/sdl/SoftwareDrawing.h"

namespace platform::sdl {

namespace {

// Fewer commands than this are drawn as they come: a base would save little.
constexpr std::size_t kSmallestBase = 2;

std::size_t SameFromStart(std::span<const DrawCommand> a, const std::vector<DrawCommand>& b) {
  // The form with both ends stops at the shorter list, so neither is read past its end.
  auto [end, unused] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return std::size_t(end - a.begin());
}

}  // namespace

FrameBase::FrameBase(SDL_Renderer* renderer)
    : renderer_(renderer), enabled_(DrawsInSoftware(renderer)) {}

std::size_t FrameBase::Draw(std::span<const DrawCommand> drawn, bool cleared, Color background,
                            const Painter& painter) {
  if (!enabled_) return 0;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  bool sameScreen = width == width_ && height == height_ && cleared == cleared_ &&
                    (!cleared || background == background_);
  if (!sameScreen) last_.clear();
  std::tie(width_, height_, cleared_, background_) = std::tie(width, height, cleared, background);

  // The base counts only as a whole. If it holds 5 commands and the frame differs at index 3,
  // `kept` is 0 and a repeated start is painted afresh. If all 5 match and 8 repeat from the frame
  // before, only commands 5 to 7 are added.
  std::size_t kept = texture_ && SameFromStart(drawn, base_) == base_.size() ? base_.size() : 0;
  std::size_t repeated = SameFromStart(drawn, last_);
  last_.assign(drawn.begin(), drawn.end());
  if (repeated >= kSmallestBase && repeated > kept) {
    if (Paint(drawn.subspan(kept, repeated - kept), kept == 0, cleared, background, painter)) {
      std::span<const DrawCommand> painted = drawn.first(repeated);
      base_.assign(painted.begin(), painted.end());
      kept = repeated;
    } else {
      // With 0 the block below drops the texture and its list together, and the caller draws the
      // whole frame itself.
      kept = 0;
    }
  }
  if (kept == 0) {
    texture_.reset();
    base_.clear();
    return 0;
  }
  for (const DrawCommand& command : base_) painter.keep(command);
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
  return kept;
}

bool FrameBase::Paint(std::span<const DrawCommand> commands, bool afresh, bool cleared,
                      Color background, const Painter& painter) {
  if (afresh || !texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     width_, height_));
    afresh = true;
  }
  // The target in use is remembered so that drawing after the paint goes where it went before.
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
  if (afresh && cleared) painter.clear(background);
  for (const DrawCommand& command : commands) painter.draw(command);
  SDL_SetRenderTarget(renderer_, screen);
  return true;
}

}  // namespace platform::sdl
