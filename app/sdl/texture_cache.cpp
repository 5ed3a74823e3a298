#include "app/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/sdl/picture_decoder.h"

namespace app::sdl {
namespace {

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets), log_(log), formats_(PictureDecoder::formats_of(renderer)) {}

TextureCache::~TextureCache() {
  ahead_.clear();
  retiring_.clear();
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// True also for a key remembered as having no picture.
bool TextureCache::has(std::string_view key) const { return textures_.find(key) != textures_.end(); }

// Marks a texture as used without drawing it, so the sweep spares it. It loads nothing: an unknown
// key gives false.
bool TextureCache::keep(std::string_view key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return false;
  it->second.last_used = frame_;
  return true;
}

SDL_Texture* TextureCache::get(std::string_view key) {
  if (key.empty()) return nullptr;
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    prefetch({std::string(key)});
    it = textures_.find(key);
    if (it == textures_.end()) return nullptr;  // on its way
  }
  it->second.last_used = frame_;
  return it->second.texture;
}

void TextureCache::end_frame() {
  ++frame_;
  // A sweep a second is plenty: what it frees has waited two.
  constexpr std::uint64_t kSweepEvery = 60;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(textures_, [this](const auto& item) {
    const Entry& entry = item.second;
    if (!entry.texture || frame_ - entry.last_used < kIdleFrames) return false;
    SDL_DestroyTexture(entry.texture);
    ++pictures_released_;
    return true;
  });
  // Decoded for a frame, never taken since: its panel has gone.
  for (Ahead& b : ahead_)
    if (b.shown && frame_ - b.wanted_at >= kIdleFrames) retire(b);
  std::erase_if(ahead_, [](const Ahead& b) { return !b.decoder; });
  std::erase_if(retiring_, [](const std::unique_ptr<PictureDecoder>& d) { return !d->busy(); });
}

// Pairs each new key with its file, or with an empty string when there is none. Duplicates are
// dropped, so a key is decoded and stored once per call.
std::vector<std::pair<std::string, std::string>> TextureCache::unknown(const std::vector<std::string>& keys) const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& key : keys) {
    if (key.empty() || has(key)) continue;
    if (std::any_of(out.begin(), out.end(), [&key](const auto& k) { return k.first == key; })) continue;
    const auto path = assets_.resolve(key);
    out.emplace_back(key, path ? path->string() : std::string());
  }
  return out;
}

// Takes ownership of the surface, which may be null. An empty file name means nothing was found to
// decode, which is neither logged here nor counted.
void TextureCache::store(std::string key, const std::string& file, SDL_Surface* surface, const std::string& error) {
  SDL_Texture* texture = nullptr;
  std::string why = error;
  if (surface) {
    texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    SDL_FreeSurface(surface);  // the texture holds the pixels now
    if (!texture) why = SDL_GetError();
  }
  if (texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else if (!file.empty()) {
    log_.warning("Renderer = cannot decode " + file + ": " + why);
  }
  if (!file.empty()) ++pictures_decoded_;
  // emplace() leaves an existing entry alone and the new texture would then have no owner, so
  // callers pass only keys that came from unknown().
  textures_.emplace(std::move(key), Entry{texture, frame_});
}

std::size_t TextureCache::pictures_on_their_way() const {
  std::size_t n = 0;
  for (const Ahead& batch : ahead_) n += static_cast<std::size_t>(std::count(batch.taken.begin(), batch.taken.end(), false));
  return n;
}

std::size_t TextureCache::pictures_awaited() const {
  std::size_t n = 0;
  for (const Ahead& batch : ahead_)
    if (batch.shown) n += static_cast<std::size_t>(std::count(batch.taken.begin(), batch.taken.end(), false));
  return n;
}

void TextureCache::decode_ahead(const std::vector<std::string>& keys) {
  // Most frames ask again for what is on its way: looked for before any file is.
  std::vector<std::string> fresh;
  for (const std::string& key : keys)
    if (!find_ahead(key).first) fresh.push_back(key);
  start_ahead(unknown(fresh), false);
}

void TextureCache::start_ahead(std::vector<std::pair<std::string, std::string>> keys_and_files, bool shown) {
  Ahead batch;
  batch.shown = shown;
  batch.wanted_at = frame_;
  std::vector<std::string> files;
  for (auto& [key, file] : keys_and_files) {
    if (file.empty()) {
      store(std::move(key), file, nullptr, {});  // no file: remembered as none, as get() would
      continue;
    }
    batch.keys.push_back(std::move(key));
    files.push_back(std::move(file));
  }
  if (files.empty()) return;
  batch.taken.assign(files.size(), false);
  batch.decoder = std::make_unique<PictureDecoder>(std::move(files), formats_, PictureDecoder::Start::Ahead);
  ahead_.push_back(std::move(batch));
  // A guess nobody drew is not kept for ever: the oldest is dropped (after its threads end).
  if (shown) return;
  const auto guesses = std::count_if(ahead_.begin(), ahead_.end(), [](const Ahead& b) { return !b.shown; });
  if (static_cast<std::size_t>(guesses) > kMostAheadBatches) {
    auto oldest = std::find_if(ahead_.begin(), ahead_.end(), [](const Ahead& b) { return !b.shown; });
    retire(*oldest);
    ahead_.erase(oldest);
  }
}

void TextureCache::retire(Ahead& batch) {
  batch.decoder->stop();
  if (batch.decoder->busy()) retiring_.push_back(std::move(batch.decoder));
  batch.decoder.reset();
}

void TextureCache::drop_taken_batches() {
  std::erase_if(ahead_, [](const Ahead& b) { return std::all_of(b.taken.begin(), b.taken.end(), [](bool t) { return t; }); });
}

void TextureCache::take_within_budget(std::vector<std::pair<std::string, std::string>> wanted,
                                      std::chrono::steady_clock::time_point started) {
  // What is not on its way yet starts now, side by side with what is.
  std::vector<std::pair<std::string, std::string>> fresh;
  for (const auto& key_and_file : wanted)
    if (!find_ahead(key_and_file.first).first) fresh.push_back(key_and_file);
  start_ahead(std::move(fresh), true);
  if (budget_frame_ != frame_) {
    budget_frame_ = frame_;
    deadline_ = started + budget_;
    took_this_frame_ = false;
  }
  // First what is decoded already, then, while the budget lasts, what is still decoding: one slow
  // picture does not hold up those that are there. Past the budget a frame still takes one picture
  // that is decoded, so every picture lands.
  for (const bool waiting : {false, true}) {
    for (auto& [key, file] : wanted) {
      auto [batch, i] = find_ahead(key);
      if (!batch) continue;  // no file (stored as none), or taken
      batch->wanted_at = frame_;
      const auto now = std::chrono::steady_clock::now();
      const bool in_time = now < deadline_;
      if (waiting && !in_time) break;
      if (!in_time && took_this_frame_) continue;
      if (!batch->decoder->ready_by(i, waiting ? deadline_ : now)) continue;  // left to a later frame
      took_this_frame_ = true;
      SDL_Surface* surface = batch->decoder->take(i);
      batch->taken[i] = true;
      store(key, file, surface, batch->decoder->error(i));  // a copy: the second pass looks again
    }
  }
  drop_taken_batches();
  decoding_ms_ += ms_since(started);
}

// Finds a picture begun ahead and not yet collected. The pointer leads into ahead_, so it is good
// only until that vector changes.
std::pair<TextureCache::Ahead*, std::size_t> TextureCache::find_ahead(const std::string& key) {
  for (Ahead& batch : ahead_)
    for (std::size_t i = 0; i < batch.keys.size(); ++i)
      if (!batch.taken[i] && batch.keys[i] == key) return {&batch, i};
  return {nullptr, 0};
}

void TextureCache::prefetch(const std::vector<std::string>& keys) {
  auto wanted = unknown(keys);
  if (wanted.empty()) return;
  const auto started = std::chrono::steady_clock::now();
  if (!waits_) return take_within_budget(std::move(wanted), started);
  // What was begun ahead is taken from there; the rest is decoded now, side by side.
  std::vector<std::pair<std::string, std::string>> rest;
  for (auto& [key, file] : wanted) {
    if (auto [batch, i] = find_ahead(key); batch) {
      SDL_Surface* surface = batch->decoder->take(i);
      batch->taken[i] = true;
      store(std::move(key), file, surface, batch->decoder->error(i));
    } else {
      rest.emplace_back(std::move(key), std::move(file));
    }
  }
  drop_taken_batches();
  std::vector<std::string> files;
  for (const auto& [key, file] : rest)
    if (!file.empty()) files.push_back(file);
  PictureDecoder batch(std::move(files), formats_);
  std::size_t next = 0;
  for (auto& [key, file] : rest) {
    if (file.empty()) {
      store(std::move(key), file, nullptr, {});
      continue;
    }
    const std::size_t i = next++;
    SDL_Surface* surface = batch.take(i);
    store(std::move(key), file, surface, batch.error(i));
  }
  decoding_ms_ += ms_since(started);
}

}  // namespace app::sdl
