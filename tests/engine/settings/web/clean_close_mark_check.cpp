// The clean-close mark (engine/settings/clean_close_mark.h) where the browser build keeps its store:
// emscripten's in-memory file system, built with emcc and run by node (scripts/web-smoke.sh). That
// file system stamps whole seconds and numbers files afresh on every load, so a mark there must
// never vouch for a file: each case below is one way a mark could appear to, and every one must
// leave the next start to its full check. Prints "clean-close mark check: FAILED ..." per broken
// case and exits 1 if any.
#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/settings/clean_close_mark.h"

namespace {

int failures = 0;

void fail(const std::string& what) {
  ++failures;
  std::printf("clean-close mark check: FAILED %s\n", what.c_str());
}

void write_file(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A mark as a desktop close writes it for `store` as it is now, its own stamp `later_sec` after
// the store's: what take_clean_close_mark() trusts on a file system that can tell files apart.
void forge_mark(const std::filesystem::path& store, long later_sec) {
  struct stat info {};
  ::stat(store.c_str(), &info);
  const std::filesystem::path mark = engine::clean_close_mark_path(store);
  write_file(mark, "wordwheel-settings-clean-close 1 " + std::to_string(info.st_dev) + " " +
                       std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
                       std::to_string(info.st_mtim.tv_sec) + " " + std::to_string(info.st_mtim.tv_nsec) +
                       " " + std::to_string(info.st_ctim.tv_sec) + " " +
                       std::to_string(info.st_ctim.tv_nsec) + "\n");
  struct utimbuf times {};
  times.actime = times.modtime = info.st_mtim.tv_sec + later_sec;
  ::utime(mark.c_str(), &times);
}

struct Case {
  const char* name;
  void (*make_mark)(const std::filesystem::path& store);
};

const Case kCases[] = {
    // A close writes the mark again and again for over a second: on a file system that stamps whole
    // seconds, one of those writes lands after the second ticks and would be kept.
    {"a close's own mark, written for over a second",
     [](const std::filesystem::path& store) {
       const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
       while (std::chrono::steady_clock::now() < until) {
         if (engine::write_clean_close_mark(store)) fail("write_clean_close_mark() claimed to leave a mark");
         if (std::filesystem::exists(engine::clean_close_mark_path(store))) {
           fail("write_clean_close_mark() left a mark file");
           return;
         }
       }
     }},
    // A mark whose every figure matches the store, stamped after it (as a load from IndexedDB
    // restores both files' times).
    {"a mark matching the store, stamped later",
     [](const std::filesystem::path& store) { forge_mark(store, 5); }},
    {"a mark matching the store, stamped a second later",
     [](const std::filesystem::path& store) { forge_mark(store, 1); }},
};

}  // namespace

int main() {
  const std::filesystem::path folder = "/data";
  std::filesystem::create_directories(folder);
  const std::filesystem::path store = folder / "settings.db";
  for (const Case& c : kCases) {
    write_file(store, "a store of some bytes");
    c.make_mark(store);
    if (engine::take_clean_close_mark(store)) fail(std::string(c.name) + ": the mark vouched for the store");
    if (std::filesystem::exists(engine::clean_close_mark_path(store)))
      fail(std::string(c.name) + ": take_clean_close_mark() left the mark behind");
  }
  // A close after a start that found no mark leaves none for the next.
  if (engine::write_clean_close_mark(store) || engine::take_clean_close_mark(store))
    fail("a close followed by a start trusted a mark");
  std::printf("clean-close mark check: done, %d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
