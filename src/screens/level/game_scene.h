#pragma once
// GameScene: the level panel. One level at a time: the title, the board of answer rows, the letter
// wheel, the word being spelled, the daily score bar in the daily challenge, and the level's buttons.
//
// The road of a level:
//   Build(lvid)            after the panel was opened (home Play, chapter map, level clear, daily
//                          screen): looks the record up, lays out the board and the wheel, picks the
//                          reward word, sets Bo_Playing. An id with no record leaves the board
//                          as it was; callers that build the stored level ask PlayableCurrentLevel.
//   press / slide / release on the wheel letters (Letter) spell CurrentWords; the release marks the
//                          word display (CheckCurrentWordsImg) and 0.12 s later ends the swipe,
//                          which judges the word (CheckAnswer).
//   Tip(isFree)            the hint button, and the free-hint offer after its video.
//   a found row            EmptyAnswer::ShowAnswer -> CheckSuccess -> the win routine: play stops,
//                          1.2 s later the board goes, 0.5 s after that the level-clear panel opens.
//   CloseScene()           the panel manager: the board goes at once, the panel is switched off.
//
// Class-wide state is published for the other panels (the guide, the level clear, the offers):
// Bo_Playing, BuildLvid, CurrentGameData, List_EmptyAnswer, dic_Btn_Letter, isFirst, b_TipOpen.
// What the player did on the board (the answers found, the letters hints revealed) is stored as it
// happens (LevelProgress) and laid out again when the same level is built next, after a quit too;
// so are the found reward word ("LevelReward" + id), the found extra words ("Extra" + word, and
// their order for the bonus-word list, FoundBonusWords) and the coins.
//
// The references below the "set by the layout" line are what an editor would set; src/scene/
// level_layout.cpp fills them. Every one may be empty: the step that needs it is skipped.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/resources/sprite.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "src/core/game_data.h"
#include "src/core/level_in_play.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/screens/scene_ctrl.h"

namespace engine {
class Animation;
class Button;
class Log;
class Image;
class LineRenderer;
class ScrollRect;
class Spline;
class Text;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace engine

namespace wordwheel {

class EmptyAnswer;
class Letter;
struct SpokenLevel;

// BuildLvid, CurrentLevel() and SetCurrentLevel() are LevelInPlay's.
class GameScene : public SceneCtrl, public LevelInPlay {
 public:
  // --- class-wide state -----------------------------------------------------------------------
  static inline GameScene* instance = nullptr;
  // The board's teardown: every row and wheel letter listens while it exists.
  static inline engine::Event<> GameRecovery;
  // A level is in play: set by a successful build, cleared when the level is won.
  static inline bool Bo_Playing = false;
  static inline std::optional<GameData> CurrentGameData;
  // Its answers, each a view into the level data, for judging a word: a board's few words side by
  // side, compared length first (a search of the answers field stops at every word sharing the
  // first letter, and a board's words mostly do). Set with CurrentGameData.
  static inline std::vector<std::string_view> AnswersInPlay;
  // Unfound rows, in the order they were made (down the first column, then the second, ...).
  static inline std::vector<engine::Handle<EmptyAnswer>> List_EmptyAnswer;
  // The first wheel letter of each kind; filled by builds only while the guide is active.
  static inline std::map<std::string, engine::Handle<Letter>, std::less<>> dic_Btn_Letter;
  // Successful builds since the process started.
  static inline int isFirst = 0;
  // The hint button sent the player to the store while the free-hint offer was still possible.
  static inline bool b_TipOpen = false;

  // The stored "CurrentLevel" when it has a record and the stored progress has unlocked it
  // (IsUnlocked). Otherwise (a damaged or edited store) the furthest level the stored progress
  // allows (FurthestPlayableLevel) is stored there, with one warning line, and returned; with an
  // empty level table the stored id is returned unchanged, and the error is logged once per run.
  static std::string PlayableCurrentLevel(engine::Log* log);
  // Level c_l is unlocked when the stored "Chapter" + c (the next level to play there, 0 while the
  // chapter is locked) is at least l; 1_1 always is.
  static bool IsUnlocked(std::string_view lvid);

  // --- the swipe (class-wide, as the letters share it) ----------------------------------------
  // A swipe is in progress. Writing false judges CurrentWords and ends the swipe.
  static bool Bo_ConnectWords() { return bo_connect_words_; }
  static void SetBo_ConnectWords(bool connected);
  // The word spelled so far, lower case; writing it refreshes the word display.
  static const std::string& CurrentWords() { return current_words_; }
  static void SetCurrentWords(std::string words);
  // The chosen letters, in the order of choosing.
  static inline std::vector<engine::Handle<Letter>> List_Btn_Letter;
  // Shuffle: every active letter listens.
  static inline engine::Event<> Act_Reorder;
  static inline bool Bo_isReorder = false;
  // Free places of a running shuffle (local positions in the wheel).
  static inline std::vector<engine::Vec3> List_LetterPos;

  // --- sizes and timings ----------------------------------------------------------------------
  static constexpr int kHintPrice = 120;
  static constexpr int kCoinsPerStar = 5;
  static constexpr float kJudgeDelaySec = 0.12f;
  static constexpr float kComboSec = 3.0f;
  static constexpr float kShuffleSec = 0.9f;
  static constexpr float kWinBoardSec = 1.2f;
  static constexpr float kWinPanelSec = 0.5f;
  static constexpr float kRowShowDelaySec = 0.2f;
  static constexpr float kLineDepth = -0.1f;

  // Toast texts.
  static constexpr std::string_view kTipLength =
      "Please find the words which match the required word length!";
  static constexpr std::string_view kTipFoundAlready = "You've found this word already!";
  static constexpr std::string_view kTipBonusAlready = "You've already discovered this bonus word!";
  static constexpr std::string_view kTipNoFreeCoins = "No more free coins today.";

  // --- set by the layout ----------------------------------------------------------------------
  engine::Handle<engine::GameObject> Pref_EA;      // a row template (EmptyAnswer)
  engine::Handle<engine::GameObject> Pref_Letter;  // a wheel letter template (Letter)
  engine::Handle<engine::HorizontalLayoutGroup> HAnswerGroup;
  std::array<engine::Handle<engine::GameObject>, 3> Array_AnswerGroup;
  std::array<int, 3> GroupCount{};
  engine::Handle<engine::VerticalLayoutGroup> AnswerGroup;  // the daily found-word list
  engine::Handle<engine::ScrollRect> SR_Answers;
  engine::Handle<engine::GameObject> LettersGroup;  // the wheel's centre
  engine::Handle<engine::Text> Text_CurrentLevel;
  engine::Handle<engine::GameObject> DailyScoreObj;
  engine::Handle<engine::GameObject> DailyTipObj;
  // The points legend of daily play: rows of DailyScoreTip, refreshed for each puzzle built.
  engine::Handle<engine::GameObject> DailyLegend;
  engine::Handle<engine::GameObject> Tran_ExtraWordsLight;
  engine::Handle<engine::Text> Text_Gold;  // the coin counter's figure
  // Swipe line and word display.
  engine::Handle<engine::LineRenderer> LR_Finger;
  // The line's colour in each theme (ThemeID 1..5), taken at every build and theme change.
  std::array<engine::Color, 5> LineColorOfTheme{};
  engine::Handle<engine::Image> ConnectWordsImg;
  engine::Handle<engine::Image> Img_ConnectLetter;
  std::vector<engine::Handle<engine::Image>> List_ConnectLetter;
  // Judging and combo.
  std::array<engine::Sprite, 4> Sp_Combo;
  engine::Handle<engine::Image> Img_Combo;
  engine::Handle<engine::Image> Img_ComboBoard;
  engine::Handle<engine::Animation> ComboAnim;
  // Marks of the word display in each theme ([ThemeID - 1]): 0 new answer, 1 not a word, 2 found
  // already, 3 extra word.
  std::array<std::array<engine::Sprite, 4>, 5> ConnectBoardSp;
  // The verdict in a mark and a word over the word display ("✓", "✗", "already found", "Bonus!"),
  // on its plate; shown with the mark, gone with it.
  engine::Handle<engine::Text> Text_Verdict;
  engine::Handle<engine::GameObject> Tran_Tip;  // with a canvas group
  engine::Handle<engine::Button> Btn_Tip;  // the hint button, which the "?" key presses too
  engine::Handle<engine::Text> Text_Tip;
  // The two points the flight of an extra word to the prize box runs between.
  engine::Handle<engine::GameObject> FlyPathStart;
  engine::Handle<engine::GameObject> FlyPathEnd;
  // Hint.
  engine::Handle<engine::Animation> TipAnim;
  // Coins and daily score.
  engine::Handle<engine::GameObject> Tran_Gold;
  engine::Handle<engine::GameObject> Tran_GoldEffect;
  engine::Handle<engine::GameObject> Tran_ScoreEffect;
  engine::Handle<engine::Image> Img_DailyScore;
  engine::Handle<engine::Text> Text_DailyScore;
  // Pixels of a picture per canvas unit, for sizing images to their pictures.
  float pixels_per_unit = kPixelsPerUnit;

  // --- state of the level ---------------------------------------------------------------------
  bool hasdadian = false;
  bool Bo_LevelReward = false;
  int reorderCount = 0;
  int combo = 0;
  float comboCD = 0;
  bool b_firstFreeTip = false;
  std::vector<engine::Vec3> Points;  // the swipe line of the last frame

  // The mark on the word display: 0 new answer, 1 not a word, 2 found already, 3 extra word;
  // -1 while there is none.
  int DisplayMark() const { return current_words_.empty() ? -1 : display_mark_; }

  // What the verdict over the word display says, so that it is not told by the mark's hue alone.
  static constexpr std::string_view kVerdictNewAnswer = "\u2713";  // ✓
  static constexpr std::string_view kVerdictNotAWord = "\u2717";   // ✗
  static constexpr std::string_view kVerdictFoundAlready = "already found";
  static constexpr std::string_view kVerdictExtraWord = "Bonus!";

  // --- operations -----------------------------------------------------------------------------
  void Build(std::string_view lvid);
  // The board goes at once and the panel is switched off, without a fade.
  void CloseScene() override;
  void SetAnswerGroup(int id, int count);
  void JudgeReward();

  // Swipe.
  void Reorder();
  void CheckCurrentWords();
  // The swipe line: a control point at a chosen letter (the end point follows the finger), and
  // taking the last one back.
  void AddControlPoint(engine::Vec3 world_position);
  void RemoveLastControlPoint();
  // The release of a swipe: marks the word display now, ends the swipe 0.12 s later.
  void ReleaseSwipe();

  // Keyboard play: the same swipe, spelled with keys (game_scene_keys.cpp). Each is ignored while
  // the pointer is down, outside play, during a shuffle and while a judgement is pending.
  // TypeLetter chooses the next free wheel copy of `letter` (starting a word when none is being
  // spelled); TypeBackspace unchooses the last chosen letter; TypeEnter submits the word as a
  // release does. Each returns whether it changed anything.
  bool TypeLetter(char letter);
  bool TypeBackspace();
  bool TypeEnter();

  // Judging.
  void CheckCurrentWordsImg();
  void CheckAnswer();
  void ShowCombo();
  // The chain is over (time ran out, a wrong word, the board went, a new build): its count goes
  // to 0 and the combo board leaves the screen with it.
  void EndCombo();
  void CollectExtraWords();
  void ShowTip(std::string_view text);

  // Hints.
  void Tip(bool isFree);

  // Completion.
  void GetGoldEffect(engine::Vec3 position);
  void AddScoreEffect(engine::Vec3 position);
  void CheckDailyScore();
  void CheckSuccess();
  void DailyInit();
  // Scrolls the daily found-word list to its bottom (daily levels of 4 answers or more).
  void ScrollAnswersDown();

  // Buttons.
  void OpenMenu();
  void OpenShop();
  void OpenPrizeBox();
  void OpenFreeGold();
  // Shows the prize-box light exactly when "ExtraWordsCollect" > 9.
  void RefreshExtraWordsLight();

  // True while a row is unfound and play runs: the buttons act only then.
  static bool CanUseButtons();
  // The reward word's coins still flying to the counter.
  int FlyingCoinCount() const;
  // The world's random source, or the panel's own when the world provides none.
  engine::Random& Chance();
  // For callers without a panel.
  static engine::Random& SharedChance();

  // Also forgets `instance`, whichever way the panel goes: the screenshot tour's staging once
  // reached a panel of an earlier session through it after that session's world was gone.
  ~GameScene() override;

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void update() override;
  void late_update() override;

 private:
  // Whether this run has logged that the level table is empty (PlayableCurrentLevel).
  static inline bool told_no_level_ = false;
  struct RowMade {
    engine::GameObject& row;
    EmptyAnswer* part;  // null when the template has no row part
  };
  // A copy of the row template under `parent`, still to be set.
  RowMade MakeRow(const engine::GameObject& row_template, engine::GameObject& parent);
  void LayOutBoard(const GameData& data);
  void LayOutDailyList(const GameData& data);
  void LayOutWheel(const GameData& data);
  // Lays the stored finds and hints of this level onto the board just made; whether any find was.
  bool RestoreProgress();
  engine::Routine ScaleBoardWhenSettled(float first_scale);
  // The first scale, narrowed so that the board is at most 6 units wide, times the dialog scale.
  void ApplyBoardScale(float first_scale);
  // Activates the rows of a column 0.2 s after they were made, those that still exist.
  engine::Routine ShowRowsLater(std::vector<engine::Handle<engine::GameObject>> rows);
  engine::Routine Win();
  engine::Routine ClearLevelUpFlag();
  engine::Routine EndReorder();
  engine::Routine EndSwipeLater();
  void RefreshGold();
  // The swipe line in the colour of the current theme (LineColorOfTheme).
  void ColourSwipeLine();
  void ResetToast();
  // The mark and its verdict in words.
  void SetDisplayMark(int mark, std::string_view verdict);
  const engine::Sprite& MarkPicture(int mark) const;
  void ShowVerdict(std::string_view verdict);
  void UpdateSwipeLine();
  void ClearSwipeLine();
  bool IsAnswer(std::string_view word) const;
  // The level in play as the announcements name it (its shown number, or the daily puzzle's place).
  SpokenLevel SpokenLevelInPlay() const;
  void AnnounceOpened(const GameData& data);
  bool KeysAllowed() const;
  EmptyAnswer* FirstUnfoundRow(std::string_view word) const;

  static inline bool bo_connect_words_ = false;
  static inline std::string current_words_;

  // The swipe line's control points (one per chosen letter) and the end point under the finger.
  std::vector<engine::Vec3> control_points_;
  std::optional<engine::Vec3> end_point_;
  engine::Handle<engine::Spline> swipe_spline_;
  engine::Random own_random_{0x1E7E1};
  engine::Subscription gold_changed_;
  engine::Subscription shown_gold_changed_;  // a coin flight counting its coins in
  engine::Subscription background_;
  engine::Subscription theme_changed_;
  int display_mark_ = -1;
};

}  // namespace wordwheel
