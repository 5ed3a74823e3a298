#include "src/screens/level/game_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/text.h"
#include "src/core/access_settings.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/core/shown_gold.h"
#include "src/core/level/board_rules.h"
#include "src/core/level_id.h"
#include "src/core/level_progress.h"
#include "src/screens/audio/audio_manager.h"
#include "src/core/resume_level.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/core/daily_state.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/guide.h"
#include "src/screens/level/guide_tips.h"
#include "src/screens/level/level_announcements.h"
#include "src/screens/level/letter.h"
#include "src/services/analytics/event_names.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/ui/screen_helper.h"

namespace wordwheel {
namespace {

constexpr int kLevelUpFromNumber = 301;
constexpr float kLevelUpQuietSec = 1.0f;
constexpr float kColumnSpacing = 1.0f;
// At the larger text sizes the columns stand closer, so a wide board's cells (and letters) grow.
constexpr float kColumnSpacingLargeText = 0.3f;
// Moves the column gap at random between 0.9 and 1.1.
constexpr float kColumnSpacingJitter = 0.1f;
// Widest the board may be, before the screen factor is applied in ApplyBoardScale.
constexpr float kBoardMaxWidthUnits = 6.0f;
constexpr float kLetterTiltDeg = 12.0f;
constexpr float kAnswerGroupY = -100.0f;

}  // namespace

std::string GameScene::PlayableCurrentLevel(engine::Log* log) {
  const std::string stored = CurrentLevel();
  // A value of another kind (an int an outside tool wrote) reads as the default, 1_1: it is as bad
  // a value as any other, not a fresh start. Two defaults tell it from a stored "1_1".
  const bool stored_as_text =
      !PlayerPrefs::HasKey("CurrentLevel") ||
      PlayerPrefs::GetString("CurrentLevel", "a") == PlayerPrefs::GetString("CurrentLevel", "b");
  // The regular table, even while a daily flag is left over: this is the regular level to play.
  const bool has_record = stored_as_text && DataManager::GetRegularGameData(stored);
  // A level the stored progress has not opened (an edited store, an older game's bug) is not
  // played: winning it would write the progress of chapters the player never reached.
  if (has_record && IsUnlocked(stored)) return stored;
  const std::optional<std::string> resume = FurthestPlayableLevel();
  if (!resume) {
    if (log && !told_no_level_) log->error("GameScene = no level to play: the level table is empty");
    told_no_level_ = true;
    return stored;
  }
  if (log)
    log->warning("GameScene = the stored level " +
                 (!stored_as_text ? std::string("is not text")
                  : has_record    ? "\"" + stored + "\" is locked"
                                  : "\"" + stored.substr(0, 40) + "\" has no record") +
                 "; going on at " + *resume + ", the furthest level the stored progress allows");
  SetCurrentLevel(*resume);
  return *resume;
}

bool GameScene::IsUnlocked(std::string_view lvid) {
  const std::optional<LevelId> id = ParseLevelId(lvid);
  if (!id) return false;
  // The first level is every player's, before the first run's keys are written too.
  if (id->chapter == 1 && id->level == 1) return true;
  return PlayerPrefs::GetInt("Chapter" + std::to_string(id->chapter), 0) >= id->level;
}

// Turns false as soon as the last row is found, because EmptyAnswer::ShowAnswer takes each row out
// of the list.
bool GameScene::CanUseButtons() { return Bo_Playing && !List_EmptyAnswer.empty(); }

engine::Random& GameScene::Chance() {
  if (auto* random = world().find_service<engine::Random>()) return *random;
  return own_random_;
}

engine::Random& GameScene::SharedChance() {
  // One generator for the whole program with a fixed seed, so its sequence is the same on every
  // run.
  static engine::Random random(0x5EED1E7);
  return random;
}

// --- build ------------------------------------------------------------------------------------

void GameScene::Build(std::string_view lvid) {
  reorderCount = 0;
  BuildLvid = std::string(lvid);
  BonusWordsFound.clear();
  CoinsEarned = 0;
  PlayerPrefs::SetInt("GameCount", SaturatingAdd(PlayerPrefs::GetInt("GameCount", 0), 1));
  ZunGA::LevelPlaySec = 0;
  ZunGA::LevelHintCoins = 0;
  ZunGA::StartLevel(BuildLvid);

  GuideTips::OpenScriptedDialog(BuildLvid);

  EndCombo();
  if (engine::Text* title = Text_CurrentLevel.get())
    title->set_text(DailyState::Bo_DailyChallenge
                        ? std::to_string(SaturatingAdd(DailyState::DailyLv(), 1)) + "/5"
                        : "LEVEL " + std::to_string(BoardRules::ShownNumber(BuildLvid)));

  const GameData* record = DataManager::GetGameData(BuildLvid);
  if (!record) return;
  CurrentGameData = *record;
  const GameData& data = *CurrentGameData;
  AnswersInPlay.assign(data.Answers.begin(), data.Answers.end());
  // A build on a board that is still up (a level started again from the panel) replaces it.
  GameRecovery.raise();

  const int shown_number = BoardRules::ShownNumber(BuildLvid);
  if (!DailyState::Bo_DailyChallenge && shown_number >= kLevelUpFromNumber && !hasdadian) {
    hasdadian = true;
    engine::start_routine(*this, ClearLevelUpFlag());
    ZunTarnAnalysis::Log(events::af_levelup, std::to_string(shown_number));
  }

  if (engine::GameObject* bar = DailyScoreObj.get()) bar->set_active(DailyState::Bo_DailyChallenge);
  if (engine::GameObject* bubble = DailyTipObj.get()) bubble->set_active(false);
  if (DailyState::Bo_DailyChallenge)
    DailyInit();
  else
    SetCurrentLevel(BuildLvid);

  JudgeReward();
  if (!DailyState::Bo_DailyChallenge)
    LayOutBoard(data);
  else
    LayOutDailyList(data);
  LayOutWheel(data);
  ColourSwipeLine();
  const bool resumed = RestoreProgress();
  AnnounceOpened(data);

  if (auto* list = AnswerGroup.get()) {
    engine::Transform& t = list->game_object().transform();
    const engine::Vec3 p = t.local_position();
    t.set_local_position({p.x, kAnswerGroupY, p.z});
  }
  Bo_Playing = true;
  ZunGA::T08();
  if (Guide* guide = Guide::instance) guide->StartGuide();
  b_firstFreeTip = true;
  ++isFirst;
  GuideTips::OfferRateUs(isFirst);
  // Won before a quit that came ahead of the level clear: the win is recorded now.
  if (resumed) CheckSuccess();
}

SpokenLevel GameScene::SpokenLevelInPlay() const {
  SpokenLevel level;
  if (DailyState::Bo_DailyChallenge) {
    level.daily = true;
    level.daily_puzzle = SaturatingAdd(DailyState::DailyLv(), 1);
    level.daily_month = DailyState::CalendarMonth;
    level.daily_day = DailyState::ChooseDay;
  } else {
    level.shown_number = BoardRules::ShownNumber(BuildLvid);
  }
  return level;
}

void GameScene::AnnounceOpened(const GameData& data) {
  const int answers = static_cast<int>(data.Answers.size());
  const int unfound = static_cast<int>(List_EmptyAnswer.size());
  announcements::Say(*this, DailyState::Bo_DailyChallenge
                                ? announcements::LevelOpened(SpokenLevelInPlay(), data.Letters,
                                                             DailyState::DailyTargetScore(), DailyState::DailyScore)
                                : announcements::LevelOpened(SpokenLevelInPlay(), data.Letters, answers,
                                                             answers - unfound));
}

bool GameScene::RestoreProgress() {
  LevelProgress::Begin(BuildLvid, DailyScene::Bo_DailyChallenge, world().find_service<engine::Log>());
  bool restored = false;
  for (const std::string& word : LevelProgress::Found())
    if (EmptyAnswer* row = FirstUnfoundRow(word)) {
      row->ShowFound();
      restored = true;
    }
  for (const auto& [word, letters] : LevelProgress::Hints())
    if (EmptyAnswer* row = FirstUnfoundRow(word)) row->ShowHinted(letters);
  if (restored && DailyScene::Bo_DailyChallenge) CheckDailyScore();
  return restored;
}

engine::Routine GameScene::ClearLevelUpFlag() {
  co_await engine::wait(kLevelUpQuietSec);
  hasdadian = false;
}

void GameScene::JudgeReward() {
  Bo_LevelReward = false;
  if (DailyState::Bo_DailyChallenge) return;
  const std::string current = CurrentLevel();
  const std::optional<int> level = BoardRules::LevelNumber(current);
  Bo_LevelReward = level && *level % 3 == 0 && !PlayerPrefs::HasKey("LevelReward" + current);
}

void GameScene::LayOutBoard(const GameData& data) {
  List_EmptyAnswer.clear();
  auto* columns = HAnswerGroup.get();
  if (columns) columns->game_object().transform().set_local_scale({0, 0, 0});
  for (const auto& column : Array_AnswerGroup)
    if (engine::GameObject* c = column.get()) c->set_active(false);

  const std::array<int, 3> rows = BoardRules::ColumnSplit(static_cast<int>(data.Answers.size()));
  GroupCount = {0, 0, 0};
  for (int id = 0; id < 3; ++id)
    if (rows[static_cast<std::size_t>(id)] > 0 || id == 0)
      SetAnswerGroup(id, rows[static_cast<std::size_t>(id)]);
  const float first_scale = BoardRules::FirstScale(rows[0]);

  if (columns) {
    const float spacing = AccessSettings::TextSize() == AccessSettings::kNormal ? kColumnSpacing : kColumnSpacingLargeText;
    columns->set_spacing(spacing + Chance().range(-kColumnSpacingJitter, kColumnSpacingJitter));
    columns->relayout();
  }
  engine::start_routine(*this, ScaleBoardWhenSettled(first_scale));
}

engine::Routine GameScene::ScaleBoardWhenSettled(float first_scale) {
  // Scales twice: once for the first layout and again after the rows appear. This wait starts a
  // frame later than the one in ShowRowsLater and then runs to the end of the frame, so the rows
  // are on by the second pass.
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  ApplyBoardScale(first_scale);
  // The rows take their places in the columns when they appear; the board's width is known then.
  co_await engine::wait(kRowShowDelaySec);
  co_await engine::end_of_frame();
  ApplyBoardScale(first_scale);
}

void GameScene::ApplyBoardScale(float first_scale) {
  auto* columns = HAnswerGroup.get();
  if (!columns) return;
  engine::Transform& t = columns->game_object().transform();
  // The board is as big as its columns; it is measured here, once it has settled, rather than
  // every frame.
  t.set_size(columns->preferred_size());
  columns->relayout();
  const float width = t.size().x;
  float s = first_scale;
  // With a width of 8 the limit is 6 / 8 = 0.75, so a first scale of 0.9 drops to 0.75, while 0.6
  // stays. A zero width is skipped to avoid dividing by it.
  if (width > 0) s = std::min(s, kBoardMaxWidthUnits / width);
  const float k = ScreenHelper::size.x;
  t.set_local_scale({s * k, s * k, s * k});
}

GameScene::RowMade GameScene::MakeRow(const engine::GameObject& row_template, engine::GameObject& parent) {
  // The template's row part, so that each copy hands its own back without a search.
  if (const EmptyAnswer* part = row_template.get_component<EmptyAnswer>())
    if (EmptyAnswer* copy = world().instantiate(*part, &parent, false)) return {copy->game_object(), copy};
  // Reached when the template has no EmptyAnswer part; callers must test part for null before
  // calling Set.
  return {world().instantiate(row_template, &parent, false), nullptr};
}

void GameScene::SetAnswerGroup(int id, int count) {
  if (id < 0 || id > 2 || !CurrentGameData) return;
  engine::GameObject* column = Array_AnswerGroup[static_cast<std::size_t>(id)].get();
  if (column) column->set_active(true);
  // Recorded before the early return below, so later columns still start at the right answer.
  GroupCount[static_cast<std::size_t>(id)] = count;
  // With counts of 5, 4 and 3 the columns start at answers 0, 5 and 9.
  const int first = id == 0 ? 0 : id == 1 ? GroupCount[0] : GroupCount[0] + GroupCount[1];
  engine::GameObject* row_template = Pref_EA.get();
  if (!row_template || !column) return;
  const GameData& data = *CurrentGameData;
  const int letters = static_cast<int>(data.Letters.size());
  // Cut to the answers there are. If first lies beyond them, end - first is negative, hence the
  // max with 0 in the two reserves.
  const int end = std::min(first + count, static_cast<int>(data.Answers.size()));
  std::vector<engine::Handle<engine::GameObject>> rows;
  rows.reserve(static_cast<std::size_t>(std::max(end - first, 0)));
  column->reserve_children(column->child_count() + std::max(end - first, 0));
  for (int i = first; i < end; ++i) {
    const std::string_view answer = data.Answers[static_cast<std::size_t>(i)];
    // The stars go to the first word as long as the wheel has letters. Clearing the flag after
    // that row keeps them to one row per board, across all columns.
    const bool reward = Bo_LevelReward && static_cast<int>(answer.size()) == letters;
    RowMade made = MakeRow(*row_template, *column);
    made.row.set_active(false);
    if (made.part) made.part->Set(answer, letters, reward);
    if (reward) Bo_LevelReward = false;
    rows.emplace_back(made.row);
  }
  engine::start_routine(*this, ShowRowsLater(std::move(rows)));
}

// The vector is taken by value so that it lives in the routine; a reference to the caller's local
// would dangle after the first wait. Rows destroyed meanwhile give null and are skipped.
engine::Routine GameScene::ShowRowsLater(std::vector<engine::Handle<engine::GameObject>> rows) {
  co_await engine::wait(kRowShowDelaySec);
  for (const engine::Handle<engine::GameObject>& row : rows)
    if (engine::GameObject* shown = row.get()) shown->set_active(true);
}

void GameScene::LayOutDailyList(const GameData& data) {
  auto* list = AnswerGroup.get();
  const int letters = static_cast<int>(data.Letters.size());
  // The gap between rows goes from 1.35 at t = 0 down to 1.0 at t = 1.
  if (list) list->set_spacing(engine::lerp(1.35f, 1.0f, BoardRules::DailyLerpT(letters)));
  List_EmptyAnswer.clear();
  engine::GameObject* row_template = Pref_EA.get();
  if (!row_template || !list) return;
  for (const std::string_view answer : data.Answers) {
    // False in a daily build, because JudgeReward has just left Bo_LevelReward off.
    const bool reward = Bo_LevelReward && static_cast<int>(answer.size()) == letters;
    RowMade made = MakeRow(*row_template, list->game_object());
    // Nothing in this method turns the row on again; EmptyAnswer::ShowTip and ShowAnswer do so
    // when they reveal it.
    made.row.set_active(false);
    if (made.part) made.part->Set(answer, letters, reward);
    if (reward) Bo_LevelReward = false;
  }
}

void GameScene::LayOutWheel(const GameData& data) {
  engine::GameObject* centre = LettersGroup.get();
  engine::GameObject* letter_template = Pref_Letter.get();
  // Cleared before the early return, so no entry for an old wheel's letters is left.
  dic_Btn_Letter.clear();
  if (!centre || !letter_template) return;
  const int count = static_cast<int>(data.Letters.size());
  const bool guided = Guide::IsActive();
  const engine::Vec3 origin = centre->transform().position();
  const float touch_radius = BoardRules::LetterTouchRadius(count);
  // The radius is in the wheel's own units: where the panel draws the wheel smaller (a narrow
  // screen), the letters keep to it.
  const float wheel_scale = centre->transform().lossy_scale().x;
  // The template's letter part, so that each copy hands its own back without a search.
  const Letter* letter_part = letter_template->get_component<Letter>();
  centre->reserve_children(centre->child_count() + count);
  for (int i = 0; i < count; ++i) {
    const std::string content(data.Letters[static_cast<std::size_t>(i)]);
    // Offsets are in wheel units and places in world units: an offset of 2 on a wheel drawn at 0.5
    // lands 1 unit from the centre.
    const engine::Vec3 place = origin + BoardRules::WheelOffset(i, count) * wheel_scale;
    Letter* letter = nullptr;
    engine::GameObject* object = nullptr;
    if (letter_part) {
      letter = world().instantiate(*letter_part, centre, false);
      if (!letter) continue;
      object = &letter->game_object();
      object->transform().set_position(place);
    } else {
      object = &world().instantiate(*letter_template, place, centre);
    }
    object->transform().set_local_euler_angles({0, 0, Chance().range(-kLetterTiltDeg, kLetterTiltDeg)});
    object->set_active(true);
    if (!letter) continue;
    letter->SetTouchRadius(touch_radius);
    letter->Set(content);
    // Only the first copy of a repeated letter is entered: on a wheel of a, b, a the key "a" leads
    // to the first a.
    if (guided && !dic_Btn_Letter.contains(content)) dic_Btn_Letter.emplace(content, letter);
  }
}

// --- panel life ---------------------------------------------------------------------------------

void GameScene::CloseScene() {
  // Raised while the panel is still active. With the panel off, EmptyAnswer::Recovery would find
  // its row inactive and destroy it on the spot.
  GameRecovery.raise();
  game_object().set_active(false);
}

void GameScene::awake() {
  instance = this;
  // An earlier run's level points into level data that may be gone (a game's end clears it).
  CurrentGameData.reset();
  AnswersInPlay.clear();
  // A new panel is a new run of the game: nothing of an earlier run's swipe is pending.
  bo_connect_words_ = false;
  current_words_.clear();
  List_Btn_Letter.clear();
  List_LetterPos.clear();
  Bo_isReorder = false;
  Letter::Bo_UpCD = false;
  b_TipOpen = false;
  isFirst = 0;
  told_no_level_ = false;
}

void GameScene::on_enable() {
  AudioManager::PlayMusic(AudioManager::kLevelMusic);
  RefreshExtraWordsLight();
  RefreshGold();
  gold_changed_ = GameManager::CheckDataEvent.subscribe([this](DataType) { RefreshGold(); });
  shown_gold_changed_ = ShownGold::Changed.subscribe([this] { RefreshGold(); });
  background_ = ZunAppReceiver::ApplicationDidEnterBackground.subscribe([] { SetBo_ConnectWords(false); });
  // A theme chosen in the middle of a level recolours the line at once, like the rest of the panel.
  ColourSwipeLine();
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { ColourSwipeLine(); });
}

void GameScene::ColourSwipeLine() {
  if (engine::LineRenderer* line = LR_Finger.get()) {
    // LineColorOfTheme counts from 0 and themes from 1. The clamp sends theme 0 to the first
    // colour and a number past the end to the last one.
    const int theme = std::clamp(GameManager::ThemeID(), 1, static_cast<int>(LineColorOfTheme.size()));
    line->set_color(LineColorOfTheme[static_cast<std::size_t>(theme - 1)]);
  }
}

void GameScene::on_disable() {
  gold_changed_.reset();
  shown_gold_changed_.reset();
  background_.reset();
  theme_changed_.reset();
  ResetToast();
  // Waits of this panel end with it; what they would have undone is undone now. A swipe cut off
  // by the panel going is dropped, not judged: its board is being taken down.
  Letter::Bo_UpCD = false;
  if (bo_connect_words_ || !current_words_.empty()) {
    while (!List_Btn_Letter.empty()) {
      if (Letter* letter = List_Btn_Letter.front().get())
        letter->SetBo_Choose(false);
      else
        List_Btn_Letter.erase(List_Btn_Letter.begin());
    }
    SetCurrentWords("");
    bo_connect_words_ = false;
  }
  ClearSwipeLine();
  Bo_isReorder = false;
  hasdadian = false;
}

void GameScene::on_destroy() {
  // Only if it still points here: a newer panel's awake may already have put itself in instance.
  if (instance == this) instance = nullptr;
}

GameScene::~GameScene() {
  if (instance == this) instance = nullptr;
}

void GameScene::update() {
  const float dt = world().time().delta_sec;
  // The combo ends on the update after the countdown runs out: 0.01 s left and a frame of 0.016 s
  // give -0.006, and the next update calls EndCombo.
  if (comboCD > 0)
    comboCD -= dt;
  else if (combo > 0)
    EndCombo();
  if (Bo_Playing) ZunGA::LevelPlaySec += dt;
}

void GameScene::RefreshGold() {
  if (engine::Text* figure = Text_Gold.get()) figure->set_text(std::to_string(ShownGold::Value()));
}

void GameScene::RefreshExtraWordsLight() {
  // Lit from the tenth collected word on: 9 leaves it off, 10 turns it on.
  if (engine::GameObject* light = Tran_ExtraWordsLight.get())
    light->set_active(PlayerPrefs::GetInt("ExtraWordsCollect", 0) > 9);
}

}  // namespace wordwheel
