#include "engine/resources/assets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/resources/image_header.h"
#include "engine/resources/wav_header.h"

namespace engine {
namespace {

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
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  // Whatever the size said, the rest (a file still growing, or one without a size) is read too.
  if (!in.eof()) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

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

void Assets::add_root(std::filesystem::path root) { roots_.push_back(std::move(root)); }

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

const Assets::FileNames& Assets::folder_files(std::size_t root_index, std::string_view folder) const {
  if (folders_.size() < roots_.size()) folders_.resize(roots_.size());
  Cache<FileNames>& listings = folders_[root_index];
  if (auto it = listings.find(folder); it != listings.end()) return it->second;
  FileNames names;
  std::error_code error;
  // A folder a root lacks lists nothing; an entry whose type the listing cannot tell (a link, some
  // file systems) is asked about on its own, so a link to a file counts as the file.
  for (auto it = std::filesystem::directory_iterator(roots_[root_index] / std::filesystem::path(folder), error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code type_error;
    if (it->is_regular_file(type_error)) names.insert(it->path().filename().string());
  }
  return listings.emplace(std::string(folder), std::move(names)).first->second;
}

std::optional<std::filesystem::path> Assets::resolve(std::string_view key) const {
  if (key.empty() || key.front() == '/' || has_parent_step(key)) return std::nullopt;
  const std::size_t slash = key.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
  const std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
  // A key naming a folder, or with empty or "." steps, is not a listed name: ask the disk itself.
  const bool plain = !name.empty() && name != "." && key.find("//") == std::string_view::npos &&
                     !key.starts_with("./") && key.find("/./") == std::string_view::npos;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (plain) {
      if (folder_files(i, folder).contains(name)) return roots_[i] / std::filesystem::path(key);
    } else if (std::filesystem::path candidate = roots_[i] / std::filesystem::path(key); is_existing_file(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

namespace {

// What path::extension() calls ".png" or ".jpg": a name of more than the dot and the three letters.
bool is_picture_name(std::string_view name) {
  return name.size() > 4 && (name.ends_with(".png") || name.ends_with(".jpg"));
}

}  // namespace

bool Assets::walk_folder(std::size_t root_index, const std::string& folder, std::vector<std::string>& keys,
                         Cache<FileNames>& listed) const {
  FileNames names;
  std::vector<std::string> subfolders;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(roots_[root_index] / folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code type_error;
    // Into folders, not links to folders (a linked folder is listed when first searched).
    if (it->is_directory(type_error) && !it->is_symlink(type_error)) {
      subfolders.push_back(std::move(name));
    } else if (it->is_regular_file(type_error)) {
      if (is_picture_name(name)) keys.push_back(folder + name);
      names.insert(std::move(name));
    }
  }
  if (error) return false;
  // "Theme1/" is listed as "Theme1", the folder part of its keys.
  listed.try_emplace(folder.empty() ? folder : folder.substr(0, folder.size() - 1), std::move(names));
  for (const std::string& sub : subfolders)
    if (!walk_folder(root_index, folder + sub + "/", keys, listed)) return false;
  return true;
}

std::vector<std::string> Assets::picture_keys() const {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    // The walk sees every folder of the root, so their listings are kept for resolve() — only when
    // it went through: a walk stopped by an error keeps the pictures it found but no listing.
    Cache<FileNames> listed;
    if (!walk_folder(i, "", keys, listed)) continue;
    if (folders_.size() < roots_.size()) folders_.resize(roots_.size());
    for (auto& [folder, names] : listed) folders_[i].try_emplace(folder, std::move(names));
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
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
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  Sprite loaded = load_sprite(key);
  sprites_.emplace(std::string(key), loaded);
  return loaded;
}

Sprite Assets::load_sprite(std::string_view key) {
  Sprite sprite;
  sprite.key = std::string(key);
  if (!accept_key("picture", key)) return sprite;
  const std::optional<std::filesystem::path> path = resolve(key);
  std::ifstream in;
  if (path) in.open(*path, std::ios::binary);
  // Listed but gone since the listing: missing, as it would have been had it never been there.
  if (!path || (!in && !is_existing_file(*path))) {
    log_.warning("Assets: no picture " + quoted(key) + " in " + roots_text());
    return sprite;
  }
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

AudioClip Assets::load_clip(std::string_view key) {
  AudioClip clip;
  clip.key = std::string(key);
  if (!accept_key("sound", key)) return clip;
  const std::optional<std::filesystem::path> path = resolve(key);
  std::ifstream in;
  if (path) in.open(*path, std::ios::binary);
  if (!path || (!in && !is_existing_file(*path))) {
    log_.warning("Assets: no sound " + quoted(key) + " in " + roots_text());
    return clip;
  }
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
