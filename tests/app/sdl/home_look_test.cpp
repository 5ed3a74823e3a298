// The home screen as a player sees it, drawn with the baked art.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/sdl/game_on_surface.h"

namespace app::sdl::testing {
namespace {

// The Daily button's badge is a round dot: where it stands its middle is drawn, but the corners
// of its square still show what lies behind it.
TEST(HomeLook, TheDailyBadgeIsARoundDot) {
  GameOnSurface game(1);
  ASSERT_TRUE(game.ready());
  game.RunSeconds(1.5);
  engine::GameObject* badge = game.Find("Home/GameBtns/ToDailyScene/RedTip");
  ASSERT_NE(badge, nullptr);
  badge->set_active(true);
  const SDL_Point centre = game.ScreenOf(*badge);
  const int half = game.HalfWidthPx(*badge);
  const int corner = half * 85 / 100;
  const SDL_Point corners[] = {{centre.x - corner, centre.y - corner},
                               {centre.x + corner, centre.y - corner},
                               {centre.x - corner, centre.y + corner},
                               {centre.x + corner, centre.y + corner}};
  game.Draw();
  const Rgb shown_centre = game.Pixel(centre);
  std::vector<Rgb> shown_corners;
  for (const SDL_Point& p : corners) shown_corners.push_back(game.Pixel(p));
  badge->set_active(false);
  game.Draw();
  EXPECT_GT(game.Pixel(centre).distance(shown_centre), 60) << "the badge is not drawn";
  for (std::size_t i = 0; i < shown_corners.size(); ++i)
    EXPECT_LE(game.Pixel(corners[i]).distance(shown_corners[i]), 12)
        << "corner " << i << " is covered: a square badge";
}

}  // namespace
}  // namespace app::sdl::testing
