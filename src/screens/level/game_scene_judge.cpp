// Judging a released word: the mark on the word display at the release, the action 0.12 s later,
// the combo of quick correct words, the flight of a new extra word, and the toast.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweener.h"
#include "engine/ui/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/core/found_bonus_words.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/screens/level/level_announcements.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/core/daily_state.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/audio/captions.h"

namespace wordwheel {
namespace {

// Judges the word held in current_words_ in two passes. CheckCurrentWordsImg runs at the release
// and picks only the mark, the verdict and a toast; CheckAnswer runs later, when the swipe is
// ended, and changes the game: it fills a row, stores an extra word, moves the combo and plays the
// sound. Both ask the same questions in the same order, answer first, then extra word, then
// neither, so the mark agrees with what follows. ShowTip serves as the one toast for both passes
// and for other parts of the level.
constexpr int kMarkNewAnswer = 0;
constexpr int kMarkNotAWord = 1;
constexpr int kMarkFoundAlready = 2;
constexpr int kMarkExtraWord = 3;

constexpr int kSoundRewardOrExtra = 9;
constexpr int kSoundWrong = 11;

constexpr float kToastFadeSec = 0.5f;
constexpr float kToastStaySec = 0.8f;

constexpr float kFlyRiseY = 4.0f;
constexpr float kFlyRiseSec = 0.3f;
constexpr float kFlyStretchSec = 0.6f;
constexpr float kFlyPathSec = 0.6f;
constexpr int kFlyPathResolution = 10;
const engine::Vec3 kFlySquash{0.8f, 0.008f, 0.8f};
const engine::Vec3 kFlyStretch{1.0f, 0.01f, 1.0f};
const engine::Vec3 kFlyStartHandleOut{-2, 0, 0};
const engine::Vec3 kFlyEndHandleIn{0, 2, 0};

// The key under which a found extra word is stored: "tea" gives "Extratea". A change of the prefix
// would make the words already found count as new.
std::string ExtraKey(std::string_view word) { return "Extra" + std::string(word); }

// An extra word is a word of the dictionary in memory, so it counts from the first frame, before
// the stored copy of the dictionary has reached it; a word with a stored mark counts too (found
// in an earlier dictionary). Whether the player has found it is the stored mark alone.
bool IsExtraWord(std::string_view word) {
  return DataManager::IsDictionaryWord(word) || PlayerPrefs::HasKey(ExtraKey(word));
}
bool IsFoundExtraWord(std::string_view word) { return PlayerPrefs::GetInt(ExtraKey(word), 0) != 0; }

}  // namespace

// False while no level data is loaded, whatever AnswersInPlay holds. A found answer is still an
// answer here; FirstUnfoundRow tells the two apart.
bool GameScene::IsAnswer(std::string_view word) const {
  return CurrentGameData && std::find(AnswersInPlay.begin(), AnswersInPlay.end(), word) != AnswersInPlay.end();
}

// Filled rows leave List_EmptyAnswer, so nullptr for a word that IsAnswer accepts means it has
// been found already. If two rows hold the same answer, the first in the list is returned, and the
// word can be given again for the second.
EmptyAnswer* GameScene::FirstUnfoundRow(std::string_view word) const {
  for (const engine::Handle<EmptyAnswer>& row : List_EmptyAnswer)
    if (EmptyAnswer* r = row.get(); r && r->Answer == word) return r;
  return nullptr;
}

// Themes count from 1 and rows of pictures from 0. The theme is clamped, so with three rows theme
// 7 uses the last one and theme 0 the first. The mark is not clamped: it is the index within the
// row and must be one of the four kMark constants.
const engine::Sprite& GameScene::MarkPicture(int mark) const {
  const int theme = std::clamp(GameManager::ThemeID(), 1, static_cast<int>(ConnectBoardSp.size()));
  return ConnectBoardSp[static_cast<std::size_t>(theme - 1)][static_cast<std::size_t>(mark)];
}

// The mark stays until the word is emptied; CheckCurrentWords then puts display_mark_ back to -1
// and takes the override picture away.
void GameScene::SetDisplayMark(int mark, std::string_view verdict) {
  display_mark_ = mark;
  if (engine::Image* display = ConnectWordsImg.get()) display->set_override_sprite(MarkPicture(mark));
  ShowVerdict(verdict);
}

void GameScene::ShowVerdict(std::string_view verdict) {
  engine::Text* text = Text_Verdict.get();
  if (!text) return;
  // The verdict's plate is the text's parent: both show, or neither.
  engine::GameObject* plate = text->game_object().parent();
  if (plate) plate->set_active(!verdict.empty());
  text->set_text(std::string(verdict));
}

// Only shows; nothing is stored and no row is filled, since CheckAnswer still has to find the word
// in the state seen here. A single letter gets no mark, just as CheckAnswer does not judge it.
void GameScene::CheckCurrentWordsImg() {
  const std::string& w = current_words_;
  const int n = static_cast<int>(w.size());
  if (n < 2) return;
  // A short word is still judged below. If it also turns out to be found already, the later
  // ShowTip replaces this toast.
  if (CurrentGameData && n < CurrentGameData->MinLength) ShowTip(kTipLength);
  if (IsAnswer(w)) {
    if (FirstUnfoundRow(w)) {
      SetDisplayMark(kMarkNewAnswer, kVerdictNewAnswer);
    } else {
      ShowTip(kTipFoundAlready);
      SetDisplayMark(kMarkFoundAlready, kVerdictFoundAlready);
    }
    return;
  }
  if (IsExtraWord(w)) {
    // A new extra word gets its stored mark only in CheckAnswer, so at its first release this is
    // still false.
    const bool again = IsFoundExtraWord(w);
    SetDisplayMark(kMarkExtraWord, again ? kVerdictFoundAlready : kVerdictExtraWord);
    if (again) ShowTip(kTipBonusAlready);
    return;
  }
  SetDisplayMark(kMarkNotAWord, kVerdictNotAWord);
}

// Called by SetBo_ConnectWords(false) before the letters and the word are cleared. The shake needs
// List_Btn_Letter and the flying copy needs the filled display, so this order must stay. A
// repeated word, answer or extra, neither raises nor ends the combo; only a word that is neither
// ends it here.
void GameScene::CheckAnswer() {
  const std::string w = current_words_;
  // An empty word is no swipe at all (the app went to the background while idle), a single
  // letter a cancelled one: neither is judged.
  if (w.size() <= 1) return;
  if (IsAnswer(w)) {
    EmptyAnswer* row = FirstUnfoundRow(w);
    if (!row) {
      announcements::Say(*this, announcements::kAlreadyFound);
      return;
    }
    if (DailyState::Bo_DailyChallenge)
      if (engine::GameObject* bubble = DailyTipObj.get()) bubble->set_active(false);
    // Read before ShowAnswer, because filling the row takes it out of List_EmptyAnswer.
    const bool reward = row->Bo_Reward;
    // Said before the row fills: the last row's win is said after it.
    announcements::Say(*this, announcements::WordFound(w));
    row->ShowAnswer();
    // Raises combo before the sound is chosen, so the chime below is the one for the new count.
    ShowCombo();
    // The word that fills the board has a sound of its own; the others climb with the combo.
    const bool last = DailyState::Bo_DailyChallenge ? DailyState::DailyScore >= DailyState::DailyTargetScore()
                                                    : List_EmptyAnswer.empty();
    // The last word wins over a reward row, and a reward row over the combo chime: a reward word
    // that finishes the board plays kLastWord.
    AudioManager::PlaySound(last     ? AudioManager::kLastWord
                            : reward ? kSoundRewardOrExtra
                                     : AudioManager::ComboChime(combo),
                            false);
    if (Captions::Needed()) ShowTip(Captions::AnswerFound(w));
    return;
  }
  if (IsExtraWord(w)) {
    if (IsFoundExtraWord(w)) {
      announcements::Say(*this, announcements::kAlreadyFound);
      ShowTip(kTipBonusAlready);
      AudioManager::PlaySound(kSoundWrong, false);
      return;
    }
    PlayerPrefs::SetInt("ExtraWordsCollect", SaturatingAdd(PlayerPrefs::GetInt("ExtraWordsCollect", 0), 1));
    RefreshExtraWordsLight();
    // From here on the same word takes the found-already branch above and is not counted again.
    PlayerPrefs::SetInt(ExtraKey(w), 1);
    FoundBonusWords::Record(w);
    BonusWordsFound.push_back(w);
    announcements::Say(*this, announcements::kBonusWord);
    ShowCombo();
    // The copy is taken while the display still shows the word; right after CheckAnswer the
    // display is emptied and hidden.
    CollectExtraWords();
    AudioManager::PlaySound(kSoundRewardOrExtra, false);
    if (Captions::Needed()) ShowTip(Captions::kBonusWord);
    return;
  }
  announcements::Say(*this, announcements::kNotAWord);
  EndCombo();
  for (const engine::Handle<Letter>& letter : List_Btn_Letter)
    if (Letter* l = letter.get()) l->Shake();
  AudioManager::PlaySound(kSoundWrong, false);
  if (Captions::Needed()) ShowTip(Captions::kNotAWord);
}

// Each new correct word starts the combo time afresh. The first word (0 to 1) shows nothing; the
// second shows picture 0, the third picture 1, the fourth picture 2, and the fifth and later ones
// picture 3. The board behind the picture appears from the fourth word on.
void GameScene::ShowCombo() {
  const int old = combo;
  comboCD = kComboSec;
  combo = old + 1;
  if (old <= 0) return;
  if (engine::Image* board = Img_ComboBoard.get()) board->set_enabled(combo > 3);
  if (engine::Image* picture = Img_Combo.get()) {
    picture->set_sprite(Sp_Combo[static_cast<std::size_t>(std::clamp(combo - 2, 0, 3))]);
    picture->set_native_size(pixels_per_unit);
  }
  // Stopped first so that a word found while the animation still runs starts it again from the
  // beginning.
  if (engine::Animation* anim = ComboAnim.get()) {
    anim->stop();
    anim->play();
  }
}

void GameScene::EndCombo() {
  combo = 0;
  if (engine::Image* board = Img_ComboBoard.get()) board->set_enabled(false);
}

// Sends a copy of the word display to the extra words and leaves the display itself alone. The
// copy rises and is squashed for 0.3 s, is stretched for 0.6 s, then follows the path while
// shrinking to nothing for 0.6 s, and is destroyed after about 1.5 s. Each stage starts from the
// end of the one before and checks the handle, as the copy may be gone by then.
void GameScene::CollectExtraWords() {
  engine::Image* display = ConnectWordsImg.get();
  if (!display) return;
  engine::GameObject& copy = world().instantiate(display->game_object(), &game_object(), true);
  copy.set_name("FlyingWord");
  if (engine::Image* image = copy.get_component<engine::Image>())
    image->set_override_sprite(MarkPicture(kMarkExtraWord));
  std::vector<engine::Vec3> path;
  engine::GameObject* start = FlyPathStart.get();
  engine::GameObject* end = FlyPathEnd.get();
  // Without both ends the path stays empty and the word shrinks where it is. The two handles are
  // offsets from the ends: the curve leaves to the left and comes in from above. The samples run
  // from t = 0.1 to t = 1.0, so the last one is the end point and the start is left out.
  if (start && end) {
    const engine::Vec3 p0 = start->transform().position();
    const engine::Vec3 p3 = end->transform().position();
    for (int i = 1; i <= kFlyPathResolution; ++i)
      path.push_back(engine::bezier(p0, p0 + kFlyStartHandleOut, p3 + kFlyEndHandleIn, p3,
                                    static_cast<float>(i) / kFlyPathResolution));
  }
  engine::Tweener& tweens = engine::tweener_of(copy);
  engine::Handle<engine::GameObject> handle(copy);
  tweens.local_move_y_to(copy, kFlyRiseY, kFlyRiseSec);
  tweens.scale_to(copy, kFlySquash, kFlyRiseSec)
      .ease(engine::Ease::InCirc)
      .on_complete([handle, &tweens, path] {
        engine::GameObject* word = handle.get();
        if (!word) return;
        tweens.scale_to(*word, kFlyStretch, kFlyStretchSec).on_complete([handle, &tweens, path] {
          engine::GameObject* flying = handle.get();
          if (!flying) return;
          if (!path.empty()) tweens.path_move(*flying, path, kFlyPathSec, kFlyPathResolution);
          tweens.scale_to(*flying, 0.0f, kFlyPathSec).on_complete([handle] {
            if (engine::GameObject* gone = handle.get()) gone->world()->destroy(*gone);
          });
        });
      });
}

// Fades in for 0.5 s, stays 0.8 s and fades out for 0.5 s, 1.8 s in all. There is one toast, so a
// new text replaces the one on show instead of waiting for it.
void GameScene::ShowTip(std::string_view text) {
  engine::GameObject* toast = Tran_Tip.get();
  if (!toast) return;
  auto* group = toast->get_component<engine::CanvasGroup>();
  if (!group) return;
  // Also drops a fade-out still waiting from the toast before, which would otherwise hide the new
  // text too early.
  engine::kill_tweens_of(*group);
  group->set_alpha(0);
  if (engine::Text* label = Text_Tip.get()) label->set_text(std::string(text));
  engine::Handle<engine::CanvasGroup> handle(*group);
  engine::Tweener& tweens = engine::tweener_of(*toast);
  tweens.fade_to(*group, 1.0f, kToastFadeSec).on_complete([handle, &tweens] {
    if (engine::CanvasGroup* g = handle.get()) tweens.fade_to(*g, 0.0f, kToastFadeSec).delay(kToastStaySec);
  });
}

void GameScene::ResetToast() {
  engine::GameObject* toast = Tran_Tip.get();
  auto* group = toast ? toast->get_component<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  // Killed before the alpha is set, or a running fade would bring the toast back.
  engine::kill_tweens_of(*group);
  group->set_alpha(0);
}

}  // namespace wordwheel
