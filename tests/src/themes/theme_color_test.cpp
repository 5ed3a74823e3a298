// A colour that follows the theme, as a player sees it after choosing another theme: the new
// theme's colour at once; a panel's fade kept until the theme changes, and its share kept after;
// a hidden graphic catching up when shown; a table too short for the theme; and a copy of a
// coloured template colouring itself, not the template.
#include "src/themes/theme_color.h"

#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

class ThemeColorTest : public PanelFixture {
 protected:
  // Five clearly different colours; theme 2's is half see-through.
  static inline const std::vector<engine::Color> kColours = {
      {1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};

  // A label a designer puts on the level panel, coloured for the stored theme.
  ThemeColor& Label(std::vector<engine::Color> colours = kColours) {
    engine::GameObject& object = world->create("Label", Find("Game"));
    object.transform().set_size({1, 1});
    auto& text = object.add_component<engine::Text>("7", 0.3f);
    auto& tint = object.add_component<ThemeColor>();
    tint.Target = text;
    tint.ColorOfTheme = std::move(colours);
    tint.Apply();
    return tint;
  }
  static engine::Color ColourOf(const ThemeColor& tint) { return tint.Target->color(); }
};

TEST_F(ThemeColorTest, AGraphicTakesTheColourOfEveryThemeChosenAfterItWasColoured) {
  PlayLevel("1_1");
  ThemeColor& label = Label();
  EXPECT_EQ(ColourOf(label), kColours[0]);
  for (int theme : {3, 5, 2, 1}) {
    GameManager::SetThemeID(theme);
    EXPECT_EQ(ColourOf(label), kColours[static_cast<std::size_t>(theme - 1)]) << "theme " << theme;
  }
}

TEST_F(ThemeColorTest, AFadeThePanelGaveStaysUntilTheThemeChangesAndThenKeepsItsShare) {
  PlayLevel("1_1");
  ThemeColor& label = Label();
  label.Target->set_alpha(0.4f);  // the panel dims it, as a future day's number is dimmed
  label.game_object().set_active(false);
  label.game_object().set_active(true);
  GameManager::CheckTheme.raise();  // a notice without a change of theme
  EXPECT_FLOAT_EQ(ColourOf(label).a, 0.4f);

  GameManager::SetThemeID(2);
  EXPECT_EQ(ColourOf(label).g, 1.0f);
  EXPECT_FLOAT_EQ(ColourOf(label).a, 0.2f);  // 0.4 of theme 2's alpha of 0.5
  GameManager::SetThemeID(3);
  EXPECT_FLOAT_EQ(ColourOf(label).a, 0.4f);
}

TEST_F(ThemeColorTest, AGraphicHiddenDuringAThemeChangeShowsTheNewThemesColourWhenShown) {
  PlayLevel("1_1");
  ThemeColor& label = Label();
  label.game_object().set_active(false);
  GameManager::SetThemeID(4);
  EXPECT_EQ(ColourOf(label), kColours[0]);
  label.game_object().set_active(true);
  EXPECT_EQ(ColourOf(label), kColours[3]);
}

TEST_F(ThemeColorTest, ATableTooShortForTheChosenThemeLeavesTheColourAsItIs) {
  PlayLevel("1_1");
  ThemeColor& label = Label({kColours[0], kColours[1]});
  GameManager::SetThemeID(5);
  EXPECT_EQ(ColourOf(label), kColours[0]);
  GameManager::SetThemeID(2);
  EXPECT_EQ(ColourOf(label), kColours[1]);
}

TEST_F(ThemeColorTest, ACopyOfAColouredTemplateColoursItselfAndNotTheTemplate) {
  PlayLevel("1_1");
  ThemeColor& original = Label();
  original.game_object().set_active(false);  // a template, as the chapter map's rows are
  engine::GameObject& copy = world->instantiate(original.game_object(), Find("Game"));
  copy.set_active(true);
  auto* tint = copy.get_component<ThemeColor>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->Target.get(), copy.get_component<engine::Text>());
  GameManager::SetThemeID(3);
  EXPECT_EQ(ColourOf(*tint), kColours[2]);
  EXPECT_EQ(ColourOf(original), kColours[0]);  // the hidden template catches up when shown
}

}  // namespace
}  // namespace wordwheel::testing
