#pragma once
// PictureDecoder: a batch of picture files decoded into SDL surfaces side by side, on a few worker
// threads started with the batch (or, where threads cannot be made and always in a build without
// them, WW_NO_THREADS, on the thread that asks, which then never waits).
//
// Decoding touches no renderer, so it may run while the game steps; only the thread that owns the
// renderer should turn the surfaces into textures. Where SDL would convert a picture's pixels on its
// way into a texture (an RGB file becomes the renderer's opaque 32-bit format), the worker converts
// it the same way, so the renderer's thread only copies the pixels. take() waits for one file and hands its surface
// over; the batch frees what nobody took, after its threads have finished.
//
//   PictureDecoder batch({"a.png", "b.png"});    // both decode now
//   ... other work ...
//   SDL_Surface* a = batch.take(0);              // waits for a.png; the caller frees it
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace app::sdl {

class PictureDecoder {
 public:
  // `texture_formats`: the renderer's (formats_of); empty leaves every picture as decoded. A batch
  // of one file is decoded by the thread that takes it, unless it starts Ahead (nobody waits yet).
  enum class Start { WhenTaken, Ahead };
  PictureDecoder(std::vector<std::string> files, std::vector<std::uint32_t> texture_formats,
                 Start start = Start::WhenTaken);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  static std::vector<std::uint32_t> formats_of(SDL_Renderer& renderer);

  // The decoded picture of file `i` (null when it could not be decoded: see error()), once; the
  // caller owns it.
  SDL_Surface* take(std::size_t i);
  // Whether take(i) would return at once, waiting until `deadline` at most for it: file `i` is
  // decoded, or no thread decodes in the background (take() then decodes it on the asking thread,
  // as it always would).
  bool ready_by(std::size_t i, std::chrono::steady_clock::time_point deadline);
  const std::string& error(std::size_t i) const { return jobs_[i].error; }
  // Starts no more files; whether a worker is still decoding one. A batch nobody wants any more is
  // stopped and kept until it is idle, since destroying it waits for the file in hand.
  void stop();
  bool busy();

 private:
  struct Job {
    std::string file;
    SDL_Surface* surface = nullptr;
    std::string error;
    bool started = false;
    bool done = false;
  };
  void work();
  Job* next_job();
  void decode(Job& job) const;

  std::vector<std::uint32_t> formats_;
  std::vector<Job> jobs_;
  std::mutex mutex_;
  std::condition_variable decoded_;
  std::size_t next_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace app::sdl
