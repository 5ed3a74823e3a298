/*
 * Fills one level row of the chapter map and starts that level when tapped. Set stores the ids and
 * calls Check, which compares the level with the chapter's shown progress; Play makes the same
 * comparison before it changes scene.
 */
#include "src/screens/level_entry.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/chapter_scene.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {

void Level::Set(int chapter, int level) {
  ChapterID = chapter;
  LvID = level;
  Check();
}

void Level::Check() {
  if (auto* title = Title.get())
    title->set_text("Level " + std::to_string(ChapterScene::TitleNumber(ChapterID, LvID)));
  const int progress = ChapterScene::ShownProgress(ChapterID);
  auto* group = game_object().get_component<engine::CanvasGroup>();
  if (!group) group = &game_object().add_component<engine::CanvasGroup>();
  engine::GameObject* finish = FinishObj.get();
  engine::Image* button = Img_Btn.get();
  // With a progress of 3, levels 1 and 2 are cleared, 3 is next and 4 is locked. Each branch sets
  // the alpha, mark and button anew, so Check can run again after progress changes.
  if (LvID < progress) {
    group->set_alpha(1);
    if (finish) finish->set_active(true);
    if (button) {
      button->game_object().set_active(true);
      button->set_override_sprite({});
    }
  } else if (LvID == progress) {
    group->set_alpha(1);
    if (finish) finish->set_active(false);
    if (button) {
      button->game_object().set_active(true);
      button->set_override_sprite(BtnSP);
    }
  } else {
    group->set_alpha(0.5f);
    if (finish) finish->set_active(false);
    if (button) button->game_object().set_active(false);
  }
}

void Level::Play() {
  // Only a reached level has a button; the check is repeated in case the store changed under it.
  if (LvID > ChapterScene::ShownProgress(ChapterID)) return;
  const std::string lvid = std::to_string(ChapterID) + "_" + std::to_string(LvID);
  if (SceneManager::instance)
    SceneManager::instance->ChangeTo(SceneName::Game, [lvid] {
      if (GameScene::instance) GameScene::instance->Build(lvid);
    });
}

void Level::on_disable() { world().destroy(game_object()); }

}  // namespace wordwheel
