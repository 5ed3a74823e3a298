/*
 * Pins down the bookkeeping that joins a native call to its later reply. A CallBackInfo holds
 * chains of actions keyed by result, and CallBackManager keeps registered sets under a text id:
 * Set hands out the id to send along, and Get turns the id in a reply back into the set, normally
 * removing it. The registry is shared by the whole process, so the fixture empties it around each
 * test. Without that the pending counts would depend on the tests that ran before.
 */
#include "src/services/bridge/callback_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wordwheel {
namespace {

class CallBackManagerTest : public ::testing::Test {
 protected:
  // Emptied on both sides: before, against sets left by other tests in the same program, and
  // after, so that no action referring to a finished test's locals stays behind.
  CallBackManagerTest() { CallBackManager::ResetForTests(); }
  ~CallBackManagerTest() override { CallBackManager::ResetForTests(); }
};

TEST_F(CallBackManagerTest, AnUnknownIdGivesAnEmptySetAndLeavesTheRegistryAlone) {
  int ran = 0;
  auto cbi = std::make_shared<CallBackInfo>();
  cbi->Add(ShareResult::成功, [&] { ++ran; });
  const std::string id = CallBackManager::Set(cbi);

  // The set for an unknown id is empty but not null, so a reply handler can call Run on it without
  // a check. The lookup must not add an entry either, hence the count of 1 below.
  auto unknown = CallBackManager::Get("id999999999");
  ASSERT_NE(unknown, nullptr);
  unknown->Run(ShareResult::成功);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(CallBackManager::PendingCount(), 1u);
  EXPECT_TRUE(CallBackManager::IsPending(id));
}

TEST_F(CallBackManagerTest, IdsAreIdFollowedByTheSetsNumberAndStayWithTheSet) {
  auto a = std::make_shared<CallBackInfo>();
  auto b = std::make_shared<CallBackInfo>();
  const std::string id_a = CallBackManager::Set(a);
  // rfind with position 0 looks only at the very start, so this is a prefix test. The digits are
  // then checked from position 2, just past "id".
  EXPECT_EQ(id_a.rfind("id", 0), 0u);
  EXPECT_EQ(id_a.find_first_not_of("0123456789", 2), std::string::npos) << id_a;
  EXPECT_NE(id_a, CallBackManager::Set(b));
  // The number belongs to the set and not to the registration, so three calls of Set on two sets
  // leave two entries.
  EXPECT_EQ(id_a, CallBackManager::Set(a)) << "registering a set again keeps its id";
  EXPECT_EQ(CallBackManager::PendingCount(), 2u);
  // An absent set is replaced by a new empty one, under an id of its own.
  const std::string fresh = CallBackManager::Set(nullptr);
  EXPECT_TRUE(CallBackManager::IsPending(fresh));
  EXPECT_EQ(CallBackManager::PendingCount(), 3u);
}

TEST_F(CallBackManagerTest, GetRemovesTheSetUnlessAskedToKeepIt) {
  auto cbi = std::make_shared<CallBackInfo>();
  const std::string id = CallBackManager::Set(cbi);
  // Passing false only looks, which is what a handler needs when another reply for the same id is
  // still to come. The default takes the set out.
  EXPECT_EQ(CallBackManager::Get(id, false), cbi);
  EXPECT_TRUE(CallBackManager::IsPending(id));
  EXPECT_EQ(CallBackManager::Get(id), cbi);
  EXPECT_FALSE(CallBackManager::IsPending(id));
  EXPECT_NE(CallBackManager::Get(id), cbi) << "a second reply finds nothing";
}

TEST_F(CallBackManagerTest, ChainedActionsRunInTheOrderAddedAndSetReplacesTheChain) {
  std::vector<std::string> ran;
  CallBackInfo cbi;
  cbi.Add(ADResult::关闭, [&] { ran.push_back("first"); });
  cbi.Add(ADResult::关闭, [&] { ran.push_back("second"); });
  cbi.Run(ADResult::关闭);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

  ran.clear();
  cbi.Set(ADResult::关闭, [&] { ran.push_back("only"); });
  cbi.Run(ADResult::关闭);
  EXPECT_EQ(ran, (std::vector<std::string>{"only"}));
  EXPECT_TRUE(cbi.Get(ADResult::关闭));
  // An absent result gives an empty function, which tests false. Run has to check for that,
  // because calling an empty std::function throws.
  EXPECT_FALSE(cbi.Get(ADResult::点击));
  cbi.Run(ADResult::点击);  // nothing stored: nothing runs
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(CallBackManagerTest, ResultsOfDifferentEnumerationsWithTheSameNumberAreDifferentKeys) {
  // 点击, 成功 and 成功 are all 0.
  std::string ran;
  CallBackInfo cbi;
  cbi.Add(ADResult::点击, [&] { ran += "ad;"; });
  cbi.Add(ShareResult::成功, [&] { ran += "share;"; });
  cbi.Add(ConnectResult::成功, [&] { ran += "connect;"; });
  // A key made of the number alone would have chained the three actions and run all of them here.
  // The enumeration's type has to be part of the key.
  cbi.Run(ShareResult::成功);
  EXPECT_EQ(ran, "share;");
  cbi.Run(ConnectResult::失败);
  EXPECT_EQ(ran, "share;");
}

TEST_F(CallBackManagerTest, AnActionMayChangeItsOwnSetWhileItRuns) {
  int later = 0;
  auto cbi = std::make_shared<CallBackInfo>();
  // The action captures the local pointer by reference. Capturing a copy would make the set own
  // itself, and it would never be freed.
  cbi->Add(ADResult::展示结束, [&] { cbi->Set(ADResult::展示结束, [&] { ++later; }); });
  cbi->Add(ADResult::展示结束, [&] { ++later; });
  // The run begins with two actions. The first replaces the chain, and the second still runs from
  // the old one, giving 1. The next run sees only the replacement, giving 2. The action being
  // replaced is the one executing, so Run must not work on the stored chain directly.
  cbi->Run(ADResult::展示结束);
  EXPECT_EQ(later, 1) << "the run goes through the chain as it was when it began";
  cbi->Run(ADResult::展示结束);
  EXPECT_EQ(later, 2);
  cbi.reset();
}

}  // namespace
}  // namespace wordwheel
