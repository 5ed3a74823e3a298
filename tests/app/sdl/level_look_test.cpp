// The level panel as a player sees it, drawn with the baked art in each of the five themes: what a
// hint, a chosen letter and the swipe line look like on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "src/core/level/empty.h"
#include "src/core/level/empty_answer.h"
#include "tests/app/sdl/game_on_surface.h"

namespace app::sdl::testing {
namespace {

constexpr int kThemes = 5;

// How many pixels of the square of half-width `half_px` about `centre` differ between two draws
// (by more than `threshold` in a channel), as a share of the square.
template <class Change>
double ShareChanged(GameOnSurface& game, SDL_Point centre, int half_px, Change&& change, int threshold = 40) {
  std::vector<Rgb> before;
  game.Draw();
  for (int y = -half_px; y <= half_px; ++y)
    for (int x = -half_px; x <= half_px; ++x) before.push_back(game.Pixel({centre.x + x, centre.y + y}));
  change();
  game.Draw();
  int changed = 0;
  std::size_t i = 0;
  for (int y = -half_px; y <= half_px; ++y)
    for (int x = -half_px; x <= half_px; ++x)
      changed += game.Pixel({centre.x + x, centre.y + y}).distance(before[i++]) > threshold;
  return static_cast<double>(changed) / static_cast<double>(before.size());
}

// The cell a hint revealed: the first shown cell of the first unfound row.
wordwheel::Empty* HintedCell() {
  for (const auto& row : wordwheel::GameScene::List_EmptyAnswer)
    if (wordwheel::EmptyAnswer* r = row.get())
      for (const auto& cell : r->List_Empty)
        if (wordwheel::Empty* c = cell.get(); c && c->IsShown()) return c;
  return nullptr;
}

TEST(LevelLook, AHintedLetterStaysReadableUnderItsHighlightInEveryTheme) {
  for (int theme = 1; theme <= kThemes; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.PlayLevel("1_2"));
    game.Tap(*game.Find("Game/Btn_Tip"));
    game.RunSeconds(1.0);  // the letter has grown in and its highlight pulses
    wordwheel::Empty* cell = HintedCell();
    ASSERT_NE(cell, nullptr) << "the hint revealed no letter";
    engine::Image* letter = cell->Img_Word.get();
    ASSERT_NE(letter, nullptr);
    // What the letter itself adds to the picture where it stands: with the highlight drawn over
    // it, taking the letter away changes nothing.
    const SDL_Point centre = game.ScreenOf(letter->game_object());
    const int half = game.HalfWidthPx(letter->game_object()) / 2;
    const double share = ShareChanged(game, centre, half, [&] { letter->set_enabled(false); });
    letter->set_enabled(true);
    EXPECT_GT(share, 0.1) << "the hinted letter is hidden";
  }
}

}  // namespace
}  // namespace app::sdl::testing
