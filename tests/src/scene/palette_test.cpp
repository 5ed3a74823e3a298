// The palette as the layouts use it: every theme's row gives every role a colour; a graphic painted
// from it shows the colour of a theme chosen after its panel was built, hidden or shown; and no
// graphic of any panel shows a role's colour that would stay in the theme it was built in.
#include "src/scene/palette.h"

#include <set>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "src/scene/consent_layout.h"
#include "src/scene/paint.h"
#include "src/scene/ui_builders.h"
#include "src/themes/theme_color.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

using scene::Palette;

class PaletteTest : public PanelFixture {
 protected:
  // The shipped table, but with an ink of its own in every theme.
  static scene::PaletteTable InkPerTheme() {
    scene::PaletteTable table = scene::Palettes();
    for (std::size_t i = 0; i < table.size(); ++i) table[i].ink = {0.1f * static_cast<float>(i + 1), 0, 0, 1};
    return table;
  }

  // "Canvas/Settings/Board/Title" for every graphic under `object` whose colour equals a role of
  // the chosen theme and that no ThemeColor keeps in it.
  static void PastedRoleColours(const engine::GameObject& object, const std::string& path,
                                std::vector<std::string>& out) {
    const Palette& row = scene::PaletteOf(GameManager::ThemeID());
    for (engine::Graphic* graphic : object.get_components<engine::Graphic>()) {
      if (dynamic_cast<engine::LineRenderer*>(graphic)) continue;  // the level colours its line as it draws
      bool followed = false;
      for (ThemeColor* tint : object.get_components<ThemeColor>())
        followed = followed || tint->Target.get() == graphic;
      if (followed) continue;
      for (const scene::NamedRole& named : scene::PaletteRoles())
        if (graphic->color() == row.*named.role) out.push_back(path + " (" + std::string(named.name) + ")");
    }
    for (int i = 0; i < object.child_count(); ++i)
      PastedRoleColours(object.child(i), path + "/" + object.child(i).name(), out);
  }
};

TEST_F(PaletteTest, EveryThemesRowGivesEveryRoleAColourOfItsOwn) {
  std::set<std::string> names;
  for (const scene::NamedRole& named : scene::PaletteRoles())
    EXPECT_TRUE(names.insert(std::string(named.name)).second) << named.name;
  for (int theme = 1; theme <= scene::kPaletteThemes; ++theme) {
    for (const scene::NamedRole& named : scene::PaletteRoles()) {
      const engine::Color colour = scene::PaletteOf(theme).*named.role;
      EXPECT_NE(colour, Palette::kUnset) << "theme " << theme << " leaves " << named.name << " out";
      EXPECT_GT(colour.a, 0.0f) << "theme " << theme << " draws " << named.name << " as nothing";
    }
  }
}

TEST_F(PaletteTest, AThemeOutsideTheTableReadsAsTheFirstTheme) {
  for (int theme : {0, -1, 6, 99}) {
    EXPECT_EQ(&scene::PaletteOf(theme), &scene::Palettes()[0]) << theme;
  }
}

TEST_F(PaletteTest, AColourPaintedFromThePaletteFollowsAThemeChosenAfterThePanelWasBuilt) {
  PlayLevel("1_1");
  const scene::PaletteTable table = InkPerTheme();
  // A line on the pause menu's board, painted while the menu is closed.
  engine::GameObject& board = *Find("Menu/Board");
  engine::Text& line =
      scene::Paint(scene::MakeText(board, "Line", {0, 0}, {3, 0.5f}, "Paused", 0.3f), &Palette::ink, table);
  EXPECT_EQ(line.color(), table[0].ink);

  GameManager::SetThemeID(3);  // while the menu is closed
  TapAndWait("Game/Btn_Menu");
  ASSERT_TRUE(IsOpen(SceneName::Menu));
  EXPECT_EQ(line.color(), table[2].ink);
  GameManager::SetThemeID(5);  // while it is open
  EXPECT_EQ(line.color(), table[4].ink);

  // Painted again with another role, it follows that role alone.
  scene::Paint(line, &Palette::soft_ink, table);
  GameManager::SetThemeID(2);
  EXPECT_EQ(line.color(), table[1].soft_ink);
  EXPECT_EQ(line.game_object().get_components<ThemeColor>().size(), 1u);
}

TEST_F(PaletteTest, APictureKeepsItsOwnLookAndOnlyAMissingOneTakesTheRolesColour) {
  WritePicture("Dialog/Board.png");
  Start();
  engine::GameObject& canvas = *Find("Settings")->parent();
  engine::Image& drawn = scene::MakeImage(canvas, "Drawn", {0, 0}, {1, 1});
  engine::Image& plain = scene::MakeImage(canvas, "Plain", {0, 0}, {1, 1});
  EXPECT_TRUE(scene::PictureOr(drawn, "Dialog/Board.png", &Palette::board));
  EXPECT_FALSE(scene::PictureOr(plain, "Dialog/Missing.png", &Palette::board));
  GameManager::SetThemeID(4);
  EXPECT_EQ(drawn.color(), engine::Color::white());  // a picture shows as drawn, in every theme
  EXPECT_EQ(plain.color(), scene::PaletteOf(4).board);
}

TEST_F(PaletteTest, NoGraphicOfAnyPanelShowsARoleColourThatWouldStayInItsTheme) {
  Start();
  engine::GameObject& canvas = *Find("Settings")->parent();
  scene::BuildGDPRDialog(canvas, std::nullopt);  // built when consent is asked
  for (int theme : {1, 4}) {
    GameManager::SetThemeID(theme);
    std::vector<std::string> pasted;
    PastedRoleColours(canvas, canvas.name(), pasted);
    EXPECT_TRUE(pasted.empty()) << "theme " << theme << ": " << ::testing::PrintToString(pasted);
  }
}

}  // namespace
}  // namespace wordwheel::testing
