#pragma once
// TextureCache: the renderer's textures of the game's pictures, by sprite key.
//
// A key is looked up once: its file is found through Assets::resolve and decoded by SDL_image;
// a miss (no file, a file SDL cannot read) is remembered as no texture and logged once. Textures
// are filtered linearly (scaled and rotated pictures stay smooth) and alpha-blended.
//
// Decoding a PNG is the slow part of a picture's first frame, so a caller that knows the pictures
// a frame will show hands them to prefetch() before drawing: their files are decoded side by side
// (PictureDecoder) and each is uploaded as soon as it is decoded and then freed, so only a few
// decoded surfaces are held at once. A caller that can guess them earlier (a panel still fading in
// from nothing) starts them with decode_ahead(); prefetch() and get() then take them from there,
// waiting if need be. Only the last two such batches are kept: an older guess is dropped. Only the owning thread touches the
// renderer.
//
// Art is baked for a big screen, so a picture is kept no bigger than it is drawn: a caller that
// knows the size in pixels a picture will be drawn at passes it with the key, and the picture is
// shrunk to it as it is decoded. A picture later drawn bigger than it was kept (the window grew, it
// zooms in) is told by drawn_at(): it is decoded again at the size of its file in the background,
// and the smaller one is drawn until that is ready. A picture whose first size said nothing (it
// popped in from nothing) is decoded whole, and once it has been drawn for a second of frames no
// bigger than a good deal smaller, it is decoded again at that size, the same way.
// The cache must die before the renderer it was made with.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/assets.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace app::sdl {

class PictureDecoder;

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
  // `drawn_px`, when given, is the size each is drawn at (0 x 0: as the file has it).
  void prefetch(const std::vector<std::string>& keys, const std::vector<engine::Vec2>& drawn_px = {});
  // Starts decoding the files of `keys` in the background and returns at once.
  void decode_ahead(const std::vector<std::string>& keys, const std::vector<engine::Vec2>& drawn_px = {});
  // Tells that `key` is being drawn `w_px` x `h_px`; a picture kept smaller than that is decoded
  // again at its full size, and get() gives the bigger one once it is ready.
  void drawn_at(std::string_view key, engine::Vec2 size_px);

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
  struct Wanted {
    std::string key;
    std::string file;  // "" for none
    engine::Vec2 drawn_px;
  };
  // The keys not looked up yet among `keys`, each once, with their files.
  std::vector<Wanted> unknown(const std::vector<std::string>& keys, const std::vector<engine::Vec2>& drawn_px) const;
  void store(std::string key, const std::string& file, SDL_Surface* surface, const std::string& error,
             bool shrunk);
  void take_grown();
  void redecode(const std::string& key, const std::string& file, engine::Vec2 fit_px);

  struct Kept {
    SDL_Texture* texture = nullptr;
    std::string file;        // where the picture is found again
    int w_px = 0, h_px = 0;  // the texture's size
    bool shrunk = false;     // smaller than its file
    bool settled = false;    // its size is not looked at again
    int draws = 0;           // since it was made, while not settled
    engine::Vec2 most_drawn_px;
  };
  std::unordered_map<std::string, Kept, Hash, std::equal_to<>> textures_;
  // Pictures being decoded again at another size, one decoder each.
  struct Growing {
    std::string key;
    std::unique_ptr<PictureDecoder> decoder;
  };
  std::vector<Growing> growing_;
  std::vector<std::uint32_t> formats_;  // the renderer's texture formats
  // Pictures decoding ahead of their first draw, in batches begun by decode_ahead().
  struct Ahead {
    std::vector<std::string> keys;  // the decoder's file i is that of keys[i]
    std::vector<bool> taken;
    std::unique_ptr<PictureDecoder> decoder;
  };
  static constexpr std::size_t kMostAheadBatches = 2;
  std::pair<Ahead*, std::size_t> find_ahead(const std::string& key);
  std::vector<Ahead> ahead_;
  int pictures_decoded_ = 0;
  double decoding_ms_ = 0;
};

}  // namespace app::sdl
