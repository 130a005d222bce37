/*
 * Keeps pictures already painted at the size they are drawn at, and keeps none unless
 * DrawsInSoftware holds for the renderer. For each picture the caller asks Find first, then
 * MakeIfRepeated if that gave null, and calls EndFrame once the frame is drawn. These calls share
 * the entries in kept_ and the frame counter that decides which of them go.
 */
#include "platform/sdl/ScaledPictures.h"

#include "platform/sdl/SoftwareDrawing.h"

namespace platform::sdl {

ScaledPictures::ScaledPictures(SDL_Renderer* renderer)
    : renderer_(renderer), enabled_(DrawsInSoftware(renderer)) {}

SDL_Texture* ScaledPictures::Find(const ScaledKey& key) {
  if (!enabled_ || key.width <= 0 || key.height <= 0) return nullptr;
  auto [it, fresh] = kept_.try_emplace(key);
  // The first Find leaves an entry without a texture, so a size seen once costs no painting; a
  // second Find marks it repeated, which MakeIfRepeated requires.
  it->second.repeated = !fresh;
  it->second.lastFrame = frame_;
  return it->second.texture.get();
}

SDL_Texture* ScaledPictures::MakeIfRepeated(const ScaledKey& key, bool opaque,
                                            const std::function<void()>& paint) {
  auto it = kept_.find(key);
  if (it == kept_.end() || !it->second.repeated) return nullptr;
  if (!it->second.texture) it->second.texture = Make(key, opaque, paint);
  return it->second.texture.get();
}

TexturePtr ScaledPictures::Make(const ScaledKey& key, bool opaque,
                                const std::function<void()>& paint) {
  Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  TexturePtr texture(
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
  // Remembered because painting redirects the renderer to the new texture, and later drawing must
  // reach the earlier target again.
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  if (!texture || SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  paint();
  SDL_SetRenderTarget(renderer_, screen);
  return texture;
}

void ScaledPictures::EndFrame() {
  std::erase_if(kept_, [this](const auto& kept) { return kept.second.lastFrame != frame_; });
  ++frame_;
}

}  // namespace platform::sdl
