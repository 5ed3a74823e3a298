// The theme chooser as a player meets it from the pause menu: which tiles are locked in which
// chapter, a tap on a locked tile that does nothing, a choice that is stored, reported, heard,
// drawn by every themed element at once and that closes the chooser and the menu; theme 5 chosen
// without a sound; the marker on the chosen tile; a panel shown later in the new theme; a damaged
// stored theme drawn as theme 1.
#include "src/themes/theme_scene.h"

#include "engine/ui/line_renderer.h"
#include "src/core/game_manager.h"
#include "tests/src/themes/theme_fixture.h"

namespace wordwheel::testing {
namespace {

class ThemeChooserTest : public ThemeFixture {
 protected:
  ThemeChooserTest() { WriteThemeArt(); }

  bool Locked(int theme) { return Shown("Theme/Theme" + std::to_string(theme) + "/UnlockTip"); }
  bool Grey(int theme) {
    return ImageOf("Theme/Theme" + std::to_string(theme)).color() == engine::Color{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};
  }
  engine::Vec3 MarkerAt() { return Find("Theme/Choose")->transform().position(); }
  engine::Vec3 TileAt(int theme) { return Find("Theme/Theme" + std::to_string(theme))->transform().position(); }
};

TEST_F(ThemeChooserTest, ThemesTwoToFourUnlockWithTheChapterAndALockedTileIgnoresATap) {
  struct Case {
    int chapter;
    std::vector<int> locked;  // of themes 2..4
  };
  for (const Case& c : {Case{1, {2, 3, 4}}, Case{6, {2, 3, 4}}, Case{7, {3, 4}}, Case{16, {3, 4}},
                        Case{17, {4}}, Case{24, {4}}, Case{25, {}}}) {
    SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter);
    settings.delete_all();
    OpenChooser(c.chapter);
    for (int theme = 1; theme <= 5; ++theme) {
      const bool locked = std::find(c.locked.begin(), c.locked.end(), theme) != c.locked.end();
      if (theme >= 2) {
        EXPECT_EQ(Locked(theme), locked) << "theme " << theme;
      }
      EXPECT_EQ(Grey(theme), locked) << "theme " << theme;
    }
    for (int theme : c.locked) {
      const std::size_t events = LogMark();
      const std::size_t sounds = SoundMark();
      TapAndWait("Theme/Theme" + std::to_string(theme));
      EXPECT_TRUE(EventsSince(events).empty());
      EXPECT_TRUE(SoundsSince(sounds).empty());
      EXPECT_EQ(GameManager::ThemeID(), 1);
      EXPECT_TRUE(IsOpen(SceneName::Theme));
      EXPECT_TRUE(IsOpen(SceneName::Menu));
    }
  }
}

TEST_F(ThemeChooserTest, ALockedTileIsPassedOverSilentlyWhileItsOwnPlatesNameItAndTheChapterThatOpensIt) {
  struct Case {
    int chapter;
    int theme;
    const char* name;
    const char* lock;
  };
  for (const Case& c : {Case{1, 2, "Ocean", "Chapter 7"}, Case{10, 3, "Meadow", "Chapter 17"},
                        Case{10, 4, "Starry Night", "Chapter 25"}}) {
    SCOPED_TRACE(c.name);
    settings.delete_all();
    OpenChooser(c.chapter);
    const std::string tile = "Theme/Theme" + std::to_string(c.theme);
    EXPECT_EQ(TextOf(tile + "/Name/Text"), c.name);
    EXPECT_EQ(TextOf(tile + "/UnlockTip/Text"), c.lock);
    EXPECT_EQ(ThemeScene::UnlockChapter(c.theme), std::stoi(std::string(c.lock).substr(8)));
    TapAndWait(tile, 0.3);
    EXPECT_EQ(ToastSays(), "");
    EXPECT_TRUE(IsOpen(SceneName::Theme));
  }
}

TEST_F(ThemeChooserTest, ChoosingAThemeStoresItReportsItRedrawsEveryThemedElementAndClosesTheChooserAndTheMenu) {
  OpenChooser(17);
  const std::size_t events = LogMark();
  const std::size_t sounds = SoundMark();
  Tap("Theme/Theme3");  // redrawn in the frame of the tap, before anything closes

  EXPECT_EQ(settings.get_int("ThemeID", 0), 3);
  EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Theme_3"}));
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{0}));
  const auto looks = ThemedLooks("Game");
  EXPECT_GE(looks.size(), 8u);
  for (const auto& [name, key] : looks) EXPECT_EQ(key, "Theme3/" + name + ".png");
  EXPECT_EQ(Find("Game/Btn_Tip")->get_component<engine::Button>()->sprite_state().pressed.key,
            "Theme3/Btn_Tip1.png");
  // The swipe line of the level in play takes the new theme's colour too, not only the next level's.
  EXPECT_EQ(Find("Game/Wheel/LR_Finger")->get_component<engine::LineRenderer>()->color(), level().LineColorOfTheme[2]);
  RunSeconds(kOpenSec);
  EXPECT_FALSE(IsOpen(SceneName::Theme));
  EXPECT_FALSE(IsOpen(SceneName::Menu));
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);

  // Opened again, the marker rings the chosen tile.
  TapAndWait("Game/Btn_Menu");
  TapAndWait("Menu/Board/Themes");
  EXPECT_EQ(MarkerAt(), TileAt(3));
}

TEST_F(ThemeChooserTest, TheFirstAndFifthThemesAreAlwaysThereAndTheFifthIsChosenWithoutASound) {
  struct Case {
    int theme;
    std::vector<int> sounds;
  };
  for (const Case& c : {Case{5, {}}, Case{1, {0}}}) {
    SCOPED_TRACE(c.theme);
    settings.delete_all();
    settings.set_int("ThemeID", c.theme == 1 ? 5 : 1);
    OpenChooser(1);
    const std::size_t events = LogMark();
    const std::size_t sounds = SoundMark();
    TapAndWait("Theme/Theme" + std::to_string(c.theme));
    EXPECT_EQ(settings.get_int("ThemeID", 0), c.theme);
    EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"Theme_" + std::to_string(c.theme)}));
    EXPECT_EQ(SoundsSince(sounds), c.sounds);
    EXPECT_FALSE(IsOpen(SceneName::Theme));
    EXPECT_FALSE(IsOpen(SceneName::Menu));
    EXPECT_EQ(ImageOf("Game/BG").sprite().key, "Theme" + std::to_string(c.theme) + "/BG.png");
  }
}

TEST_F(ThemeChooserTest, TheMarkerRingsTheStoredThemeWhenTheChooserOpensEvenIfTheChapterLocksIt) {
  settings.set_int("ThemeID", 4);  // chosen in chapter 25, then the progress was lost
  OpenChooser(3);
  EXPECT_TRUE(Locked(4));
  EXPECT_EQ(MarkerAt(), TileAt(4));
  EXPECT_EQ(ImageOf("Game/BG").sprite().key, "Theme4/BG.png");
}

TEST_F(ThemeChooserTest, TheBackButtonClosesOnlyTheChooser) {
  OpenChooser(1);
  const std::size_t sounds = SoundMark();
  TapAndWait("Theme/Btn_Back");
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));
  EXPECT_FALSE(IsOpen(SceneName::Theme));
  EXPECT_TRUE(IsOpen(SceneName::Menu));
  EXPECT_EQ(GameManager::ThemeID(), 1);
}

TEST_F(ThemeChooserTest, APanelShownAfterTheChoiceDrawsTheNewTheme) {
  OpenChooser(7);
  TapAndWait("Theme/Theme2");
  TapAndWait("Game/Btn_Menu");
  TapAndWait("Menu/Board/Home", 1.5);
  ASSERT_TRUE(IsOpen(SceneName::Home));
  const auto looks = ThemedLooks("Home");
  EXPECT_GE(looks.size(), 6u);
  for (const auto& [name, key] : looks) EXPECT_EQ(key, "Theme2/" + name + ".png");
}

TEST_F(ThemeChooserTest, AStoredThemeOutsideOneToFiveIsDrawnAsThemeOne) {
  for (const char* stored : {"0", "6", "-1", "text"}) {
    SCOPED_TRACE(stored);
    settings.delete_all();
    if (std::string(stored) == "text")
      settings.set_string("ThemeID", stored);
    else
      settings.set_int("ThemeID", std::stoi(stored));
    OpenChooser(25);
    EXPECT_EQ(GameManager::ThemeID(), 1);
    for (const auto& [name, key] : ThemedLooks("Game")) EXPECT_EQ(key, "Theme1/" + name + ".png");
    EXPECT_EQ(MarkerAt(), TileAt(1));
  }
}

}  // namespace
}  // namespace wordwheel::testing
