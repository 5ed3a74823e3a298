#include "app/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>

namespace app::sdl {

TextureCache::TextureCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {}

TextureCache::~TextureCache() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::get(std::string_view key) {
  if (key.empty()) return nullptr;
  std::string name(key);
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (auto path = assets_.resolve(key)) {
    const auto started = std::chrono::steady_clock::now();
    texture = IMG_LoadTexture(&renderer_, path->string().c_str());
    ++pictures_decoded_;
    decoding_ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (texture) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
      log_.warning("Renderer = cannot decode " + path->string() + ": " + IMG_GetError());
    }
  }
  textures_.emplace(std::move(name), texture);
  return texture;
}

}  // namespace app::sdl
