// The store, the consent dialog and the bonus-word list on a phone turned on its side, as a player
// meets them: laid out across the wide screen, every button a finger wide and tall where it is
// drawn and answering a tap there; a rotate lays them out again, and upright each is as built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/rect2.h"
#include "engine/ui/recycling_list.h"
#include "src/core/found_bonus_words.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/level/game_scene.h"
#include "src/services/app_config.h"
#include "src/services/consent/consent_check.h"
#include "src/services/consent/gdpr.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {
namespace {

class WideDialogTest : public PanelFixture {
 protected:
  // An 844 x 390 CSS px phone at three device pixels each, on its side and upright.
  static constexpr engine::Vec2 kSideways{2532, 1170};
  static constexpr engine::Vec2 kUpright{1170, 2532};
  // A finger's least target, 44 CSS px, in the 12.8 units a screen 390 CSS px tall shows.
  static constexpr float kFingerUnits = 44.0f / 390.0f * 12.8f;

  ~WideDialogTest() override { AppConfig::Bind(nullptr); }

  engine::GameObject& Named(const std::string& panel, const std::string& name) {
    engine::GameObject* root = Find(panel);
    engine::GameObject* object = root ? root->find_descendant(name) : nullptr;
    EXPECT_NE(object, nullptr) << panel << ": " << name;
    return object ? *object : *root;
  }
  // Its rectangle as drawn, in world units.
  static engine::Rect2 Drawn(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const engine::Vec3 a = t.transform_point({t.rect_min().x, t.rect_min().y, 0});
    const engine::Vec3 b = t.transform_point({t.rect_max().x, t.rect_max().y, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  static float ShortSide(const engine::GameObject& object) {
    const engine::Rect2 r = Drawn(object);
    return std::min(r.max.x - r.min.x, r.max.y - r.min.y);
  }
  // Each is a finger's size, on the screen and clear of the others.
  void ExpectFingerSizedOnScreenAndApart(const std::vector<engine::GameObject*>& buttons) {
    const engine::Rect2 screen = Drawn(*scene.canvas.get());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const engine::GameObject& b = *buttons[i];
      EXPECT_GE(ShortSide(b), kFingerUnits) << b.name() << " is too small for a finger";
      const engine::Rect2 r = Drawn(b);
      EXPECT_TRUE(screen.contains(r.min) && screen.contains(r.max)) << b.name() << " leaves the screen";
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const engine::Rect2 o = Drawn(*buttons[j]);
        EXPECT_FALSE(r.min.x < o.max.x && o.min.x < r.max.x && r.min.y < o.max.y && o.min.y < r.max.y)
            << b.name() << " covers " << buttons[j]->name();
      }
    }
  }
  void TapDrawn(engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    TapWorld({p.x, p.y});
    RunSeconds(kOpenSec);
  }
  void Rotate(engine::Vec2 screen) {
    screen_px = screen;
    input->set_screen_size_px(screen);
    RunSeconds(0.2);
  }
};

TEST_F(WideDialogTest, TheStoreWithItsMostPacksListsThemBesideTheBalanceAndEachBuyTakesAFinger) {
  AppConfig config;
  for (int i = 1; i <= 5; ++i) config.coin_packs.push_back({"p" + std::to_string(i), 1000 * i, "$99.99"});
  AppConfig::Bind(&config);
  screen_px = kSideways;
  settings.set_int("First", 1);
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  TapDrawn(Named("Home", "OpenShop"));
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Shop);

  std::vector<engine::GameObject*> buttons{&Named("Shop", "FreeCoins"), &Named("Shop", "Close")};
  for (int i = 1; i <= 5; ++i) buttons.push_back(&Named("Shop", "Pack" + std::to_string(i)));
  ExpectFingerSizedOnScreenAndApart(buttons);
  for (int i = 1; i <= 5; ++i) {
    engine::GameObject& buy = *Named("Shop", "Pack" + std::to_string(i)).find("Buy");
    EXPECT_GE(ShortSide(buy), kFingerUnits) << "pack " << i;
    EXPECT_GT(Drawn(buy).min.x, Drawn(Named("Shop", "FreeCoins")).max.x) << "pack " << i;
  }
  TapDrawn(*Named("Shop", "Pack5").find("Buy"));
  EXPECT_EQ(Named("Shop", "Text_Message").get_component<engine::Text>()->text(),
            "Purchases are not available on this device.");

  Rotate(kUpright);
  EXPECT_NE(Find("Shop/Board/Pack5/Buy"), nullptr);
  EXPECT_FLOAT_EQ(Find("Shop/Board")->transform().size().x, 5.4f);
  Tap("Shop/Board/Close");
  RunSeconds(kOpenSec);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
}

// A fresh player in the European Union, on an Android phone on its side.
class UnansweredInTheUnion final : public ConsentSdk {
 public:
  ConsentStatus GetConsentStatus() override { return ConsentStatus::Unknown; }
  void UpdateConsentStatus(ConsentStatus s) override { updates.push_back(s); }
  void CheckIsEuropeanUnion(UnionAnswer answer) override { answer(true, "test"); }
  std::vector<ConsentStatus> updates;
};

TEST_F(WideDialogTest, TheConsentDialogTellsOnTheLeftAsksOnTheRightAndItsAnswersTakeAFinger) {
  UnansweredInTheUnion sdk;
  application.platform = engine::RuntimePlatform::Android;
  screen_px = kSideways;
  Start();
  RunSeconds(1.5);
  ConsentCheck::Run(sdk);
  RunSeconds(kOpenSec);
  ASSERT_NE(Find("GDPRDialog"), nullptr);
  engine::GameObject& yes = Named("GDPRDialog", "Yes");
  ExpectFingerSizedOnScreenAndApart({&Named("GDPRDialog", "No"), &yes, &Named("GDPRDialog", "DontShow")});
  EXPECT_LT(Drawn(Named("GDPRDialog", "Rows")).max.x, Drawn(Named("GDPRDialog", "No")).min.x);

  Rotate(kUpright);
  EXPECT_NE(Find("GDPRDialog/Board/Yes"), nullptr);
  Rotate(kSideways);
  std::vector<bool> heard;
  GDPR::AddCallback([&](bool consent) { heard.push_back(consent); });
  TapDrawn(Named("GDPRDialog", "Yes"));
  EXPECT_EQ(sdk.updates, std::vector<ConsentStatus>{ConsentStatus::Accepted});
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(Find("GDPRDialog"), nullptr);
}

TEST_F(WideDialogTest, TheBonusWordListShowsMoreColumnsOfFingerSizedWordsScrollsAndOpensAWordsCard) {
  WriteData("meanings", "ta\tta\tnoun\tan expression of gratitude\n");
  screen_px = kSideways;
  std::vector<std::string> words;
  for (char c = 'a'; c <= 'z'; ++c) words.push_back(std::string("b") + c + "a");
  words.push_back("ta");  // the newest, first in the list
  PastTeaching();
  ReachLevel("1_1");
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  TapDrawn(Named("Home", "Play"));
  RunSeconds(1.0);
  ASSERT_TRUE(GameScene::Bo_Playing);
  for (const std::string& word : words) {
    PlayerPrefs::SetInt("Extra" + word, 1);
    FoundBonusWords::Record(word);
  }
  TapDrawn(Named("Game", "Btn_Gift"));
  TapDrawn(Named("ExtraWords", "BonusWords"));
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Bonuswords);
  auto* list = Named("Bonuswords", "LSR_Words").get_component<engine::RecyclingList>();
  ASSERT_NE(list, nullptr);
  auto row_of = [&](int index) { return Drawn(*list->cell_for(index)).max.y; };
  // Five words a row, each a finger's size, and the close button too.
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(row_of(i), row_of(0));
  EXPECT_LT(row_of(5), row_of(0));
  std::vector<engine::GameObject*> targets{&Named("Bonuswords", "Close")};
  for (int i = 0; i < 10; ++i) targets.push_back(list->cell_for(i));
  ExpectFingerSizedOnScreenAndApart(targets);

  // A finger drags the list up, and back down to the newest word, which it taps.
  auto drag = [&](engine::Vec2 from, float dy) {
    pointer.press(input->camera().world_to_screen(from));
    Step();
    for (int i = 1; i <= 10; ++i) {
      pointer.move_to(input->camera().world_to_screen({from.x, from.y + dy * static_cast<float>(i) / 10}));
      Step();
    }
    pointer.release();
    RunSeconds(1.0);
  };
  const float top = row_of(0);
  const engine::Vec2 from = list->cell_for(5)->transform().position().xy();
  drag(from, 3);
  EXPECT_GT(list->cell_for(5) ? row_of(5) : top + 1, top) << "the list did not scroll";
  drag({from.x, from.y + 3}, -6);
  ASSERT_NE(list->cell_for(0), nullptr);
  EXPECT_FLOAT_EQ(row_of(0), top);
  TapDrawn(*list->cell_for(0));
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::MeaningCard);
  EXPECT_EQ(Named("MeaningCard", "Title").get_component<engine::Text>()->text(), "TA");
  TapWorld({0, -4});
  RunSeconds(kOpenSec);

  Rotate(kUpright);
  EXPECT_NE(Find("Bonuswords/Board/LSR_Words"), nullptr);
  EXPECT_FLOAT_EQ(row_of(2), row_of(0));
  EXPECT_LT(row_of(3), row_of(0)) << "three words a row upright";
}

}  // namespace
}  // namespace wordwheel::testing
