#pragma once
// TextureCache: the renderer's textures of the game's pictures, by sprite key.
//
// A key is looked up once: its file is found through Assets::resolve and decoded by SDL_image;
// a miss (no file, a file SDL cannot read) is remembered as no texture and logged once. Textures
// are filtered linearly (scaled and rotated pictures stay smooth) and alpha-blended.
// The cache must die before the renderer it was made with.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/resources/assets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app::sdl {

class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `key`, or null when it has none.
  SDL_Texture* get(std::string_view key);

  // What decoding has cost so far, for the frame recorder: pictures decoded and the time it took.
  int pictures_decoded() const { return pictures_decoded_; }
  double decoding_ms() const { return decoding_ms_; }

 private:
  SDL_Renderer& renderer_;
  engine::Assets& assets_;
  engine::Log& log_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  int pictures_decoded_ = 0;
  double decoding_ms_ = 0;
};

}  // namespace app::sdl
