/*
 * Turns a page number into the title, text, picture, arrows and dots of the how-to-play dialog.
 * SetCurrentPage does the drawing for opening and for both arrows, and it asks ModeNow again each
 * time, so the page set follows the last scene and the stored progress at that moment.
 * currentpage_ carries over between calls and tells which dot to reset.
 */
#include "src/screens/explanation_scene.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/sprite_manager.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;

// The pages of one way in: page v shows title and text `v + index_offset` and picture
// `v + picture_offset`.
struct PageMode {
  int max_page;
  int index_offset;
  int picture_offset;
  bool finger_on_first_page;
  bool all_dots;  // dots 3 to 6 belong to the mode
};

// In each mode the picture offset is one above the index offset, as pictures count from 1 and
// titles from 0. Page 2 of kPrizeBox reads title 2 + 3 = 5 and picture 2 + 4 = 6. The largest page
// plus index_offset must stay below kPageCount, because the arrays are indexed unchecked.
constexpr PageMode kFullTutorial{6, -1, 0, true, true};
constexpr PageMode kDaily{1, 5, 6, false, false};
constexpr PageMode kPrizeBox{2, 3, 4, false, false};
constexpr PageMode kFirstLevel{2, -1, 0, true, false};
constexpr PageMode kHintAndShuffle{1, 1, 2, false, false};

// A key not stored yet reads as 0 and so counts as below the limit.
bool StillBelow(const char* progress_key, int limit) { return PlayerPrefs::GetInt(progress_key, 0) < limit; }

PageMode ModeNow() {
  switch (SceneManager::LastScene()) {
    case SceneName::Settings:
      return kFullTutorial;
    case SceneName::Daily:
      return kDaily;
    case SceneName::ExtraWords:
      return kPrizeBox;
    default:
      break;
  }
  const std::string level = GameScene::CurrentLevel();
  // Once "Chapter1" reaches 2, level 1 is cleared, so a replay of 1_1 falls through to the full
  // tutorial.
  if (level == "1_1" && StillBelow("Chapter1", 2)) return kFirstLevel;
  if (level == "1_3" && StillBelow("Chapter1", 4)) return kHintAndShuffle;
  if (level == "2_5" && StillBelow("Chapter2", 6)) return kPrizeBox;
  return kFullTutorial;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

}  // namespace

void ExplanationScene::on_enable() { SetCurrentPage(1); }

void ExplanationScene::on_disable() { SetActive(FingerAnimObj, false); }

void ExplanationScene::SetCurrentPage(int page) {
  // The outgoing dot is reset before currentpage_ is overwritten; afterwards its index would be
  // lost and two dots would show Sp_Point.
  const std::size_t shown_dot = static_cast<std::size_t>(currentpage_ - 1);
  if (shown_dot < Array_Points.size())
    if (auto* dot = Array_Points[shown_dot].get()) dot->set_override_sprite({});

  const PageMode mode = ModeNow();
  MaxPage = mode.max_page;
  // The clamp absorbs a step past either end, and keeps page 1 with offset -1 at index 0 instead
  // of wrapping in the unsigned cast below.
  currentpage_ = std::clamp(page, 1, MaxPage);

  const std::size_t index = static_cast<std::size_t>(currentpage_ + mode.index_offset);
  if (auto* title = Text_Title.get()) title->set_text(std::string(Array_Title[index]));
  if (auto* text = Text_Explanation.get()) text->set_text(std::string(Array_Explanation[index]));
  if (auto* picture = Img_Content.get()) {
    picture->set_sprite(SpriteManager::Load(SpriteManager::ExplanationKey(currentpage_ + mode.picture_offset)));
    picture->set_native_size(pixels_per_unit);
  }
  SetActive(FingerAnimObj, mode.finger_on_first_page && currentpage_ == 1);

  const bool several = MaxPage > 1;
  SetActive(LeftArrow, several && currentpage_ > 1);
  SetActive(RightArrow, several && currentpage_ < MaxPage);
  SetActive(PointsObj, several);
  // A one-page mode leaves the single dots untouched, since their parent was just hidden.
  if (!several) return;
  for (std::size_t i = 0; i < Array_Points.size(); ++i) {
    engine::Image* dot = Array_Points[i].get();
    if (!dot) continue;
    dot->game_object().set_active(static_cast<int>(i) < MaxPage && (i < 2 || mode.all_dots));
  }
  if (auto* dot = Array_Points[static_cast<std::size_t>(currentpage_ - 1)].get()) dot->set_override_sprite(Sp_Point);
}

void ExplanationScene::AddPage() {
  ZunGA::Event(events::Howtoplay_Next);
  AudioManager::PlaySound(kTapSound, false);
  SetCurrentPage(currentpage_ + 1);
}

void ExplanationScene::ReducePage() {
  ZunGA::Event(events::Howtoplay_pre);
  AudioManager::PlaySound(kTapSound, false);
  SetCurrentPage(currentpage_ - 1);
}

void ExplanationScene::Close() {
  ZunGA::Event(events::Howtoplay_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Explanation);
}

}  // namespace wordwheel
