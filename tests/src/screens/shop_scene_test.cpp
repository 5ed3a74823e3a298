// The store as a player meets it from the home screen: the balance, the packs on sale, a buy that
// the device cannot make, one that goes through or is cancelled, and the free-coin entry.
#include "src/screens/shop_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "src/core/game_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/app_config.h"
#include "src/services/bridge/purchases.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

// A store that answers as the test says, and remembers what it was asked for.
class FakeStore : public PurchaseService {
 public:
  bool IsAvailable() const override { return true; }
  // Answers before returning, so the shop's callback runs inside its own call to Buy. The answer
  // has to be set before the tap.
  void Buy(const CoinPack& pack, std::function<void(const PurchaseResult&)> done) override {
    asked.push_back(pack.product_id);
    done(answer);
  }
  PurchaseResult answer{PurchaseStatus::Purchased, ""};
  std::vector<std::string> asked;
};

class ShopSceneTest : public testing::GameFixture {
 protected:
  // The order of the packs decides their rows: the first becomes Pack1, the second Pack2.
  ShopSceneTest() {
    config.coin_packs = {{"p.small", 500, "$0.99"}, {"p.large", 1200, "$1.99"}};
    AppConfig::Bind(&config);
  }
  // Both services are held by pointer and outlive the test, so they are unbound here, before the
  // config member is destroyed.
  ~ShopSceneTest() override {
    Purchases::Bind(nullptr);
    AppConfig::Bind(nullptr);
  }
  void OpenStore(int gold) {
    // Marks this as not a first start, which would store values of its own.
    settings.set_int("First", 1);
    settings.set_int("Gold", gold);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    Tap("Home/GameBtns/OpenShop");
    RunSeconds(0.5);
    ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
  }
  // A missing or hidden text reads "<hidden>", so a check against "" also proves that the text is
  // there and showing.
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->active_in_hierarchy() ? o->get_component<engine::Text>()->text() : "<hidden>";
  }
  AppConfig config;
};

TEST_F(ShopSceneTest, TheStoreShowsTheBalanceAndEveryPackOnSale) {
  OpenStore(360);
  EXPECT_EQ(TextOf("Shop/Board/Text_Gold"), "360");
  EXPECT_EQ(TextOf("Shop/Board/Pack1/Text_Coins"), "500 coins");
  EXPECT_EQ(TextOf("Shop/Board/Pack1/Buy/Text_Price"), "$0.99");
  EXPECT_EQ(TextOf("Shop/Board/Pack2/Text_Coins"), "1,200 coins");
  EXPECT_EQ(TextOf("Shop/Board/Pack2/Buy/Text_Price"), "$1.99");
  // Two packs make two rows; no empty third one is left on the board.
  EXPECT_EQ(Find("Shop/Board/Pack3"), nullptr);
  EXPECT_EQ(TextOf("Shop/Board/Text_Message"), "");
}

// No store is bound here, which is the desktop's case.
TEST_F(ShopSceneTest, OnTheDesktopABuySaysPurchasesAreNotAvailableAndGivesNothing) {
  OpenStore(360);
  Tap("Shop/Board/Pack2/Buy");
  RunSeconds(0.3);
  EXPECT_EQ(TextOf("Shop/Board/Text_Message"), "Purchases are not available on this device.");
  EXPECT_EQ(GameManager::Gold(), 360);
  // The balance is checked both in the running game and in the stored settings.
  EXPECT_EQ(settings.get_int("Gold", 0), 360);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
}

TEST_F(ShopSceneTest, OnlyAPurchaseThatWentThroughGivesItsCoins) {
  struct Case {
    PurchaseResult answer;
    int gold_after;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{PurchaseStatus::Purchased, ""}, 360 + 1200, "+1,200 coins"},
      {{PurchaseStatus::Cancelled, ""}, 360, ""},
      {{PurchaseStatus::Failed, "The store did not answer."}, 360, "The store did not answer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new store for each case, so its list holds that case's request alone.
    FakeStore store;
    store.answer = c.answer;
    Purchases::Bind(&store);
    OpenStore(360);
    Tap("Shop/Board/Pack2/Buy");
    RunSeconds(0.3);
    // Exactly one request, for the product of the row that was tapped.
    EXPECT_EQ(store.asked, std::vector<std::string>{"p.large"});
    EXPECT_EQ(settings.get_int("Gold", 0), c.gold_after);
    EXPECT_EQ(TextOf("Shop/Board/Text_Gold"), std::to_string(c.gold_after));
    EXPECT_EQ(TextOf("Shop/Board/Text_Message"), c.message);
    // The store is a local of this loop, so it must be unbound before it goes out of scope.
    Purchases::Bind(nullptr);
  }
}

// A store that keeps the answer until the test gives it, as a real one does while its own sheet is up.
class LateStore : public PurchaseService {
 public:
  bool IsAvailable() const override { return true; }
  void Buy(const CoinPack&, std::function<void(const PurchaseResult&)> done) override {
    // Keeps the callback beyond the call to Buy, so the test can run it after the shop has closed.
    pending = std::move(done);
  }
  std::function<void(const PurchaseResult&)> pending;
};

TEST_F(ShopSceneTest, APaymentThatArrivesAfterTheStoreClosedStillGivesItsCoinsAndLeavesNoStaleMessage) {
  LateStore store;
  Purchases::Bind(&store);
  OpenStore(360);
  Tap("Shop/Board/Pack1/Buy");
  RunSeconds(0.3);
  // Calling an empty function would throw, so the test stops here if the buy never reached the
  // store.
  ASSERT_TRUE(store.pending);
  Tap("Shop/Board/Close");
  RunSeconds(0.5);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Home);

  // The shop is closed by now, so the coins must be paid without an open panel to show them.
  store.pending({PurchaseStatus::Purchased, ""});
  RunSeconds(0.3);
  EXPECT_EQ(GameManager::Gold(), 360 + 500);
  EXPECT_EQ(settings.get_int("Gold", 0), 360 + 500);

  Tap("Home/GameBtns/OpenShop");
  RunSeconds(0.5);
  ASSERT_EQ(SceneManager::CurrentScene(), SceneName::Shop);
  EXPECT_EQ(TextOf("Shop/Board/Text_Gold"), "860");
  // The late "+500 coins" must not be waiting when the shop opens again.
  EXPECT_EQ(TextOf("Shop/Board/Text_Message"), "");
}

TEST_F(ShopSceneTest, TheFreeCoinEntryOpensTheFreeCoinOfferOverTheStore) {
  OpenStore(0);
  Tap("Shop/Board/FreeCoins");
  RunSeconds(0.3);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::FreeGoldTip);
  EXPECT_EQ(SceneManager::LastScene(), SceneName::Shop);
}

TEST_F(ShopSceneTest, WithNothingOnSaleTheStoreSaysSo) {
  // The config is bound by pointer, so emptying it before the start is enough for the shop to find
  // no packs.
  config.coin_packs.clear();
  OpenStore(10);
  EXPECT_EQ(Find("Shop/Board/Pack1"), nullptr);
  EXPECT_EQ(TextOf("Shop/Board/Text_Message"), "No coin packs on sale.");
  Tap("Shop/Board/Close");
  RunSeconds(0.5);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Home);
}

}  // namespace
}  // namespace wordwheel
