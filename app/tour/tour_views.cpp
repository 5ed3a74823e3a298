#include "app/tour/tour_views.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/tour/tour_session.h"
#include "src/core/access_settings.h"
#include "src/core/data_manager.h"
#include "src/core/found_bonus_words.h"
#include "src/core/game_manager.h"
#include "src/core/level_id.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/chapter_entry.h"
#include "src/screens/chapter_scene.h"
#include "src/daily/daily_scene.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/empty.h"
#include "src/screens/extra_words_scene.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"
#include "src/screens/toast.h"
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
// The stored progress of a cleared chapter of five levels: its next level would be the sixth.
constexpr int kClearedChapter = 6;
constexpr int kChapterWithLockedThemes = 10;
constexpr const char* kLevelWithLockedThemes = "10_1";
constexpr int kThemeTipChapter = 17;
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
// A toast just shown in full (its fade in over), well before its fade out.
constexpr double kToastSettleSec = wordwheel::Toast::kFadeInSec + 0.1;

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

// The stored progress of a returning player who has reached `lvid` ("c_l"): chapter c reached,
// every chapter before it cleared, level l next in chapter c. A view's own progress is never
// lowered (the chapter map's player is further on in chapter 3). Without it the game would not
// play a level its progress has not unlocked.
void reach_level(const std::string& lvid) {
  using wordwheel::PlayerPrefs;
  wordwheel::GameScene::SetCurrentLevel(lvid);
  const std::optional<wordwheel::LevelId> id = wordwheel::ParseLevelId(lvid);
  if (!id || id->chapter < 1 || id->level < 1) return;
  auto raise = [](const std::string& key, int value) {
    if (PlayerPrefs::GetInt(key, 0) < value) PlayerPrefs::SetInt(key, value);
  };
  raise("Chapter", id->chapter);
  for (int chapter = 1; chapter < id->chapter; ++chapter) raise("Chapter" + std::to_string(chapter), kClearedChapter);
  raise("Chapter" + std::to_string(id->chapter), id->level);
}

// A returning player who has reached `lvid` presses Play on the home screen.
void play_level(TourPlayer& player, const std::string& lvid) {
  reach_level(lvid);
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "Play");
  player.run_seconds(kLevelSettleSec);
}

// The first level whose board holds the most answers any level has.
std::string big_board_level() {
  for (const wordwheel::GameData& level : wordwheel::DataManager::List_GameData())
    if (level.Answers.size() >= kBigBoardAnswers) return std::string(level.LvID);
  return kLevelInPlay;
}

void stage_home(TourPlayer& player) { player.run_seconds(kHomeSettleSec); }

// A player before chapter 8 taps the daily challenge: the toast says when it opens, half way
// through its stay.
void stage_locked_daily(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "ToDailyScene");
  player.run_seconds(kToastSettleSec);
}

void stage_level(TourPlayer& player) {
  wordwheel::GameManager::SetGold(kCoinsOfAHoarder);
  play_level(player, kLevelInPlay);
}

// The word a finger is half way through: the longest answer's first letters, one short of it, that
// are not an answer themselves (a picture of a finished word would not show a swipe in progress).
std::string half_spelled(const wordwheel::WordList& answers) {
  auto is_answer = [&](std::string_view w) { return std::find(answers.begin(), answers.end(), w) != answers.end(); };
  std::string best;
  for (const std::string_view answer : answers)
    for (std::size_t n = answer.size() < 3 ? 0 : answer.size() - 1; n >= 2 && n > best.size(); --n)
      if (!is_answer(answer.substr(0, n))) {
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

// The word display the moment after a release, with its verdict: two frames in, the mark shows
// and the word is not yet acted on (that comes 0.12 s after the release).
constexpr double kVerdictShownSec = 2 * TourPlayer::kStepSec;

void show_verdict_of(TourPlayer& player, std::string_view word) {
  if (player.slide_word(word, /*release=*/false)) player.release_slide(kVerdictShownSec);
}

void stage_verdict_new_answer(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (level && !level->Answers.empty()) show_verdict_of(player, level->Answers.front());
}

void stage_verdict_found_already(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (!level || level->Answers.empty()) return;
  player.slide_word(level->Answers.front());
  show_verdict_of(player, level->Answers.front());
}

// Letters of the wheel of kLevelInPlay in an order that spells no word.
constexpr const char* kNoWordInPlay = "nrt";

void stage_verdict_not_a_word(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  show_verdict_of(player, kNoWordInPlay);
}

// The longest answer is found, then its row is tapped: the card tells what the word means.
void stage_meaning_card(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (!level || level->Answers.empty()) return;
  std::string longest;
  for (const std::string_view answer : level->Answers)
    if (answer.size() > longest.size()) longest = answer;
  player.slide_word(longest);
  player.run_seconds(kPanelSettleSec);
  auto* level_panel = wordwheel::GameScene::instance;
  if (!level_panel) return;
  // The found row is no longer among the unfound: look for it on the board.
  std::vector<engine::GameObject*> stack{&level_panel->game_object()};
  while (!stack.empty()) {
    engine::GameObject* object = stack.back();
    stack.pop_back();
    if (auto* row = object->get_component<wordwheel::EmptyAnswer>();
        row && row->IsFound() && row->Answer == longest && !row->List_Empty.empty()) {
      if (const wordwheel::Empty* cell = row->List_Empty.front().get()) player.tap(cell->game_object());
      break;
    }
    for (int i = 0; i < object->child_count(); ++i) stack.push_back(&object->child(i));
  }
  player.run_seconds(kPanelSettleSec);
}

void stage_hint(TourPlayer& player) {
  wordwheel::GameManager::SetGold(kCoinsOfAPlayer);
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Tip");
  player.run_seconds(kPanelSettleSec);
}

void stage_big_board(TourPlayer& player) {
  // The level data is read when the home screen's gate opens, about a second in; the board is
  // picked from it, so the game runs until it is there.
  constexpr int kMostWaitSteps = 50;
  for (int i = 0; i < kMostWaitSteps && wordwheel::DataManager::List_GameData().empty(); ++i) player.run_seconds(0.1);
  play_level(player, big_board_level());
}

// The same views for a reader who has chosen a larger text size in the settings.
template <void (*Stage)(TourPlayer&), int Size>
void at_text_size(TourPlayer& player) {
  wordwheel::AccessSettings::SetTextSize(Size);
  Stage(player);
}

// The board of 16 answers at the Large text size, with its first answers found, so its letters
// show (the size a reader makes out on a phone).
void stage_big_board_found(TourPlayer& player) {
  stage_big_board(player);
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (!level) return;
  constexpr std::size_t kFoundAnswers = 4;
  for (std::size_t i = 0; i < level->Answers.size() && i < kFoundAnswers; ++i) player.slide_word(level->Answers[i]);
  // The last answer, the longest row, too.
  if (!level->Answers.empty()) player.slide_word(level->Answers.back());
  player.run_seconds(kPanelSettleSec);
}

// Words of the wheel of kLevelInPlay that are not on its board: bonus words for the recap.
constexpr const char* kBonusWordsInPlay[] = {"to", "on"};

void stage_verdict_bonus(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  show_verdict_of(player, kBonusWordsInPlay[0]);
}

void stage_level_clear(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  for (const char* word : kBonusWordsInPlay) player.slide_word(word);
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

// A player in chapter 3 opens the chapter map from the pause menu and unfolds chapter 3.
void stage_chapter_map(TourPlayer& player) {
  wordwheel::PlayerPrefs::SetInt("Chapter", 3);
  wordwheel::PlayerPrefs::SetInt("Chapter3", 3);
  play_level(player, "3_3");
  player.tap_button("Game", "Btn_Menu");
  player.tap_button("Menu", "Btn_Chapter");
  player.run_seconds(kLevelSettleSec);
  if (wordwheel::ChapterScene::instance)
    if (wordwheel::Chapter* three = wordwheel::ChapterScene::instance->EntryOf(3))
      if (engine::Image* plate = three->Img_Red.get()) player.tap(plate->game_object());
  player.run_seconds(kPanelSettleSec);
}

// A player in chapter 10 (themes 3 and 4 still locked) opens the chooser from the pause menu.
void stage_theme_chooser(TourPlayer& player) {
  wordwheel::PlayerPrefs::SetInt("Chapter", kChapterWithLockedThemes);
  play_level(player, kLevelWithLockedThemes);
  player.tap_button("Game", "Btn_Menu");
  player.run_seconds(kPanelSettleSec);
  player.tap_button("Menu", "Themes");
  player.run_seconds(kPanelSettleSec);
}

// Chapter 17's first level, reached for the first time, announces theme 3.
void stage_theme_tip(TourPlayer& player) {
  wordwheel::PlayerPrefs::SetInt("Chapter", kThemeTipChapter);
  wordwheel::PlayerPrefs::SetInt("Chapter" + std::to_string(kThemeTipChapter), 1);
  play_level(player, std::to_string(kThemeTipChapter) + "_1");
}

// The lucky spin over the home screen (the daily bonus), `after_spin_sec` after the spin button.
void spin_for(TourPlayer& player, double after_spin_sec) {
  wordwheel::GameManager::SetGold(kCoinsOfAPlayer);
  player.run_seconds(kHomeSettleSec);
  open_panel(player, SceneName::GoldReward);
  player.tap_button("GoldReward", "Btn_Spin");
  player.run_seconds(after_spin_sec);
}

// Mid-roll: the ones reel is about to stop, the others roll on; stopped at 2.4 s; the coins fly
// from 3.6 s.
void stage_lucky_spin(TourPlayer& player) { spin_for(player, 1.0); }
void stage_lucky_spin_prize(TourPlayer& player) { spin_for(player, 3.0); }
void stage_coin_flight(TourPlayer& player) { spin_for(player, 4.15); }

void stage_free_coins(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_FreeCoins");
  player.run_seconds(kPanelSettleSec);
}

void stage_free_hint(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  open_panel(player, SceneName::FreeTipTip);
}

// A player past chapter 8 who has played the daily challenge on some days of this month (the tour
// plays on 16 March): 27 stars, so the bronze badge is lit, and two of today's puzzles cleared.
void stage_daily_progress() {
  using wordwheel::DailyScene;
  using wordwheel::PlayerPrefs;
  PlayerPrefs::SetInt("Chapter8", 2);
  PlayerPrefs::SetInt("DailyHelp", 0);
  constexpr int kStarsByDay[] = {0, 3, 2, 3, 1, 0, 3, 3, 2, 0, 3, 1, 3, 2, 1, 0};  // 1st to 15th
  for (int day = 1; day <= 15; ++day) {
    const int stars = kStarsByDay[day];
    if (stars == 0) continue;
    PlayerPrefs::SetInt(DailyScene::DateKey("DailyStarNum", 2026, 3, day), stars);
    PlayerPrefs::SetInt(DailyScene::DateKey("DailyLv", 2026, 3, day), stars == 3 ? 5 : stars * 2 - 1);
  }
  PlayerPrefs::SetInt(DailyScene::DateKey("DailyLv", 2026, 3, 16), 2);
  PlayerPrefs::SetInt(DailyScene::DateKey("DailyStarNum", 2026, 3, 16), 1);
  PlayerPrefs::SetInt("LastStarNum", 1);
}

void stage_daily_screen(TourPlayer& player) {
  stage_daily_progress();
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "ToDailyScene");
  player.run_seconds(kLevelSettleSec);
  player.tap_button("Daily", "MedalBronze");
  player.run_seconds(0.25);  // the badge's tip has popped up
}

// Today's next puzzle just opened: no word yet, so the hint bubble still shows.
void stage_daily_puzzle_start(TourPlayer& player) {
  stage_daily_progress();
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "ToDailyScene");
  player.run_seconds(kLevelSettleSec);
  player.tap_button("Daily", "Btn_Play");
  player.run_seconds(kLevelSettleSec);
}

// The pause menu of a daily puzzle: the way back to the calendar instead of the chapter map.
void stage_daily_pause_menu(TourPlayer& player) {
  stage_daily_puzzle_start(player);
  player.tap_button("Game", "Btn_Menu");
  player.run_seconds(kPanelSettleSec);
}

void stage_daily_puzzle(TourPlayer& player) {
  stage_daily_puzzle_start(player);
  // One answer found, so the score bar shows points.
  const auto& level = wordwheel::GameScene::CurrentGameData;
  if (level && !level->Answers.empty()) player.slide_word(level->Answers.front());
  player.run_seconds(kPanelSettleSec);
}

void stage_daily_clear(TourPlayer& player) {
  stage_daily_puzzle(player);
  player.solve_level();
  player.run_seconds(kClearSettleSec);
}

void stage_daily_tip(TourPlayer& player) {
  player.run_seconds(kHomeSettleSec);
  open_panel(player, SceneName::DailyTip);
}

// The level's pause menu: the menu button at the top left.
void stage_pause_menu(TourPlayer& player) {
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Menu");
  player.run_seconds(kPanelSettleSec);
}

void stage_settings(TourPlayer& player) {
  // A player who has turned the music down: the sliders show their track on both sides of the knob.
  wordwheel::PlayerPrefs::SetFloat("MusicLevel", 0.6f);
  wordwheel::PlayerPrefs::SetFloat("SoundLevel", 0.85f);
  player.run_seconds(kHomeSettleSec);
  player.tap_button("Home", "OpenSettings");
  player.run_seconds(kPanelSettleSec);
}

// The player picks the largest text size in the settings: the dialog grows in place.
void stage_settings_larger(TourPlayer& player) {
  stage_settings(player);
  player.tap_button("Settings", "TextSizeLarger");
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

// The licences from the settings, at their top: the game's own licence first.
void stage_licences(TourPlayer& player) {
  stage_settings(player);
  player.tap_button("Settings", "OpenLicences");
  player.run_seconds(kPanelSettleSec);
}

// The privacy page from the settings, as a machine without a browser shows it: in the game.
void stage_privacy(TourPlayer& player) {
  stage_settings(player);
  player.tap_button("Settings", "PrivacyPolicy");
  player.run_seconds(kPanelSettleSec);
}

// A player with words saved up taps the prize box beside the wheel.
void stage_prize_box(TourPlayer& player) {
  wordwheel::ExtraWordsScene::SetCurrentNum(kSavedExtraWords);
  play_level(player, kLevelInPlay);
  player.tap_button("Game", "Btn_Gift");
  player.run_seconds(kPanelSettleSec);
}

// Words a player who has played a while has found beside the boards, oldest first: more than the
// list shows at once, so it scrolls.
constexpr const char* kFoundBonusWords[] = {
    "tar",  "era",  "ate",  "sea",  "net",   "ant",  "nag",   "rag",   "sag",  "gat",  "ode",
    "doe",  "rod",  "nod",  "don",  "tone",  "note", "stone", "tones", "rote", "tore", "dote",
    "rang", "gnat", "tang", "stag", "grant", "gear", "rage",  "earn",  "near", "snare"};

void stage_bonus_words(TourPlayer& player) {
  for (const char* word : kFoundBonusWords) {
    wordwheel::PlayerPrefs::SetInt(std::string("Extra") + word, 1);
    wordwheel::FoundBonusWords::Record(word);
  }
  stage_prize_box(player);
  player.tap_button("ExtraWords", "BonusWords");
  player.run_seconds(kPanelSettleSec);
}

}  // namespace

const std::vector<TourView>& tour_views() {
  static const std::vector<TourView> views = {
      {"home", "the home screen", stage_home},
      {"locked-daily", "the home screen's toast after a tap on the locked daily challenge", stage_locked_daily},
      {"level", "level 101 in play, with a ten-digit coin balance", stage_level},
      {"level-larger", "level 101 at the Larger text size", at_text_size<stage_level, wordwheel::AccessSettings::kLarger>},
      {"mid-swipe", "a finger on the wheel, a word half spelled", stage_mid_swipe},
      {"verdict-new-answer", "the word display at the release of a new answer: its mark and a tick",
       stage_verdict_new_answer},
      {"verdict-not-a-word", "the word display at the release of letters that spell no word: a cross",
       stage_verdict_not_a_word},
      {"verdict-found-already", "the word display at the release of an answer found before",
       stage_verdict_found_already},
      {"verdict-bonus", "the word display at the release of a new bonus word, as it flies to the prize box",
       stage_verdict_bonus},
      {"hint", "a hint has revealed a letter", stage_hint},
      {"meaning-card", "a found word's meaning, after a tap on its row", stage_meaning_card},
      {"big-board", "a board of 16 answers", stage_big_board},
      {"big-board-large", "a board of 16 answers at the Large text size, five answers found",
       at_text_size<stage_big_board_found, wordwheel::AccessSettings::kLarge>},
      {"level-clear", "the level-clear panel after the last word, with its recap (two bonus words found)",
       stage_level_clear},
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
      {"bonus-words", "the bonus-word list of a player with words found, opened from the prize box",
       stage_bonus_words},
      {"pause-menu", "the pause menu over the level", stage_pause_menu},
      {"settings", "the settings dialog over the home screen", stage_settings},
      {"settings-larger", "the settings dialog at the Larger text size, chosen in it",
       stage_settings_larger},
      {"how-to-play", "the how-to-play dialog from the settings, on its second page", stage_how_to_play},
      {"licences", "the licences from the settings: the game's own first, then every notice", stage_licences},
      {"privacy", "the privacy page from the settings, shown in the game where no browser is", stage_privacy},
      {"chapter-map", "the chapter map with the current chapter unfolded", stage_chapter_map},
      {"theme-chooser", "the theme chooser in chapter 10: themes 3 and 4 locked", stage_theme_chooser},
      {"theme-tip", "the announcement of theme 3 at level 17_1", stage_theme_tip},
      {"lucky-spin", "the lucky spin as the daily bonus, its reels rolling", stage_lucky_spin},
      {"lucky-spin-prize", "the lucky spin stopped on its prize", stage_lucky_spin_prize},
      {"coin-flight", "the spin's prize flying to the coin counter", stage_coin_flight},
      {"free-coins", "the free-coin offer over a level", stage_free_coins},
      {"free-hint", "the free-hint offer over a level", stage_free_hint},
      {"daily-screen", "the daily challenge screen: a month with stars, the bronze badge lit and its tip",
       stage_daily_screen},
      {"daily-puzzle-start", "a daily puzzle just opened, its hint bubble showing", stage_daily_puzzle_start},
      {"daily-puzzle", "a daily puzzle in play with its score bar and points legend", stage_daily_puzzle},
      {"daily-pause-menu", "the pause menu over a daily puzzle", stage_daily_pause_menu},
      {"daily-clear", "the level-clear panel after a daily puzzle, with the day's progress block",
       stage_daily_clear},
      {"daily-tip", "the daily tip dialog that introduces the daily challenge", stage_daily_tip},
  };
  return views;
}

const std::vector<TourView>& walk_views() {
  static const std::vector<TourView> views = [] {
    // Passed through by a later view, or a second look at a panel another view shows.
    constexpr std::string_view kOnTheWay[] = {"home",       "level",     "mid-swipe",    "big-board",
                                              "rate-us",    "rate-us-feedback", "prize-box", "settings",
                                              "level-larger", "big-board-large", "settings-larger",
                                              "lucky-spin", "lucky-spin-prize", "daily-puzzle",
                                              "verdict-new-answer", "verdict-not-a-word",
                                              "verdict-found-already", "verdict-bonus"};
    std::vector<TourView> picked;
    for (const TourView& view : tour_views())
      if (std::find(std::begin(kOnTheWay), std::end(kOnTheWay), view.name) == std::end(kOnTheWay))
        picked.push_back(view);
    return picked;
  }();
  return views;
}

std::string tour_picture_name(const TourView& view, int theme, const TourShape& shape) {
  return std::string(view.name) + "-theme" + std::to_string(theme) + "-" + std::string(shape.name) + ".png";
}

std::string tour_sheet_name(int theme) { return "contact-sheet-theme" + std::to_string(theme) + ".png"; }

}  // namespace app
