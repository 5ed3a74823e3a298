#pragma once
// TextureCache: the renderer's textures of the game's pictures, by sprite key.
//
// A key is looked up once (until its texture is released, below): its file is found through Assets::resolve and decoded by SDL_image;
// a miss (no file, a file SDL cannot read) is remembered as no texture and logged once. Textures
// are filtered linearly (scaled and rotated pictures stay smooth) and alpha-blended.
//
// Decoding a PNG is the slow part of a picture's first frame, so a caller that knows the pictures
// a frame will show hands them to prefetch() before drawing: their files are decoded side by side
// (PictureDecoder) and each is uploaded as soon as it is decoded and then freed, so only a few
// decoded surfaces are held at once. A caller that can guess them earlier (a panel still fading in
// from nothing) starts them with decode_ahead(); prefetch() and get() then take them from there,
// waiting if need be. Only the last two such guesses are kept: an older one is dropped. Only the
// owning thread touches the renderer.
//
// A live window does not wait (set_waits_for_decodes(false)): prefetch() and get() then start
// what is not on its way yet, wait for the decoding threads and turn what they finish into
// textures for a few milliseconds at most (kPictureBudget), and answer "no texture yet" for the
// rest, which later frames take as it lands. A dialog's few pictures land in the frame that opens
// it; a screen's many big ones draw a frame or a few late, and never make a frame long. Pictures
// on their way for a frame are not dropped like a guess, only once no frame has wanted them for
// kIdleFrames (a panel closed before they landed). A frame saved as a picture waits for all.
//
// A texture no frame has used for kIdleFrames frames (about two seconds: the home screen's pictures
// once a level is up, a dialog's once it is closed, an old theme's) is released, and decoded again
// if it is wanted again, a few milliseconds on the decoding threads; a frame uses what it fetches
// with get() and what it marks with keep() (a picture of the scene, shown or still fading in).
// Misses stay remembered, so a broken file is still logged once.
// The cache must die before the renderer it was made with.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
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

  // The texture for `key`, or null when it has none (or, when decodes are not waited for, none yet).
  SDL_Texture* get(std::string_view key);
  // Whether prefetch() and get() wait for a picture's decoding (the default) or, after `budget`
  // spent on a frame's new pictures (all its calls together, a frame ending with end_frame()),
  // leave the rest to the frames to come.
  //
  // The budget: a frame that does not wait still spends up to this long on its new pictures,
  // waiting for those on the worker threads and turning them into textures (a copy of their
  // pixels, a few milliseconds for a background): a dialog's few small pictures land in the frame
  // that opens it, a screen's many big ones over the next few frames, and no frame holds up the next.
  static constexpr std::chrono::microseconds kPictureBudget{4000};
  void set_waits_for_decodes(bool waits, std::chrono::microseconds budget = kPictureBudget) {
    waits_ = waits;
    budget_ = budget;
  }
  // Pictures being decoded in the background, wanted or guessed; of them, those a frame wanted
  // (it was drawn without them).
  std::size_t pictures_on_their_way() const;
  std::size_t pictures_awaited() const;
  // Whether `key` has been looked up (with or without a texture).
  bool has(std::string_view key) const;
  // Marks `key`'s texture as used by this frame, as get() does; false when it is not looked up yet.
  bool keep(std::string_view key);
  // Ends a frame: textures unused for kIdleFrames frames are released.
  void end_frame();
  static constexpr std::uint64_t kIdleFrames = 120;
  // Looks up every key not looked up yet, decoding their files in parallel; get() then finds them.
  // Without waiting: starts those not on their way, and takes what lands within the budget.
  void prefetch(const std::vector<std::string>& keys);
  // Starts decoding the files of `keys` in the background and returns at once.
  void decode_ahead(const std::vector<std::string>& keys);

  // What decoding has cost so far, for the frame recorder: pictures decoded and the time it took
  // (the wall time of the frames' decoding, so side-by-side decodes count once).
  int pictures_decoded() const { return pictures_decoded_; }
  int pictures_released() const { return pictures_released_; }
  double decoding_ms() const { return decoding_ms_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  SDL_Renderer& renderer_;
  engine::Assets& assets_;
  engine::Log& log_;
  // The keys not looked up yet among `keys`, each once, with their files ("" for none).
  std::vector<std::pair<std::string, std::string>> unknown(const std::vector<std::string>& keys) const;
  void store(std::string key, const std::string& file, SDL_Surface* surface, const std::string& error);

  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the key has no picture
    std::uint64_t last_used = 0;     // the frame that last used it
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> textures_;
  std::uint64_t frame_ = 0;
  std::vector<std::uint32_t> formats_;  // the renderer's texture formats
  // Pictures decoding ahead of their first draw, in batches begun by decode_ahead().
  struct Ahead {
    std::vector<std::string> keys;  // the decoder's file i is that of keys[i]
    std::vector<bool> taken;
    std::unique_ptr<PictureDecoder> decoder;
    bool shown = false;  // wanted by a frame that did not wait, not guessed
    std::uint64_t wanted_at = 0;  // the last frame that wanted one of its pictures
  };
  static constexpr std::size_t kMostAheadBatches = 2;
  std::pair<Ahead*, std::size_t> find_ahead(const std::string& key);
  void start_ahead(std::vector<std::pair<std::string, std::string>> keys_and_files, bool shown);
  void drop_taken_batches();
  // prefetch() of a frame that does not wait.
  void take_within_budget(std::vector<std::pair<std::string, std::string>> wanted,
                          std::chrono::steady_clock::time_point started);
  bool waits_ = true;
  std::chrono::microseconds budget_ = kPictureBudget;
  // The budget is a frame's, however many times it asks (the drawing's get() after prefetch()).
  std::uint64_t budget_frame_ = UINT64_MAX;
  std::chrono::steady_clock::time_point deadline_{};
  bool took_this_frame_ = false;
  std::vector<Ahead> ahead_;
  // Batches dropped while a worker still decodes a file of theirs, destroyed once idle (a frame
  // would otherwise wait for that file).
  std::vector<std::unique_ptr<PictureDecoder>> retiring_;
  void retire(Ahead& batch);
  int pictures_decoded_ = 0;
  int pictures_released_ = 0;
  double decoding_ms_ = 0;
};

}  // namespace app::sdl
