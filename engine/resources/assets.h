#pragma once
// Assets: the game's packaged files, found by name under one or more root folders.
//
// Roots are searched in the order given; the first root holding a file wins. The app passes the
// assets folder (beside the executable, or `--assets DIR`) first and the build's generated art
// folder after it, so shipped files can override generated ones. Tests point it at a temp folder.
//
//   Assets assets({"/opt/wordwheel/assets", "/opt/wordwheel/generated"}, log);
//   world.provide<Assets>(assets);
//   std::optional<std::string> levels = assets.load_text("levels");   // <root>/data/levels.txt
//   Sprite a = assets.sprite("Theme1/Letters/a.png");                  // native size from the header
//   AudioClip tap = assets.audio_clip("Sounds/tap.wav");               // length from the header
//
// Keys and names are relative, '/' separated and case-sensitive; an absolute key or one with a ".."
// part is refused (it would leave the roots). Whatever cannot be found or read gives an empty
// optional or an invalid value plus one line in the log, never an exception.
//
// Sprites and clips are cached by key, misses included, so a missing picture asked for every frame
// is logged once; files changed on disk after the first lookup are not seen. Which root holds a
// file is told from a listing of its folder in each root, taken at the first search of that
// folder and kept (packaged folders do not change while the game runs; a start asks for a few
// hundred files in a few dozen folders): files added to a folder after its first search are not
// found, a picture or sound removed since is named as missing when it cannot be opened, and a text
// removed since fails to read. Text is read afresh on every call, from the file the listing names
// (it is read once at start anyway). The Log must outlive the Assets. One thread.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/sprite.h"

namespace engine {

class Assets {
 public:
  Assets(std::vector<std::filesystem::path> roots, Log& log);
  Assets(std::filesystem::path root, Log& log);

  // Searched after the roots already given.
  void add_root(std::filesystem::path root);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The text of "<root>/data/<name>.txt" from the first root that has it, as bytes (a leading
  // UTF-8 byte-order mark dropped, line ends left as they are). Missing or unreadable: nullopt.
  std::optional<std::string> load_text(std::string_view name);

  // The picture under `key` (PNG or JPEG, told by its content). Missing, unreadable or another
  // format: an invalid Sprite that still carries the key.
  Sprite sprite(std::string_view key);

  // The sound under `key` (RIFF/WAVE). Missing, unreadable or another format: an invalid clip that
  // still carries the key.
  AudioClip audio_clip(std::string_view key);

  // The file for `key` in the first root that has it, for a front end that decodes it itself.
  // (A regular file, or a link to one, as the folder's listing showed it.)
  std::optional<std::filesystem::path> resolve(std::string_view key) const;

  // Every picture key (.png, .jpg) found under the roots, sorted, each once: what the packaged art
  // holds, so a picture table can be filled from the files rather than from a list kept by hand.
  // The walk lists every folder, and keeps those listings for later searches.
  std::vector<std::string> picture_keys() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  using Cache = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

  // False (and a log line) for a key that could reach outside the roots.
  bool accept_key(std::string_view kind, std::string_view key);
  std::string roots_text() const;
  Sprite load_sprite(std::string_view key);
  AudioClip load_clip(std::string_view key);

  std::vector<std::filesystem::path> roots_;
  Log& log_;
  Cache<Sprite> sprites_;
  // The names of the files of each folder ("", "Theme1/Letters") of each root, listed once.
  using FileNames = std::unordered_set<std::string, KeyHash, std::equal_to<>>;
  const FileNames& folder_files(std::size_t root_index, std::string_view folder) const;
  mutable std::vector<Cache<FileNames>> folders_;
  // Adds the pictures of `folder` ("" or "Theme1/") and below to `keys` and their listings to
  // `listed`; false when a folder could not be read (the walk of this root stops there).
  bool walk_folder(std::size_t root_index, const std::string& folder, std::vector<std::string>& keys,
                   Cache<FileNames>& listed) const;
  Cache<AudioClip> clips_;
};

}  // namespace engine
