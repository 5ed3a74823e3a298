/*
 * Starts the game on a fresh store and checks that the first-run values are written and that the
 * home screen alone is open, with no earlier scene to go back to.
 */
#include "src/screens/game_start_sequence.h"

#include "src/core/game_manager.h"
#include "src/screens/scene_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class GameStartSequenceTest : public testing::GameFixture {};

TEST_F(GameStartSequenceTest, FirstStartWritesTheFirstRunKeysAndOpensOnlyTheHomeScreen) {
  Start();
  Step();
  EXPECT_EQ(GameManager::Gold(), 0);
  EXPECT_EQ(GameManager::ThemeID(), 1);
  EXPECT_EQ(settings.get_int("Chapter1", 0), 1);
  EXPECT_EQ(settings.get_int("First", 0), 1);
  ASSERT_EQ(SceneManager::SceneList.size(), 1u);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
  EXPECT_EQ(SceneManager::LastScene(), SceneName::none);
  EXPECT_TRUE(Find("Home")->active_self());
  // The level panel already exists at this point, so it must be inactive rather than absent.
  EXPECT_FALSE(Find("Game")->active_self());
}

}  // namespace
}  // namespace wordwheel
