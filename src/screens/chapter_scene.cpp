/*
 * Runs the chapter map: it reads chapter progress from PlayerPrefs and level counts from
 * DataManager, and shows one pooled entry per chapter in a recycling list. awake makes the entry
 * pool and starts the list; each enabling brings the total up to date and, after a short delay,
 * refills from the current chapter. The Shown functions bound stored numbers to the loaded level
 * data before display. Chapters count from 1 and list indices from 0, so the code shifts by one
 * wherever they meet.
 */
#include "src/screens/chapter_scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/data_manager.h"
#include "src/core/util/loop_scroll_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/pools/pool_manager_utils.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

using PoolKey = PoolManagerUtils::PoolKey;

std::string ChapterKey(int chapter) { return "Chapter" + std::to_string(chapter); }

}  // namespace

int ChapterScene::CurrentChapter() { return PlayerPrefs::GetInt("Chapter", 1); }
void ChapterScene::SetCurrentChapter(int chapter) { PlayerPrefs::SetInt("Chapter", chapter); }
int ChapterScene::ChapterCount() { return static_cast<int>(DataManager::LvCount().size()); }

// A chapter outside the table has 0 levels, and a negative count also reads as 0.
int ChapterScene::LevelsOf(int chapter) {
  const auto& counts = DataManager::LvCount();
  if (chapter < 1 || chapter > static_cast<int>(counts.size())) return 0;
  return std::max(0, static_cast<int>(counts[static_cast<std::size_t>(chapter - 1)]));
}

int ChapterScene::Progress(int chapter) { return PlayerPrefs::GetInt(ChapterKey(chapter), 0); }

// Chapter 1, level 3 gives 0 * kLevelsPerTitleChapter + 3 = 3. The sum is done in long long and
// clamped, so extreme stored values cannot overflow int.
int ChapterScene::TitleNumber(int chapter, int level) {
  const long long number = (static_cast<long long>(chapter) - 1) * kLevelsPerTitleChapter + level;
  return static_cast<int>(
      std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// With 5 chapters, a stored 9 shows as 5 and a stored 0 as 1. The inner max keeps the upper bound
// at 1 while no level data is loaded, since clamp needs low <= high.
int ChapterScene::ShownChapter() { return std::clamp(CurrentChapter(), 1, std::max(1, ChapterCount())); }

// Chapters up to the shown one count as at least 1, while a later one may stay at 0. The top is
// one past the last level: with 5 levels, a stored 9 gives 6.
int ChapterScene::ShownProgress(int chapter) {
  const int levels = LevelsOf(chapter);
  int progress = Progress(chapter);
  if (chapter <= ShownChapter()) progress = std::max(progress, 1);
  return std::min(progress, levels + 1);
}

// Keeps the number within the level count for display: with 5 levels, a progress of 6 reads 5, and
// 0 reads 1.
int ChapterScene::ShownProgressText(int chapter) {
  return std::clamp(ShownProgress(chapter), 1, std::max(1, LevelsOf(chapter)));
}

void ChapterScene::awake() {
  instance = this;
  engine::RecyclingList* list = LSR_Chapter.get();
  if (!list) return;
  // The entry found in the list serves as the template. The pool must exist before StartList,
  // whose callbacks take entries from it and return them.
  if (engine::GameObject* entry = list->game_object().find_descendant("Chapter")) {
    template_ = entry;
    PoolManagerUtils::CreatePrefabPool(PoolKey::ImageRoot, entry, false, 0);
  }
  StartList();
}

void ChapterScene::on_destroy() {
  // Only the registered scene clears the pointer, so a newer one that has replaced it stays
  // registered.
  if (instance == this) instance = nullptr;
}

void ChapterScene::StartList() {
  engine::RecyclingList* list = LSR_Chapter.get();
  if (!list || !template_) return;
  engine::Handle<engine::RecyclingList> list_handle(list);
  engine::Handle<engine::GameObject> prefab = template_;
  LoopScrollManager::Start(
      list, ChapterCount(),
      [list_handle](engine::GameObject& entry, int index) {
        engine::RecyclingList* l = list_handle.get();
        engine::ScrollRect* scroll = l ? l->scroll_rect() : nullptr;
        if (engine::GameObject* content = scroll ? scroll->content() : nullptr)
          entry.set_parent(*content, false);
        entry.transform().reset_local();
        if (auto* chapter = entry.get_component<Chapter>()) chapter->Set(index + 1);
      },
      [](engine::GameObject& entry, int) {
        if (auto* chapter = entry.get_component<Chapter>()) {
          // Folding comes before the push, so an entry goes back to the pool without its level
          // rows.
          chapter->FoldNow();
          // The unfolded chapter scrolled out of the list: nothing is unfolded any more.
          if (lastChapter.get() == chapter) {
            lastChapter.reset();
            ShowChapter = 0;
          }
        }
        PoolManagerUtils::PushPrefab(PoolKey::ImageRoot, &entry);
      },
      [prefab, list_handle](int) -> engine::GameObject& {
        if (engine::GameObject* entry = PoolManagerUtils::PopPrefab(PoolKey::ImageRoot)) return *entry;
        // The pool is gone (a new scene set up the pools again): a plain copy serves.
        return list_handle.get()->world().instantiate(*prefab.get());
      },
      {});
}

void ChapterScene::on_enable() {
  ShowChapter = 0;
  if (engine::RecyclingList* list = LSR_Chapter.get(); list && list->total_count() != ChapterCount())
    list->set_total_count(ChapterCount());  // the level data was loaded after the list started
  engine::start_routine(*this, RefillSoon());
}

engine::Routine ChapterScene::RefillSoon() {
  co_await engine::wait(kRefillDelaySec);
  // The list is looked up again after the wait because it may have gone meanwhile.
  if (engine::RecyclingList* list = LSR_Chapter.get()) list->refill(ShownChapter() - 1);
}

// Null when the list is gone or gives no cell for the chapter, so callers must check.
Chapter* ChapterScene::EntryOf(int chapter) const {
  engine::RecyclingList* list = LSR_Chapter.get();
  engine::GameObject* cell = list ? list->cell_for(chapter - 1) : nullptr;
  return cell ? cell->get_component<Chapter>() : nullptr;
}

void ChapterScene::Home() {
  ZunGA::Event(events::Chapter_Home);
  AudioManager::PlaySound(0, false);
  if (SceneManager::instance) SceneManager::instance->ChangeTo(SceneName::Home);
}

void ChapterScene::Back() {
  ZunGA::Event(events::Chapter_Resume);
  AudioManager::PlaySound(1, false);
  if (SceneManager::instance)
    SceneManager::instance->ChangeTo(SceneName::Game, [] {
      // The game panel is looked up when the callback runs, not when Back is called, and the
      // stored current level is built in it.
      if (GameScene::instance) GameScene::instance->Build(GameScene::CurrentLevel());
    });
}

}  // namespace wordwheel
