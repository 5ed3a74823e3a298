/*
 * Keeps the found words and hint counts of one level in static memory and writes them all out
 * again as one JSON text after each accepted record. Begin comes first: it empties the memory,
 * then refills it only from a stored state with the same id and mode. It writes nothing itself, so
 * another level's state stays stored until the first record replaces it.
 */
#include "src/core/level_progress.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

constexpr const char* kProgressKey = "LevelProgress";

}  // namespace

void LevelProgress::Begin(std::string_view level, bool daily, engine::Log* log) {
  level_ = std::string(level);
  daily_ = daily;
  begun_ = true;
  found_.clear();
  hints_.clear();
  if (!PlayerPrefs::HasKey(kProgressKey)) return;
  const std::string text = PlayerPrefs::GetString(kProgressKey, "");
  // With exceptions off, malformed text gives a discarded value, which is no object and so fails
  // the check below.
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const bool readable = stored.is_object() && stored.contains("level") && stored["level"].is_string() &&
                        stored.contains("daily") && stored["daily"].is_boolean();
  if (!readable) {
    if (log) log->warning("LevelProgress = the stored progress of the level in play cannot be read; it is ignored");
    return;
  }
  if (stored["level"].get<std::string>() != level_ || stored["daily"].get<bool>() != daily_) return;
  bool damaged = false;
  if (const auto found = stored.find("found"); found != stored.end() && found->is_array()) {
    for (const nlohmann::json& word : *found) {
      if (word.is_string())
        found_.push_back(word.get<std::string>());
      else
        damaged = true;
    }
  }
  if (const auto hints = stored.find("hints"); hints != stored.end() && hints->is_object()) {
    for (const auto& [word, letters] : hints->items()) {
      // Takes 1 to 999: 0 or 1000 drops that one hint and keeps the rest. Testing as long long
      // comes before the narrowing to int.
      if (letters.is_number_integer() && letters.get<long long>() > 0 && letters.get<long long>() < 1000)
        hints_[word] = static_cast<int>(letters.get<long long>());
      else
        damaged = true;
    }
  }
  if (damaged && log) log->warning("LevelProgress = parts of the stored progress of " + level_ + " cannot be read; they are ignored");
}

void LevelProgress::RecordFound(std::string_view word) {
  if (!begun_) return;
  found_.emplace_back(word);
  // Hints cover only rows still to find, so a found word gives up its entry.
  if (auto it = hints_.find(word); it != hints_.end()) hints_.erase(it);
  Store();
}

void LevelProgress::RecordHint(std::string_view word, int letters_shown) {
  if (!begun_ || letters_shown <= 0) return;
  hints_[std::string(word)] = letters_shown;
  Store();
}

void LevelProgress::Clear() {
  // Records arriving after this are ignored until the next Begin, so they cannot store the cleared
  // level again.
  begun_ = false;
  found_.clear();
  hints_.clear();
  if (PlayerPrefs::HasKey(kProgressKey)) PlayerPrefs::DeleteKey(kProgressKey);
}

void LevelProgress::Store() {
  nlohmann::json value = {{"level", level_}, {"daily", daily_}, {"found", found_}, {"hints", nlohmann::json::object()}};
  for (const auto& [word, letters] : hints_) value["hints"][word] = letters;
  PlayerPrefs::SetString(kProgressKey, value.dump());
}

}  // namespace wordwheel
