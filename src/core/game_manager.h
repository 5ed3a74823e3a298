#pragma once
// GameManager: the game-state object. It owns the coin balance, the chosen theme and the no-ads
// flag (all in the stored settings, read afresh on every access), announces their changes, and,
// when the home screen's start gate opens, loads the level data, rolls the day over and copies the
// extra-word dictionary into the store. It knows no panel: the start-up sequence that opens the
// home screen and sends the start report is GameStartSequence's (src/screens/), on the same object.
//
// One component on a scene object of the main scene, made active with the scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

namespace wordwheel {

enum class DataType { Gold = 0 };

class GameManager : public engine::Component {
 public:
  static inline GameManager* instance = nullptr;

  // --- stored state ---------------------------------------------------------------------------
  static int Gold();  // "Gold", 0
  // Stores the balance, then raises CheckDataEvent(Gold), even when the value did not change.
  // A negative balance is stored as 0: no payout or price may leave the player owing coins.
  static void SetGold(int gold);
  // Pays `coins` (a negative amount pays nothing); the balance stops at the largest int instead of
  // wrapping.
  static void AddGold(int coins);
  // Takes `price` coins (a negative price is free) when the balance holds them; false, with
  // nothing taken and nothing raised, when it does not.
  static bool SpendGold(int price);
  static constexpr int kFirstTheme = 1;
  static constexpr int kLastTheme = 5;
  static int ThemeID();  // "ThemeID", 1; a stored value outside 1..5 reads as 1
  // Stores the theme, then raises CheckTheme.
  static void SetThemeID(int theme);
  // True exactly when "Bo_NoAdv" exists; setting true stores 0, setting false does nothing.
  static bool Bo_NoAdv();
  static void SetBo_NoAdv(bool no_ads);

  static inline engine::Event<> CheckTheme;
  static inline engine::Event<DataType> CheckDataEvent;

  // --- start-up and the day ---------------------------------------------------------------------
  // The first run's keys ("Chapter1", "First"); the start-up sequence calls it once per install.
  void FirstEnter();
  // Called once by the home screen's start gate. Also starts the one walk that lists the bonus
  // words an older store found without an entry (FoundBonusWords::ListEarlierFinds).
  void InitGameData();
  void CheckDailyData();
  void NewDay();
  // Copies the dictionary lines not copied yet into "Extra" + word = 0, ten entries a frame, then
  // stores "ExtraWordsCount". A word that already has a mark keeps it (a found word is never reset);
  // when the dictionary could not be read (or holds no word) nothing is written at all. Judging
  // does not wait for the copy: it reads the dictionary in memory (DataManager::IsDictionaryWord).
  engine::Routine CheckExtraWords();

  // True once InitGameData has run in this process.
  static bool DataLoaded() { return data_loaded_; }
  // For tests that build several scenes in one process.
  static void ResetForTests() { data_loaded_ = false; }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  static inline bool data_loaded_ = false;
};

}  // namespace wordwheel
