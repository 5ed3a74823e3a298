/*
 * Runs the rating dialog as a short sequence over one shared board handle, Tran_Board. Opening
 * resets the choice to -1, a star tap stores its index in startCount, and submitting reads that
 * index to swap the first board for a follow-up. Each swap repoints Tran_Board, so the closing
 * shrink inherited from DialogCtrl acts on the board then in view. Leaving goes through
 * SceneManager, which keeps the list of open panels.
 */
#include "src/screens/rate_us_scene.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/social/feedback_mail.h"
#include "src/services/ui/screen_helper.h"

namespace wordwheel {
namespace {

constexpr int kSelectSound = 5;
constexpr int kCloseSound = 1;
constexpr int kStarCount = 5;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

// Stops at kStarCount even if the row has extra children. A null parent or a short row yields
// fewer handles, which is why callers loop over the vector's size.
std::vector<engine::Handle<engine::GameObject>> ChildrenOf(engine::GameObject* parent) {
  std::vector<engine::Handle<engine::GameObject>> children;
  if (!parent) return children;
  for (int i = 0; i < parent->child_count() && i < kStarCount; ++i) children.emplace_back(parent->child(i));
  return children;
}

}  // namespace

void RateUsScene::FindParts() {
  engine::GameObject& panel = game_object();
  starsRoot = panel.find_descendant("Stars");
  starsBGRoot = panel.find_descendant("StarsBG");
  if (auto* o = panel.find_descendant("o1")) o1 = *o;
  if (auto* o = panel.find_descendant("o2")) o2 = *o;
  if (auto* o = panel.find_descendant("o3")) o3 = *o;
  stars = ChildrenOf(starsRoot.get());
  starsBGs = ChildrenOf(starsBGRoot.get());
}

void RateUsScene::OpenScene() {
  // DialogCtrl::OpenScene pops whatever Tran_Board holds, and after a submit that is still o2 or
  // o3, so it is set back first.
  Tran_Board = o1;
  DialogCtrl::OpenScene();
  SetActive(ani, true);
  PlayerPrefs::SetInt(kRateUsKey, 1);
  Tran_Board = o1;
  SetActive(o1, true);
  if (auto* button = rateBtn.get()) button->set_interactable(false);
  FindParts();
  for (auto& star : stars) SetActive(star, false);
  startCount = -1;
}

void RateUsScene::SelectStar(int index) {
  if (index < 0 || index >= kStarCount) return;
  if (auto* button = rateBtn.get()) button->set_interactable(true);
  SetActive(ani, false);
  AudioManager::PlaySound(kSelectSound);
  // Zero-based: tapping the third star stores 2 and lights stars 0 to 2; a later tap on the first
  // turns 1 and 2 off again.
  startCount = index;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    SetActive(stars[static_cast<std::size_t>(i)], i <= index);
}

void RateUsScene::PopUp(engine::GameObject& board) {
  Tran_Board = board;
  board.set_active(true);
  board.transform().set_local_scale({0, 0, 0});
  const float s = ScreenHelper::size.x;
  engine::scale_to(board, engine::Vec3{s, s, s}, kBoardPopSec).ease(engine::Ease::OutBack).unscaled();
}

void RateUsScene::Submit1() {
  // The button is the only way here and is off until a star is chosen; a bot or a stray call
  // without a choice changes nothing.
  if (startCount < 0) return;
  AudioManager::PlaySound(kSelectSound);
  PlayerPrefs::SetInt(kHasRateKey, 1);
  // Has to run before PopUp, which points Tran_Board at the new board; afterwards this line would
  // hide that one.
  SetActive(Tran_Board, false);
  // Index 4, the fifth star, leads to o2; 0 to 3 lead to o3.
  if (startCount == kStarCount - 1) {
    if (auto* board = o2.get()) PopUp(*board);
    if (auto* text = rateText.get()) text->set_text(kFiveStarRequest);
  } else if (auto* board = o3.get()) {
    PopUp(*board);
  }
}

void RateUsScene::ClosePanel() {
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::RateUs);
}

void RateUsScene::RateUS() {
  AudioManager::PlaySound(kSelectSound);
  ZunAPP::ReviewApp();
  ClosePanel();
}

void RateUsScene::Go() {
  AudioManager::PlaySound(kSelectSound);
  ZunAPP::ReviewApp();
  ClosePanel();
}

void RateUsScene::CallMail() {
  FeedbackMail::Send();
  ClosePanel();
}

void RateUsScene::Close() {
  AudioManager::PlaySound(kCloseSound);
  ClosePanel();
}

}  // namespace wordwheel
