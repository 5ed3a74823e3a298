// The level panel as a player sees it, drawn with the baked art in each of the five themes: what a
// hint, a chosen letter and the swipe line look like on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/empty_answer.h"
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

// The wheel's letters, in their order under the wheel.
std::vector<engine::GameObject*> WheelLetters(GameOnSurface& game) {
  std::vector<engine::GameObject*> out;
  engine::GameObject* group = game.Find("Game/Wheel/LettersGroup");
  for (int i = 0; group && i < group->child_count(); ++i)
    if (group->child(i).active_self()) out.push_back(&group->child(i));
  return out;
}

// What the player sees of a swipe: the chosen letter sits on a disc of the theme's colour (most
// of its square changes, not just the rim of a grown letter), the line from it to the next letter
// stands out from the wheel it crosses, and after the release the letters are plain again.
TEST(LevelLook, AChosenLetterSitsOnADiscAndTheSwipeLineStandsOutOnEveryThemesWheel) {
  for (int theme = 1; theme <= kThemes; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.PlayLevel("1_2"));
    const std::vector<engine::GameObject*> letters = WheelLetters(game);
    ASSERT_GE(letters.size(), 2u);
    const SDL_Point first = game.ScreenOf(*letters[0]), second = game.ScreenOf(*letters[1]);
    const SDL_Point between{(first.x + second.x) / 2, (first.y + second.y) / 2};
    const int half = game.HalfWidthPx(*letters[0]);

    game.Draw();
    const Rgb wheel = game.Pixel(between);
    const double chosen = ShareChanged(game, first, half, [&] {
      game.Press(first);
      game.RunSeconds(0.3);  // the letter has grown
    });
    EXPECT_GT(chosen, 0.35) << "the chosen letter has no disc behind it";

    game.MoveTo(second);
    game.RunSeconds(0.1);
    game.Draw();
    EXPECT_GE(game.Pixel(between).contrast(wheel), 2.5) << "the swipe line is hard to see on the wheel";

    const double after = ShareChanged(game, first, half, [&] {
      game.Release();
      game.RunSeconds(0.3);
    });
    EXPECT_GT(after, 0.35) << "the letter kept its chosen look after the release";
  }
}

// An empty answer cell is one plain pane: the background's pattern (theme 4's stars) does not
// show through it as specks. Each cell's inner square is compared with its own middle colour.
TEST(LevelLook, EmptyAnswerCellsShowNoSpecksOfTheBackgroundInEveryTheme) {
  for (int theme = 1; theme <= kThemes; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.PlayLevel("1_2"));
    game.Draw();
    int cells = 0, speckled = 0;
    for (const auto& row : wordwheel::GameScene::List_EmptyAnswer)
      for (const auto& handle : row.get() ? row.get()->List_Empty : decltype(row.get()->List_Empty){}) {
        const wordwheel::Empty* cell = handle.get();
        if (!cell) continue;
        const SDL_Point centre = game.ScreenOf(cell->game_object());
        const int half = game.HalfWidthPx(cell->game_object()) * 6 / 10;
        std::vector<Rgb> inside;
        for (int y = -half; y <= half; ++y)
          for (int x = -half; x <= half; ++x) inside.push_back(game.Pixel({centre.x + x, centre.y + y}));
        auto median = [&](int Rgb::*channel) {
          std::vector<int> v;
          for (const Rgb& p : inside) v.push_back(p.*channel);
          std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
          return v[v.size() / 2];
        };
        const Rgb middle{median(&Rgb::r), median(&Rgb::g), median(&Rgb::b)};
        ++cells;
        speckled += std::any_of(inside.begin(), inside.end(), [&](const Rgb& p) { return p.distance(middle) > 40; });
      }
    ASSERT_GT(cells, 0);
    EXPECT_EQ(speckled, 0) << "of " << cells << " empty cells";
  }
}

// The word display above the wheel: each letter of a word being spelled stands out from the
// display's own board in every theme.
TEST(LevelLook, TheWordBeingSpelledStandsOutFromItsDisplayInEveryTheme) {
  for (int theme = 1; theme <= kThemes; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    GameOnSurface game(theme);
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.PlayLevel("1_2"));
    const std::vector<engine::GameObject*> letters = WheelLetters(game);
    ASSERT_GE(letters.size(), 2u);
    game.Press(game.ScreenOf(*letters[0]));
    game.MoveTo(game.ScreenOf(*letters[1]));
    game.RunSeconds(0.2);
    game.Draw();
    engine::GameObject* display = game.Find("Game/ConnectWordsImg");
    ASSERT_NE(display, nullptr);
    const SDL_Point middle = game.ScreenOf(*display);
    const Rgb board = game.Pixel({middle.x - game.HalfWidthPx(*display) * 9 / 10, middle.y});
    int shown = 0;
    for (const auto& handle : wordwheel::GameScene::instance->List_ConnectLetter) {
      const engine::Image* letter = handle.get();
      if (!letter || !letter->game_object().active_in_hierarchy()) continue;
      ++shown;
      const SDL_Point at = game.ScreenOf(letter->game_object());
      // The middle of the letter's square, where its glyph is, inside the display's board.
      const int half = game.HalfWidthPx(letter->game_object()) * 2 / 3;
      double best = 1;
      for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x) best = std::max(best, game.Pixel({at.x + x, at.y + y}).contrast(board));
      EXPECT_GE(best, 3.0) << "letter " << shown << " is hard to read on the display";
    }
    EXPECT_EQ(shown, 2);
  }
}

}  // namespace
}  // namespace app::sdl::testing
