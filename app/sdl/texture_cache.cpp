#include "app/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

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
  growing_.clear();
  for (auto& [key, kept] : textures_)
    if (kept.texture) SDL_DestroyTexture(kept.texture);
}

bool TextureCache::has(std::string_view key) const { return textures_.find(key) != textures_.end(); }

SDL_Texture* TextureCache::get(std::string_view key) {
  if (key.empty()) return nullptr;
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.texture;
  prefetch({std::string(key)});
  return textures_.find(key)->second.texture;
}

std::vector<TextureCache::Wanted> TextureCache::unknown(const std::vector<std::string>& keys,
                                                        const std::vector<engine::Vec2>& drawn_px) const {
  std::vector<Wanted> out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    if (key.empty() || has(key)) continue;
    const engine::Vec2 drawn = i < drawn_px.size() ? drawn_px[i] : engine::Vec2{};
    auto same = std::find_if(out.begin(), out.end(), [&key](const Wanted& w) { return w.key == key; });
    if (same != out.end()) {
      // Drawn twice at once: kept at the bigger size (or whole, when either is not known).
      const bool both_known = same->drawn_px.x > 0 && drawn.x > 0;
      same->drawn_px = both_known ? engine::Vec2{std::max(same->drawn_px.x, drawn.x), std::max(same->drawn_px.y, drawn.y)}
                                  : engine::Vec2{};
      continue;
    }
    const auto path = assets_.resolve(key);
    out.push_back({key, path ? path->string() : std::string(), drawn});
  }
  return out;
}

namespace {

PictureDecoder::Fit fit_of(engine::Vec2 drawn_px) {
  if (!(drawn_px.x > 0) || !(drawn_px.y > 0)) return {};
  return {static_cast<int>(std::ceil(drawn_px.x)), static_cast<int>(std::ceil(drawn_px.y))};
}

bool smaller_than_file(const SDL_Surface* surface, PictureDecoder::Fit file_size) {
  return surface && (surface->w < file_size.w_px || surface->h < file_size.h_px);
}

}  // namespace

void TextureCache::store(std::string key, const std::string& file, SDL_Surface* surface, const std::string& error,
                         bool shrunk) {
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
  Kept& kept = textures_[std::move(key)];
  const bool resized = kept.texture != nullptr;  // decoded again at another size
  if (kept.texture) SDL_DestroyTexture(kept.texture);
  kept = Kept{};
  kept.texture = texture;
  kept.file = file;
  kept.shrunk = shrunk && texture;
  kept.settled = !texture || resized;  // resized once is enough: no picture is resized back and forth
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &kept.w_px, &kept.h_px);
}

void TextureCache::drawn_at(std::string_view key, engine::Vec2 size_px) {
  auto it = textures_.find(key);
  if (it == textures_.end() || !it->second.texture) return;
  Kept& kept = it->second;
  // A little larger than kept is not worth a decode: linear filtering hides a few per cent.
  constexpr float kGrowthShown = 1.02f;
  const auto w = static_cast<float>(kept.w_px), h = static_cast<float>(kept.h_px);
  if (kept.shrunk && (size_px.x > w * kGrowthShown + 1 || size_px.y > h * kGrowthShown + 1)) {
    kept.shrunk = false;  // asked for once: the whole picture is on its way
    kept.settled = true;
    redecode(it->first, kept.file, {});
    return;
  }
  if (kept.settled) return;
  // Kept whole, and drawn for a while: shrunk when it has never been drawn near its size.
  constexpr int kDrawsToSettle = 60;
  constexpr float kWorthShrinking = 0.8f;
  kept.most_drawn_px = {std::max(kept.most_drawn_px.x, size_px.x), std::max(kept.most_drawn_px.y, size_px.y)};
  if (++kept.draws < kDrawsToSettle) return;
  kept.settled = true;
  if (kept.most_drawn_px.x < w * kWorthShrinking && kept.most_drawn_px.y < h * kWorthShrinking && kept.most_drawn_px.x > 0 &&
      kept.most_drawn_px.y > 0)
    redecode(it->first, kept.file, kept.most_drawn_px);
}

void TextureCache::redecode(const std::string& key, const std::string& file, engine::Vec2 fit_px) {
  growing_.push_back({key, std::make_unique<PictureDecoder>(std::vector<std::string>{file}, formats_,
                                                            std::vector<PictureDecoder::Fit>{fit_of(fit_px)}, true)});
}

void TextureCache::take_grown() {
  std::erase_if(growing_, [this](Growing& g) {
    if (!g.decoder->ready(0)) return false;
    SDL_Surface* surface = g.decoder->take(0);
    // A picture that cannot be read again keeps the one it has.
    if (surface) {
      const bool shrunk = smaller_than_file(surface, g.decoder->file_size(0));
      store(g.key, g.decoder->file(0), surface, {}, shrunk);
    }
    return true;
  });
}

void TextureCache::decode_ahead(const std::vector<std::string>& keys, const std::vector<engine::Vec2>& drawn_px) {
  // Most frames ask again for what is on its way: looked for before any file is.
  std::vector<std::string> fresh;
  std::vector<engine::Vec2> fresh_px;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!find_ahead(keys[i]).first) {
      fresh.push_back(keys[i]);
      fresh_px.push_back(i < drawn_px.size() ? drawn_px[i] : engine::Vec2{});
    }
  Ahead batch;
  std::vector<std::string> files;
  std::vector<PictureDecoder::Fit> fits;
  for (Wanted& w : unknown(fresh, fresh_px)) {
    if (w.file.empty()) {
      store(std::move(w.key), w.file, nullptr, {}, false);  // no file: remembered as none, as get() would
      continue;
    }
    batch.keys.push_back(std::move(w.key));
    files.push_back(std::move(w.file));
    fits.push_back(fit_of(w.drawn_px));
  }
  if (files.empty()) return;
  batch.taken.assign(files.size(), false);
  batch.decoder = std::make_unique<PictureDecoder>(std::move(files), formats_, std::move(fits));
  ahead_.push_back(std::move(batch));
  // A guess nobody drew is not kept for ever: the oldest is dropped (after its threads end).
  if (ahead_.size() > kMostAheadBatches) ahead_.erase(ahead_.begin());
}

std::pair<TextureCache::Ahead*, std::size_t> TextureCache::find_ahead(const std::string& key) {
  for (Ahead& batch : ahead_)
    for (std::size_t i = 0; i < batch.keys.size(); ++i)
      if (!batch.taken[i] && batch.keys[i] == key) return {&batch, i};
  return {nullptr, 0};
}

void TextureCache::prefetch(const std::vector<std::string>& keys, const std::vector<engine::Vec2>& drawn_px) {
  if (!growing_.empty()) take_grown();
  auto wanted = unknown(keys, drawn_px);
  if (wanted.empty()) return;
  const auto started = std::chrono::steady_clock::now();
  // What was begun ahead is taken from there; the rest is decoded now, side by side.
  std::vector<Wanted> rest;
  for (Wanted& w : wanted) {
    if (auto [batch, i] = find_ahead(w.key); batch) {
      SDL_Surface* surface = batch->decoder->take(i);
      batch->taken[i] = true;
      const bool shrunk = smaller_than_file(surface, batch->decoder->file_size(i));
      store(std::move(w.key), w.file, surface, batch->decoder->error(i), shrunk);
    } else {
      rest.push_back(std::move(w));
    }
  }
  std::erase_if(ahead_, [](const Ahead& b) { return std::all_of(b.taken.begin(), b.taken.end(), [](bool t) { return t; }); });
  std::vector<std::string> files;
  std::vector<PictureDecoder::Fit> fits;
  for (const Wanted& w : rest)
    if (!w.file.empty()) {
      files.push_back(w.file);
      fits.push_back(fit_of(w.drawn_px));
    }
  PictureDecoder batch(std::move(files), formats_, std::move(fits));
  std::size_t next = 0;
  for (Wanted& w : rest) {
    if (w.file.empty()) {
      store(std::move(w.key), w.file, nullptr, {}, false);
      continue;
    }
    const std::size_t i = next++;
    SDL_Surface* surface = batch.take(i);
    const bool shrunk = smaller_than_file(surface, batch.file_size(i));
    store(std::move(w.key), w.file, surface, batch.error(i), shrunk);
  }
  decoding_ms_ += ms_since(started);
}

}  // namespace app::sdl
