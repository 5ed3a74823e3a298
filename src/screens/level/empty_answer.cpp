/*
 * Runs one answer row of the board: a cell for each letter, its hints, its finding and its
 * removal. Set enters the row in GameScene::List_EmptyAnswer; ShowAnswer and ShowFound take it out
 * and set found_, after which neither acts again and a tap can open the word's meaning. ShowAnswer
 * also records progress and checks for the win, while ShowHinted and ShowFound bring back a state
 * without recording it. Recovery removes the row when GameRecovery fires.
 */
#include "src/screens/level/empty_answer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/linear_layout_group.h"
#include "src/core/daily_points.h"
#include "src/core/game_manager.h"
#include "src/core/level/board_rules.h"
#include "src/core/level_progress.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/level_announcements.h"
#include "src/screens/meaning_card_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/core/daily_state.h"

namespace wordwheel {

// A negative length cast to size_t would become a huge one, so it scores 0 here.
int EmptyAnswer::DailyScore(int length) {
  return length < 0 ? 0 : DailyPointsForLength(static_cast<std::size_t>(length));
}

void EmptyAnswer::Set(std::string_view answer, int letters, bool reward) {
  Answer = std::string(answer);
  Bo_Reward = reward;
  List_Empty.clear();
  engine::GameObject* cell_template = Pref_Empty.get();
  if (cell_template) {
    List_Empty.reserve(Answer.size());
    game_object().reserve_children(game_object().child_count() + static_cast<int>(Answer.size()));
    // The template's cell part, so that each copy hands its own back without a search.
    const Empty* cell_part = cell_template->get_component<Empty>();
    const int theme = GameManager::ThemeID();
    // One cell for each byte, so an answer must be made of single-byte letters.
    for (char c : Answer) {
      Empty* empty = nullptr;
      if (cell_part && (empty = world().instantiate(*cell_part, &game_object(), false)))
        empty->game_object().set_active(true);
      else
        world().instantiate(*cell_template, &game_object(), false).set_active(true);
      // A copy without a cell part still takes up its place in the row but is not listed.
      if (!empty) continue;
      empty->Set(std::string_view(&c, 1), reward, theme);
      List_Empty.emplace_back(empty);
    }
  }
  GameScene::List_EmptyAnswer.emplace_back(this);
  auto* cells = game_object().get_component<engine::HorizontalLayoutGroup>();
  if (DailyState::Bo_DailyChallenge) {
    const float t = BoardRules::DailyLerpT(letters);
    // At t = 0 the row keeps scale 1 and spacing 0.2; at t = 0.5 it has 0.875 and 0.15; at t = 1,
    // 0.75 and 0.1.
    const float s = engine::lerp(1.0f, 0.75f, t);
    transform().set_local_scale({s, s, s});
    if (cells) cells->set_spacing(engine::lerp(0.2f, 0.1f, t));
  }
  // The row is as big as its cells: the columns stack rows at the size they have, so nothing
  // measures a row again while the board stands.
  if (cell_template && cells) {
    const engine::Vec2 cell = cell_template->transform().size();
    const float n = static_cast<float>(Answer.size());
    const engine::Padding& pad = cells->padding();
    // Five cells of width 1 with spacing 0.2 and no padding give 5 + 4 * 0.2 = 5.8. The max keeps
    // an empty answer from counting a negative gap. The spacing is read here, so the daily value
    // must be set before.
    transform().set_size(
        {pad.horizontal() + n * cell.x + std::max(0.0f, n - 1) * cells->spacing(), pad.vertical() + cell.y});
  }
  recovery_ = GameScene::GameRecovery.subscribe([this] { Recovery(); });
}

void EmptyAnswer::ShowTip() {
  game_object().set_active(true);
  const std::size_t count = List_Empty.size();
  // Stops short of the last cell: in a five-letter row hints open the first four one at a time,
  // and the next hint completes the word through ShowAnswer. A one-letter row is completed at
  // once.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    Empty* cell = List_Empty[i].get();
    if (!cell || cell->IsShown()) continue;
    if (GameScene* scene = GameScene::instance) scene->ScrollAnswersDown();
    cell->ShowTip();
    // Counted from the left and from 1: opening the third cell records 3.
    LevelProgress::RecordHint(Answer, static_cast<int>(i + 1));
    announcements::Say(*this, announcements::HintShown(Answer, static_cast<int>(i + 1)));
    return;
  }
  // Said before the row fills: the last row's win is said after it.
  announcements::Say(*this, announcements::HintCompleted(Answer));
  ShowAnswer();
}

void EmptyAnswer::ShowHinted(int letters) {
  if (found_) return;
  game_object().set_active(true);
  // Leaves the last cell closed: with five cells, 7 letters becomes 4 and -1 becomes 0. The inner
  // min keeps an empty row from wrapping below zero.
  const std::size_t count = std::min(List_Empty.size() - std::min<std::size_t>(List_Empty.size(), 1),
                                     static_cast<std::size_t>(std::max(letters, 0)));
  for (std::size_t i = 0; i < count; ++i)
    if (Empty* cell = List_Empty[i].get(); cell && !cell->IsShown()) cell->ShowTip();
}

// Adds the daily points, but unlike ShowAnswer records nothing, sets no reward key and doesn't
// check for the win.
void EmptyAnswer::ShowFound() {
  if (found_) return;
  if (DailyScene::Bo_DailyChallenge) DailyScene::DailyScore += DailyScore(static_cast<int>(Answer.size()));
  game_object().set_active(true);
  for (const engine::Handle<Empty>& cell : List_Empty)
    if (Empty* c = cell.get()) c->ShowFoundLetter();
  found_ = true;
  std::erase_if(GameScene::List_EmptyAnswer,
                [this](const engine::Handle<EmptyAnswer>& row) { return row.get() == this || !row; });
}

void EmptyAnswer::ShowAnswer() {
  if (found_) return;
  // The daily challenge comes first, so a reward row there adds points and sets no level reward
  // key.
  if (DailyState::Bo_DailyChallenge)
    DailyState::DailyScore += DailyScore(static_cast<int>(Answer.size()));
  else if (Bo_Reward)
    PlayerPrefs::SetInt("LevelReward" + GameScene::CurrentLevel(), 1);
  game_object().set_active(true);
  GameScene* scene = GameScene::instance;
  if (scene) scene->ScrollAnswersDown();
  for (const engine::Handle<Empty>& cell : List_Empty)
    if (Empty* c = cell.get()) c->ShowAnswer();
  found_ = true;
  // Also sweeps out rows that no longer exist. The list shrinks here, so a caller must not be
  // looping over it.
  std::erase_if(GameScene::List_EmptyAnswer,
                [this](const engine::Handle<EmptyAnswer>& row) { return row.get() == this || !row; });
  LevelProgress::RecordFound(Answer);
  // Comes last, when the row is marked found, off the list and recorded, so the check meets a
  // finished row.
  if (scene) scene->CheckSuccess();
}

void EmptyAnswer::Recovery() {
  // The row answers the event once; a second one during the shrink would start another removal.
  recovery_.reset();
  engine::GameObject& row = game_object();
  engine::Handle<engine::GameObject> handle(row);
  // A row that can't be seen is destroyed at once, without the shrink.
  if (!row.active_in_hierarchy()) {
    world().destroy(row);
    return;
  }
  engine::scale_to(row, 0.0f, kRecoverySec).ease(engine::Ease::InBack).on_complete([handle] {
    if (engine::GameObject* r = handle.get()) r->world()->destroy(*r);
  });
}

void EmptyAnswer::on_destroy() { recovery_.reset(); }

// The card shows the answer, so a tap on a row not yet found must not open it.
void EmptyAnswer::on_pointer_click(const engine::PointerEvent&) {
  // Once the level is won the board is on its way out and the level-clear panel on its way in.
  if (!found_ || !GameScene::Bo_Playing || GameScene::Bo_ConnectWords()) return;
  MeaningCardScene::ShowWord(Answer);
}

}  // namespace wordwheel
