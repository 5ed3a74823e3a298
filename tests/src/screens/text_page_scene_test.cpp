// The reading dialogs as a player opens them from the settings: the licences page shows its
// first lines, makes cells only for the lines in sight however long the page, starts at the top
// at every opening and closes back to the settings; a page missing from the assets says so.
#include "src/screens/text_page_scene.h"

#include <algorithm>
#include <string>

#include "engine/ui/scroll_rect.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

class TextPageTest : public PanelFixture {
 protected:
  void OpenLicences() {
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    TapAndWait("Home/GameBtns/OpenSettings");
    TapAndWait("Settings/Board/OpenLicences");
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Licences);
  }
  TextPageScene& Page() { return *Find("Licences")->get_component<TextPageScene>(); }
  engine::RecyclingList& List() { return *Page().LSR_Lines.get(); }
  // What the cell of line `index` shows, or "<none>" while it has no cell.
  std::string LineShown(int index) {
    engine::GameObject* cell = List().cell_for(index);
    engine::GameObject* label = cell ? cell->find_descendant("Text") : nullptr;
    return label && cell->active_in_hierarchy() ? label->get_component<engine::Text>()->text() : "<none>";
  }
};

TEST_F(TextPageTest, ALongPageShowsItsTopMakesCellsOnlyInSightAndStartsAtTheTopAgain) {
  std::string page = "h2 Wordwheel\np MIT License\n\n";
  for (int i = 0; i < 400; ++i) page += "p Line " + std::to_string(i) + " of the notices.\n\n";
  WriteData("licences", page);
  OpenLicences();
  const int total = static_cast<int>(Page().Lines().size());
  ASSERT_GE(total, 800);
  EXPECT_EQ(LineShown(0), "Wordwheel");
  EXPECT_EQ(LineShown(1), "MIT License");
  EXPECT_EQ(List().total_count(), total);
  EXPECT_LT(List().cell_count(), 40) << "only the lines in sight have cells";

  const std::size_t sounds = SoundMark();
  List().scroll_rect()->set_vertical_normalized_position(0);  // the player flings to the end
  RunSeconds(0.2);
  EXPECT_EQ(LineShown(total - 1), "Line 399 of the notices.");
  EXPECT_EQ(LineShown(0), "<none>");
  EXPECT_LT(List().cell_count(), 40);

  const auto& said = announcer.said();
  EXPECT_NE(std::find(said.begin(), said.end(), "Licences. Escape closes it."), said.end())
      << "what a screen reader hears";
  TapAndWait("Licences/Board/Close");
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Settings);
  EXPECT_EQ(SoundsSince(sounds), (std::vector<int>{1}));
  TapAndWait("Settings/Board/OpenLicences");
  EXPECT_EQ(LineShown(0), "Wordwheel") << "each opening starts at the top";
  EXPECT_EQ(static_cast<int>(Page().Lines().size()), total) << "laid out once";
}

TEST_F(TextPageTest, APageMissingFromTheAssetsSaysSoInItsOneLine) {
  OpenLicences();
  std::string shown;
  for (const PageLine& line : Page().Lines()) shown += (shown.empty() ? "" : " ") + line.text;
  EXPECT_EQ(shown, TextPageScene::kMissingPage);
  EXPECT_EQ(LineShown(0), Page().Lines().front().text);
  EXPECT_TRUE(lines.contains("TextPageScene = no page data/licences.txt in the assets"));
}

}  // namespace
}  // namespace wordwheel::testing
