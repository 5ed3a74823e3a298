#include "src/core/game_manager.h"

#include <algorithm>
#include <climits>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/routine/routine_runner.h"
#include "src/core/data_manager.h"
#include "src/core/found_bonus_words.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"

namespace wordwheel {
namespace {

constexpr int kExtraWordsPerFrame = 10;

// Keys whose life is one day; the roll-over deletes them.
constexpr std::string_view kDailyKeys[] = {
    "DailyReward",           "levelclear_intcount",    "shuffle_videocount",    "wakeup_intcount",
    "freecoin_videocount",   "spindouble_videocount",  "dailydouble_videocount", "DailyLv1",
    "DailyLv2",              "DailyLv3",               "DailyLv4",               "DailyLv5",
};

}  // namespace

int GameManager::Gold() { return PlayerPrefs::GetInt("Gold", 0); }

void GameManager::SetGold(int gold) {
  PlayerPrefs::SetInt("Gold", std::max(gold, 0));
  CheckDataEvent.raise(DataType::Gold);
}

void GameManager::AddGold(int coins) { SetGold(SaturatingAdd(Gold(), std::max(coins, 0))); }

bool GameManager::SpendGold(int price) {
  price = std::max(price, 0);
  const int gold = Gold();
  if (gold < price) return false;
  SetGold(gold - price);
  return true;
}

int GameManager::ThemeID() {
  // A damaged or foreign store (0, 6, -1, text) must not point the pictures at a theme that does
  // not exist: the screen would draw blank and the chooser's marker would index past its tiles.
  const int theme = PlayerPrefs::GetInt("ThemeID", kFirstTheme);
  return theme >= kFirstTheme && theme <= kLastTheme ? theme : kFirstTheme;
}

void GameManager::SetThemeID(int theme) {
  PlayerPrefs::SetInt("ThemeID", theme);
  CheckTheme.raise();
}

bool GameManager::Bo_NoAdv() { return PlayerPrefs::HasKey("Bo_NoAdv"); }

void GameManager::SetBo_NoAdv(bool no_ads) {
  if (no_ads) PlayerPrefs::SetInt("Bo_NoAdv", 0);
}

void GameManager::awake() {
  instance = this;
  // The engine's frame rate and multi-touch switches live with the application.
  if (auto* app = world().find_service<engine::Application>()) {
    app->multi_touch_enabled = false;
    app->target_frame_rate = 60;
  }
}

void GameManager::on_destroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::FirstEnter() {
  PlayerPrefs::SetInt("Chapter1", 1);
  PlayerPrefs::SetInt("First", 1);
}

void GameManager::InitGameData() {
  engine::Log fallback;
  engine::Log& log = world().find_service<engine::Log>() ? world().service<engine::Log>() : fallback;
  engine::Assets* assets = world().find_service<engine::Assets>();
  DataManager::Init(
      [assets](std::string_view name) -> std::optional<std::string> {
        return assets ? assets->load_text(name) : std::nullopt;
      },
      log);
  data_loaded_ = true;

  const int day = world().service<engine::LocalClock>().now().day();
  if (day != PlayerPrefs::GetInt("CheckDay", 0)) {
    PlayerPrefs::SetInt("CheckDay", day);
    CheckDailyData();
  }
  engine::start_routine(*this, CheckExtraWords());
  engine::start_routine(*this, FoundBonusWords::ListEarlierFinds());
  if (day != PlayerPrefs::GetInt("NewDay", 0)) NewDay();
}

void GameManager::CheckDailyData() { PlayerPrefs::DeleteKey("DailyLv1"); }

void GameManager::NewDay() {
  PlayerPrefs::SetInt("NeedCheck", 0);
  for (std::string_view key : kDailyKeys) PlayerPrefs::DeleteKey(key);
  PlayerPrefs::SetInt("NewDay", world().service<engine::LocalClock>().now().day());
}

engine::Routine GameManager::CheckExtraWords() {
  // A start that could not read the dictionary (a missing or damaged data folder, or a dictionary
  // without a word) must leave the stored progress of the copy alone: storing its count would
  // make the next good start walk everything again.
  if (!DataManager::HasDictionaryWords()) co_return;
  const ExtraWordList& entries = DataManager::Arry_ExtraWords();
  const int n = static_cast<int>(std::min<std::size_t>(entries.size(), INT_MAX));
  const int copied = PlayerPrefs::GetInt("ExtraWordsCount", 0);
  if (n == copied) co_return;
  // The shipped dictionary holds one word per line, so the walk moves on by one entry after every
  // entry and every word becomes an accepted extra word.
  for (int i = std::max(copied, 0); i < n; ++i) {
    const std::string word = DataManager::DictionaryWord(entries[static_cast<std::size_t>(i)]);
    // The mark of a word the player has found stays: a walk again over the same words (a count
    // lost or lowered, a longer dictionary that repeats them) adds only the marks that are missing.
    if (const std::string key = "Extra" + word; !word.empty() && !PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    if ((i + 1) % kExtraWordsPerFrame == 0) co_await engine::next_frame();
  }
  PlayerPrefs::SetInt("ExtraWordsCount", n);
}

}  // namespace wordwheel
