#include "app/tour/tour_views.h"

#include <algorithm>

#include "app/tour/tour_session.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/extra_words_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/consent/consent_check.h"
#include "src/services/consent/consent_sdk.h"

namespace app {
namespace {

using wordwheel::SceneManager;
using wordwheel::SceneName;

// Where the staged player stands: level 101 has a three-digit title, level 100 ends chapter 20.
constexpr const char* kLevelInPlay = "21_1";
constexpr const char* kLastOfAChapter = "20_5";
constexpr std::size_t kBigBoardAnswers = 16;
// Enough for a hint, as a player who has played a while has.
constexpr int kCoinsOfAPlayer = 900;
// The longest balance the counter must show: ten digits.
constexpr int kCoinsOfAHoarder = 1'234'567'890;
// Extra words saved up, more than one reward's worth, so the prize box can be collected.
constexpr int kSavedExtraWords = 13;
// The home screen's entrance (the title drops in, the buttons pop up), a panel's pop-in, and the
// level-clear panel after the last word (the board's win show, then the panel's entrance).
constexpr double kHomeSettleSec = 2.0;
constexpr double kPanelSettleSec = 1.0;
constexpr double kLevelSettleSec = 1.5;
constexpr double kClearSettleSec = 3.5;

// The consent side of an ad SDK for a player in the European Union who has not answered yet.
class UnansweredConsentInTheUnion final : public wordwheel::ConsentSdk {
 public:
  wordwheel::ConsentStatus GetConsentStatus() override { return wordwheel::ConsentStatus::Unknown; }
  void UpdateConsentStatus(wordwheel::ConsentStatus) override {}
  void CheckIsEuropeanUnion(UnionAnswer answer) override { answer(true, ""); }
};

void open_panel(TourPlayer& player, SceneName name) {
  if (SceneManager::instance) SceneManager::instance->OpenScene(name);
  player.run_seconds(kPanelSettleSec);
}

// A returning player who has reached `lvid` presses Play on the home screen.
void play_level(TourPlayer& player, const std::string& lvid) {
  wordwheel::GameScene::SetCurrentLevel(lvid);
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "Play");
  player.run_seconds(kLevelSettleSec);
}

// The first level whose board holds the most answers any level has.
std::string big_board_level() {
  for (const wordwheel::GameData& level : wordwheel::DataManager::List_GameData())
    if (level.Answers.size() >= kBigBoardAnswers) return level.LvID;
  return kLevelInPlay;
}

void stage_home(TourPlayer& player) { player.run_seconds(kHomeSettleSec); }

void stage_level(TourPlayer& player) {
  wordwheel::GameManager::SetGold(kCoinsOfAHoarder);
  play_level(player, kLevelInPlay);
}

// The word a finger is half way through: the longest answer's first letters, one short of it, that
// are not an answer themselves (a picture of a finished word would not show a swipe in progress).
std::string half_spelled(const std::vector<std::string>& answers) {
  auto is_answer = [&](std::string_view w) { return std::find(answers.begin(), answers.end(), w) != answers.end(); };
  std::string best;
  for (const std::string& answer : answers)
    for (std::size_t n = answer.size() < 3 ? 0 : answer.size() - 1; n >= 2 && n > best.size(); --n)
      if (!is_answer(std::string_view(answer).substr(0, n))) {
        best = answer.substr(0, n);
        break;
      }
  return best;
}

void stage_mid_swipe(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (!level) return;
  const std::string word = half_spelled(level->Answers);
  if (!word.empty()) player.slide_word(word, /*release=*/false);
}

void stage_hint(TourPlayer& player) {
  wordwheel::GameManager::SetGold(kCoinsOfAPlayer);
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Tip");
  player.run_seconds(kPanelSettleSec);
}

void stage_big_board(TourPlayer& player) {
  player.run_seconds(0.1);  // the level data is read as the game starts
  play_level(player, big_board_level());
}

void stage_level_clear(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  player.solve_level();
  player.run_seconds(kClearSettleSec);
}

void stage_chapter_clear(TourPlayer& player) {
  play_level(player, kLastOfAChapter);
  player.solve_level();
  player.run_seconds(kClearSettleSec);
}

void stage_rate_us(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  open_panel(player, SceneName::RateUs);
}

// Five stars lead to the store request, fewer to the feedback request.
void rate_with_stars(TourPlayer& player, int stars) {
  stage_rate_us(player);
  player.tap_button("RateUs", "StarBG" + std::to_string(stars - 1));
  player.tap_button("RateUs", "Submit");
  player.run_seconds(kPanelSettleSec);
}

void stage_rate_us_store(TourPlayer& player) { rate_with_stars(player, 5); }
void stage_rate_us_feedback(TourPlayer& player) { rate_with_stars(player, 3); }

void stage_review(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  open_panel(player, SceneName::OceanTip);
}

void stage_consent(TourPlayer& player) {
  static UnansweredConsentInTheUnion sdk;  // stateless; the check keeps a reference to it
  player.run_seconds(kHomeSettleSec);
  wordwheel::ConsentCheck::Run(sdk);
  player.run_seconds(kPanelSettleSec);
}

void stage_store(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "OpenShop");
  player.run_seconds(kPanelSettleSec);
}

// The level's pause menu: the menu button at the top left.
void stage_pause_menu(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Menu");
  player.run_seconds(kPanelSettleSec);
}

void stage_settings(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "OpenSettings");
  player.run_seconds(kPanelSettleSec);
}

// The full tutorial, opened from the settings, turned to its second page.
void stage_how_to_play(TourPlayer& player) {
  stage_settings(player);
  player.tap_button("Settings", "OpenExplanation");
  player.run_seconds(kPanelSettleSec);
  player.tap_button("Explanation", "RightArrow");
  player.run_seconds(kPanelSettleSec);
}

// A player with words saved up taps the prize box beside the wheel.
void stage_prize_box(TourPlayer& player) {
  wordwheel::ExtraWordsScene::SetCurrentNum(kSavedExtraWords);
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Gift");
  player.run_seconds(kPanelSettleSec);
}

void stage_bonus_words(TourPlayer& player) {
  stage_prize_box(player);
  player.tap_button("ExtraWords", "BonusWords");
  player.run_seconds(kPanelSettleSec);
}

}  // namespace

const std::vector<TourView>& tour_views() {
  static const std::vector<TourView> views = {
      {"home", "the home screen", stage_home},
      {"level", "level 101 in play, with a ten-digit coin balance", stage_level},
      {"mid-swipe", "a finger on the wheel, a word half spelled", stage_mid_swipe},
      {"hint", "a hint has revealed a letter", stage_hint},
      {"big-board", "a board of 16 answers", stage_big_board},
      {"level-clear", "the level-clear panel after the last word", stage_level_clear},
      {"chapter-clear", "the level-clear panel at a chapter's end, with its gift", stage_chapter_clear},
      {"rate-us", "the rate-us dialog: choose the stars", stage_rate_us},
      {"rate-us-store", "the rate-us dialog after five stars: the store request", stage_rate_us_store},
      {"rate-us-feedback", "the rate-us dialog after fewer stars: the feedback request",
       stage_rate_us_feedback},
      {"review", "the store-review prompt", stage_review},
      {"consent", "the consent dialog, as a player in the European Union meets it", stage_consent,
       engine::RuntimePlatform::Android},
      {"store", "the store dialog", stage_store},
      {"prize-box", "the prize box with 13 extra words saved", stage_prize_box},
      {"bonus-words", "the bonus-word list, opened from the prize box", stage_bonus_words},
      {"pause-menu", "the pause menu over the level", stage_pause_menu},
      {"settings", "the settings dialog over the home screen", stage_settings},
      {"how-to-play", "the how-to-play dialog from the settings, on its second page", stage_how_to_play},
  };
  return views;
}

std::string tour_picture_name(const TourView& view, int theme, const TourShape& shape) {
  return std::string(view.name) + "-theme" + std::to_string(theme) + "-" + std::string(shape.name) + ".png";
}

std::string tour_sheet_name(int theme) { return "contact-sheet-theme" + std::to_string(theme) + ".png"; }

}  // namespace app
