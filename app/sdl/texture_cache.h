#pragma once
// TextureCache: the renderer's textures of the game's pictures, by sprite key.
//
// A key is looked up once: its file is found through Assets::resolve and decoded by SDL_image;
// a miss (no file, a file SDL cannot read) is remembered as no texture and logged once. Textures
// are filtered linearly (scaled and rotated pictures stay smooth) and alpha-blended.
//
// Decoding a PNG is the slow part of a picture's first frame, so a caller that knows the pictures
// a frame will show hands them to prefetch() before drawing: their files are decoded side by side
// on worker threads (on the calling thread where threads cannot be made) and uploaded in one go;
// each decoded surface is freed as soon as its texture holds the pixels. Only the calling thread
// touches the renderer.
// The cache must die before the renderer it was made with.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  // Whether `key` has been looked up (with or without a texture).
  bool has(std::string_view key) const;
  // Looks up every key not looked up yet, decoding their files in parallel; get() then finds them.
  void prefetch(const std::vector<std::string>& keys);

  // What decoding has cost so far, for the frame recorder: pictures decoded and the time it took
  // (the wall time of the frames' decoding, so side-by-side decodes count once).
  int pictures_decoded() const { return pictures_decoded_; }
  double decoding_ms() const { return decoding_ms_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  SDL_Renderer& renderer_;
  engine::Assets& assets_;
  engine::Log& log_;
  std::unordered_map<std::string, SDL_Texture*, Hash, std::equal_to<>> textures_;
  int pictures_decoded_ = 0;
  double decoding_ms_ = 0;
};

}  // namespace app::sdl
