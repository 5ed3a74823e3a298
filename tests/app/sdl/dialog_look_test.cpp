// The dialogs as a player meets them, with the baked art, in each of the five themes: no button is
// a blank plate.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/scene/consent_layout.h"
#include "src/scene/panel_layouts.h"
#include "src/screens/scene_name.h"
#include "tests/app/sdl/game_on_surface.h"

namespace app::sdl::testing {
namespace {

// Buttons whose picture carries their own sign, so they need no written label.
const std::set<std::string> kIconPictures = {"Dialog/Close.png", "Star_Gray.png", "Arrow_Left.png",
                                             "Arrow_Right.png"};

void CollectButtons(engine::GameObject& object, std::vector<engine::Button*>& out) {
  if (auto* button = object.get_component<engine::Button>()) out.push_back(button);
  for (int i = 0; i < object.child_count(); ++i) CollectButtons(object.child(i), out);
}

// The written label of a button: the first non-empty text in its tree.
std::string LabelOf(const engine::GameObject& object) {
  if (const auto* text = object.get_component<engine::Text>(); text && !text->text().empty())
    return text->text();
  for (int i = 0; i < object.child_count(); ++i)
    if (std::string label = LabelOf(object.child(i)); !label.empty()) return label;
  return "";
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p && p->name() != "Canvas"; p = p->parent())
    path = p->name() + "/" + path;
  return path;
}

bool IsDialogPanel(const std::string& name) {
  if (name == "Shop" || name == "GDPRDialog") return true;
  for (int slot = 0; slot < wordwheel::kSceneSlotCount; ++slot) {
    const auto scene = static_cast<wordwheel::SceneName>(slot);
    if (wordwheel::SceneObjectName(slot) == name) return wordwheel::scene::IsDialog(scene);
  }
  return false;
}

TEST(DialogLook, EveryButtonOfEveryDialogHasItsPictureAndALabelInEveryTheme) {
  for (int theme = 1; theme <= 5; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    game.RunSeconds(0.5);
    engine::GameObject* canvas = game.Canvas();
    ASSERT_NE(canvas, nullptr);
    wordwheel::scene::BuildGDPRDialog(*canvas, std::nullopt);

    int dialog_buttons = 0;
    for (int i = 0; i < canvas->child_count(); ++i) {
      engine::GameObject& panel = canvas->child(i);
      std::vector<engine::Button*> buttons;
      CollectButtons(panel, buttons);
      for (engine::Button* button : buttons) {
        engine::GameObject& object = button->game_object();
        if (&object == &panel) continue;  // a panel that is one tap target, drawn by its contents
        const std::string where = PathOf(object);
        const auto* image = object.get_component<engine::Image>();
        ASSERT_NE(image, nullptr) << where;
        EXPECT_TRUE(image->sprite().valid) << where << " is a blank plate";
        if (!IsDialogPanel(panel.name())) continue;
        ++dialog_buttons;
        if (!kIconPictures.contains(image->sprite().key)) {
          EXPECT_NE(LabelOf(object), "") << where << " has no label";
        }
      }
    }
    EXPECT_GE(dialog_buttons, 10) << "the rate-us pages, the review prompt, the store and the consent dialog";

    // The rating stars are stars, lit or not.
    for (int s = 0; s < 5; ++s) {
      for (const std::string path : {"RateUs/o1/StarsBG/StarBG", "RateUs/o1/Stars/Star"}) {
        engine::GameObject* star = game.Find(path + std::to_string(s));
        ASSERT_NE(star, nullptr) << path << s;
        EXPECT_TRUE(star->get_component<engine::Image>()->sprite().valid) << path << s << " is a square";
      }
    }
  }
}

// The pause menu of a player who has not reached the daily challenge: its button is greyed out
// and the lock on it reads clearly against the grey, in every theme.
TEST(DialogLook, TheLockOnTheLockedDailyButtonStandsOutFromItsGreyPlateInEveryTheme) {
  for (int theme = 1; theme <= 5; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.PlayLevel("1_2"));
    game.Tap(*game.Find("Game/Btn_Menu"));
    game.RunSeconds(1.0);
    engine::GameObject* lock = game.Find("Menu/Board/RecommendObj/dailyBtn/locked");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->active_in_hierarchy()) << "the daily button is not locked";
    game.Draw();
    const SDL_Point at = game.ScreenOf(*lock);
    const int half = game.HalfWidthPx(*lock);
    // The plate just right of the lock, before the label.
    const Rgb plate = game.Pixel({at.x + half + half / 4, at.y});
    int strong = 0, all = 0;
    for (int y = -half; y <= half; ++y)
      for (int x = -half; x <= half; ++x, ++all) strong += game.Pixel({at.x + x, at.y + y}).contrast(plate) >= 3.0;
    EXPECT_GT(static_cast<double>(strong) / all, 0.1) << "the lock is faint on its plate";
  }
}

}  // namespace
}  // namespace app::sdl::testing
