/*
 * Turns relative keys into files under the roots, then reads either a whole text or just the
 * header facts of a picture or sound. Lookups share one path: accept_key refuses and logs a bad
 * key, resolve tries the roots in order, and the file found is read, with separate log lines for a
 * miss and for a file that cannot be read. sprite() and audio_clip() put a cache in front of this
 * path, while load_text() goes to disk on each call. picture_keys() stands apart: it walks the
 * roots and touches neither the caches nor the log.
 */
#include "engine/resources/assets.h"

#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/resources/image_header.h"
#include "engine/resources/wav_header.h"

namespace engine {
namespace {

// The error_code overload keeps a path that is missing or cannot be examined from throwing; both
// come out as false. Links are followed, so a link to a regular file counts.
bool is_existing_file(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the size the file has (a level table is megabytes): no growing copies, and the
  // text is held at its own size for as long as its reader keeps it.
  std::error_code size_unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, size_unknown);
  std::string bytes;
  if (!size_unknown) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since it was measured: with 100 bytes promised and 80 read, the
    // string is cut to 80. Such a short read also sets eof, so the append below is skipped.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  // Whatever the size said, the rest (a file still growing, or one without a size) is read too.
  if (!in.eof()) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Tests bad() and not fail(), because a short read sets failbit as well and is no error here.
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Compares whole parts between slashes: "a/../b" is caught, while "a..b" passes. For "a/.." the
// parts are [0,1) and [2,4), and the second one matches.
bool has_parent_step(std::string_view key) {
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    if (key.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

Assets::Assets(std::vector<std::filesystem::path> roots, Log& log) : roots_(std::move(roots)), log_(log) {}

Assets::Assets(std::filesystem::path root, Log& log) : log_(log) { roots_.push_back(std::move(root)); }

// Keys already looked up keep their cached result, so a picture or sound that was missing before
// this call stays missing even if the new root holds it.
void Assets::add_root(std::filesystem::path root) { roots_.push_back(std::move(root)); }

// `kind` only words the log line. load_text passes the bare name, so an empty one is refused here
// instead of being searched for as "data/.txt".
bool Assets::accept_key(std::string_view kind, std::string_view key) {
  if (key.empty()) {
    log_.error("Assets: empty " + std::string(kind) + " key");
    return false;
  }
  if (key.front() == '/' || has_parent_step(key)) {
    log_.error("Assets: " + std::string(kind) + " key " + quoted(key) +
               " must be relative to the assets folder and stay inside it");
    return false;
  }
  return true;
}

std::string Assets::roots_text() const {
  if (roots_.empty()) return "(no assets folder given)";
  std::string text;
  for (const auto& root : roots_) {
    if (!text.empty()) text += ", ";
    text += root.string();
  }
  return text;
}

std::optional<std::filesystem::path> Assets::resolve(std::string_view key) const {
  // Repeats the tests of accept_key without logging, since front ends call this directly. The
  // leading '/' must be refused before the join below, because joining an absolute path drops the
  // root on its left.
  if (key.empty() || key.front() == '/' || has_parent_step(key)) return std::nullopt;
  for (const auto& root : roots_) {
    std::filesystem::path candidate = root / std::filesystem::path(key);
    if (is_existing_file(candidate)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> Assets::picture_keys() const {
  // The set gives the sorted order and merges a key that several roots hold.
  std::set<std::string> keys;
  for (const auto& root : roots_) {
    std::error_code error;
    // A root that cannot be opened is passed over, and an error while advancing ends the walk of
    // that root only; keys gathered so far are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::filesystem::path& path = it->path();
      const std::string extension = path.extension().string();
      // The extension match is case-sensitive, so "a.PNG" is left out. Under root "assets", the
      // file "assets/Theme1/a.png" becomes "Theme1/a.png", with '/' on every platform, which is
      // the form sprite() takes.
      if ((extension == ".png" || extension == ".jpg") && it->is_regular_file(error))
        keys.insert(path.lexically_relative(root).generic_string());
    }
  }
  return {keys.begin(), keys.end()};
}

std::optional<std::string> Assets::load_text(std::string_view name) {
  if (!accept_key("text", name)) return std::nullopt;
  const std::string relative = "data/" + std::string(name) + ".txt";
  const std::optional<std::filesystem::path> path = resolve(relative);
  if (!path) {
    log_.warning("Assets: no text " + quoted(name) + " (looked for " + relative + " in " + roots_text() +
                 ")");
    return std::nullopt;
  }
  std::optional<std::string> text = read_whole_file(*path);
  if (!text) {
    log_.error("Assets: cannot read text " + quoted(name) + " from " + path->string());
    return std::nullopt;
  }
  // Editors on some systems start UTF-8 files with a byte-order mark; no reader of ours wants it.
  if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

Sprite Assets::sprite(std::string_view key) {
  // The cache is searched with the string_view itself; a std::string is built only when a new
  // entry is stored.
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  Sprite loaded = load_sprite(key);
  sprites_.emplace(std::string(key), loaded);
  return loaded;
}

// Every failure returns the sprite as it stands at that point: key set, size 0 x 0, valid still
// false. The size and the flag are filled in only after the header has been read.
Sprite Assets::load_sprite(std::string_view key) {
  Sprite sprite;
  sprite.key = std::string(key);
  if (!accept_key("picture", key)) return sprite;
  const std::optional<std::filesystem::path> path = resolve(key);
  if (!path) {
    log_.warning("Assets: no picture " + quoted(key) + " in " + roots_text());
    return sprite;
  }
  std::ifstream in(*path, std::ios::binary);
  const std::optional<PixelSize> size = in ? read_image_size(in) : std::nullopt;
  if (!size) {
    log_.error("Assets: picture " + quoted(key) + " at " + path->string() + " is not a readable PNG or JPEG");
    return sprite;
  }
  sprite.width_px = size->width_px;
  sprite.height_px = size->height_px;
  sprite.valid = true;
  return sprite;
}

AudioClip Assets::audio_clip(std::string_view key) {
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  AudioClip loaded = load_clip(key);
  clips_.emplace(std::string(key), loaded);
  return loaded;
}

// Follows the same steps as load_sprite, so a failed clip keeps its key with length 0 and valid
// false.
AudioClip Assets::load_clip(std::string_view key) {
  AudioClip clip;
  clip.key = std::string(key);
  if (!accept_key("sound", key)) return clip;
  const std::optional<std::filesystem::path> path = resolve(key);
  if (!path) {
    log_.warning("Assets: no sound " + quoted(key) + " in " + roots_text());
    return clip;
  }
  std::ifstream in(*path, std::ios::binary);
  const std::optional<WavFormat> wav = in ? read_wav_format(in) : std::nullopt;
  if (!wav) {
    log_.error("Assets: sound " + quoted(key) + " at " + path->string() + " is not a readable WAVE file");
    return clip;
  }
  clip.length_sec = wav->length_sec;
  clip.valid = true;
  return clip;
}

}  // namespace engine
