#include "app/sdl/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace app::sdl {
namespace {

// Decoding is bound by memory and zlib; past a few threads the machine's other work suffers more
// than the frame gains.
[[maybe_unused]] constexpr unsigned kMostThreads = 4;

// The format SDL_CreateTextureFromSurface gives a texture of `surface` when that is plain to see:
// its own, when the renderer has it; else the renderer's first with alpha exactly when the picture
// has alpha. 0 (leave it to SDL) for a picture with a palette or a colour key, whose alpha SDL works
// out by rules of its own.
Uint32 texture_format_for(const SDL_Surface& surface, const std::vector<std::uint32_t>& formats) {
  const SDL_PixelFormat& own = *surface.format;
  if (own.palette || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return 0;
  if (std::find(formats.begin(), formats.end(), own.format) != formats.end()) return own.format;
  const bool needs_alpha = own.Amask != 0;
  for (Uint32 f : formats)
    if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == needs_alpha) return f;
  return 0;
}

}  // namespace

std::vector<std::uint32_t> PictureDecoder::formats_of(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0) return {};
  return {info.texture_formats, info.texture_formats + info.num_texture_formats};
}

PictureDecoder::PictureDecoder(std::vector<std::string> files, std::vector<std::uint32_t> texture_formats,
                               Start start)
    : formats_(std::move(texture_formats)) {
  jobs_.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) jobs_[i].file = std::move(files[i]);
  if (jobs_.empty() || (jobs_.size() < 2 && start == Start::WhenTaken)) return;
#ifdef WW_NO_THREADS
  // A build without threads (the browser's): making one would abort, not throw. take() decodes
  // each file on the asking thread and never waits.
  return;
#else
  const unsigned threads = std::min<unsigned>(
      {kMostThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(jobs_.size())});
  try {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // No threads could be made: take() decodes on the asking thread.
  }
#endif
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    next_ = jobs_.size();  // the workers start nothing more
  }
  for (std::thread& t : threads_) t.join();
  for (Job& job : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

PictureDecoder::Job* PictureDecoder::next_job() {
  std::lock_guard lock(mutex_);
  while (next_ < jobs_.size() && jobs_[next_].started) ++next_;
  if (next_ >= jobs_.size()) return nullptr;
  jobs_[next_].started = true;
  return &jobs_[next_++];
}

void PictureDecoder::decode(Job& job) const {
  job.surface = IMG_Load(job.file.c_str());
  if (!job.surface) {
    job.error = IMG_GetError();
    return;
  }
  const Uint32 format = formats_.empty() ? 0 : texture_format_for(*job.surface, formats_);
  if (format == 0 || format == job.surface->format->format) return;
  if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(job.surface, format, 0)) {
    SDL_FreeSurface(job.surface);
    job.surface = converted;
  }
}

void PictureDecoder::work() {
  while (Job* job = next_job()) {
    decode(*job);
    std::lock_guard lock(mutex_);
    job->done = true;
    decoded_.notify_all();
  }
}

void PictureDecoder::stop() {
  std::lock_guard lock(mutex_);
  next_ = jobs_.size();
}

bool PictureDecoder::busy() {
  std::lock_guard lock(mutex_);
  return std::any_of(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.started && !job.done; });
}

bool PictureDecoder::ready_by(std::size_t i, std::chrono::steady_clock::time_point deadline) {
  if (threads_.empty()) return true;
  Job& job = jobs_[i];
  std::unique_lock lock(mutex_);
  return decoded_.wait_until(lock, deadline, [&job] { return job.done; });
}

SDL_Surface* PictureDecoder::take(std::size_t i) {
  Job& job = jobs_[i];
  std::unique_lock lock(mutex_);
  if (!job.started) {
    // Nobody has begun it (no threads, or they are busy): decode it here rather than wait.
    job.started = true;
    lock.unlock();
    decode(job);
    lock.lock();
    job.done = true;
  }
  decoded_.wait(lock, [&job] { return job.done; });
  SDL_Surface* surface = job.surface;
  job.surface = nullptr;
  return surface;
}

}  // namespace app::sdl
