#include "app/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace app::sdl {
namespace {

// Decoding is bound by memory and zlib; past a few threads the machine's other work suffers more
// than the frame gains.
constexpr unsigned kMostDecodeThreads = 4;

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

struct Decode {
  std::string key;
  std::string path;  // empty: no file for the key
  SDL_Surface* surface = nullptr;
  std::string error;
};

void decode(Decode& job) {
  if (job.path.empty()) return;
  job.surface = IMG_Load(job.path.c_str());
  if (!job.surface) job.error = IMG_GetError();
}

// Runs every job, side by side where threads can be made.
void decode_all(std::vector<Decode>& jobs) {
  std::atomic<std::size_t> next{0};
  auto worker = [&jobs, &next] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) decode(jobs[i]);
  };
  const unsigned helpers =
      std::min<unsigned>({kMostDecodeThreads, std::max(1u, std::thread::hardware_concurrency()),
                          static_cast<unsigned>(jobs.size())}) - 1;
  std::vector<std::thread> threads;
  try {
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(worker);
  } catch (const std::system_error&) {
    // No threads here (a build without them): the calling thread decodes what is left.
  }
  worker();
  for (std::thread& t : threads) t.join();
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {}

TextureCache::~TextureCache() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

bool TextureCache::has(std::string_view key) const { return textures_.find(key) != textures_.end(); }

SDL_Texture* TextureCache::get(std::string_view key) {
  if (key.empty()) return nullptr;
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  prefetch({std::string(key)});
  return textures_.find(key)->second;
}

void TextureCache::prefetch(const std::vector<std::string>& keys) {
  std::vector<Decode> jobs;
  for (const std::string& key : keys) {
    if (key.empty() || has(key)) continue;
    if (std::any_of(jobs.begin(), jobs.end(), [&key](const Decode& j) { return j.key == key; })) continue;
    const auto path = assets_.resolve(key);
    jobs.push_back({key, path ? path->string() : std::string(), nullptr, {}});
  }
  if (jobs.empty()) return;
  const auto started = std::chrono::steady_clock::now();
  decode_all(jobs);
  for (Decode& job : jobs) {
    SDL_Texture* texture = nullptr;
    if (job.surface) {
      texture = SDL_CreateTextureFromSurface(&renderer_, job.surface);
      SDL_FreeSurface(job.surface);
      if (!texture) job.error = SDL_GetError();
    }
    if (texture) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else if (!job.path.empty()) {
      log_.warning("Renderer = cannot decode " + job.path + ": " + job.error);
    }
    if (!job.path.empty()) ++pictures_decoded_;
    textures_.emplace(std::move(job.key), texture);
  }
  decoding_ms_ += ms_since(started);
}

}  // namespace app::sdl
