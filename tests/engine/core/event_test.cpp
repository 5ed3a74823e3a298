#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class EventTest : public ::testing::Test {
 protected:
  // A handler that writes its name and the argument it saw.
  std::function<void(int)> note(std::string name) {
    return [this, name](int v) { calls.push_back(name + std::to_string(v)); };
  }
  Event<int> event;
  Calls calls;
};

TEST_F(EventTest, HandlersRunInConnectionOrderWithTheSameArguments) {
  Subscription a = event.subscribe(note("a"));
  Subscription b = event.subscribe(note("b"));
  Subscription c = event.subscribe(note("c"));
  event.raise(7);
  EXPECT_EQ(calls, (Calls{"a7", "b7", "c7"}));
  EXPECT_EQ(event.subscriber_count(), 3);
}

TEST_F(EventTest, ASubscriptionDisconnectsWhenItDiesOrIsReset) {
  Subscription kept = event.subscribe(note("kept"));
  {
    Subscription scoped = event.subscribe(note("scoped"));
    event.raise(1);
  }
  Subscription reset_one = event.subscribe(note("reset"));
  reset_one.reset();
  EXPECT_FALSE(reset_one.connected());
  event.raise(2);
  EXPECT_EQ(calls, (Calls{"kept1", "scoped1", "kept2"}));
  EXPECT_EQ(event.subscriber_count(), 1);
}

TEST_F(EventTest, AMovedSubscriptionKeepsTheLinkAndAssignmentDropsTheOldOne) {
  Subscription first = event.subscribe(note("first"));
  Subscription moved = std::move(first);
  EXPECT_TRUE(moved.connected());
  EXPECT_FALSE(first.connected());  // NOLINT: checking the moved-from state is the point
  Subscription other = event.subscribe(note("other"));
  moved = std::move(other);  // "first" goes, "other" stays
  event.raise(3);
  EXPECT_EQ(calls, (Calls{"other3"}));
}

TEST_F(EventTest, AHandlerThatDisconnectsItselfFinishesAndIsNotCalledAgain) {
  Subscription self;
  std::string seen_after_reset;
  self = event.subscribe([&](int v) {
    self.reset();
    // Its own closure must still be alive while it runs.
    seen_after_reset = "after" + std::to_string(v);
  });
  Subscription next = event.subscribe(note("next"));
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(seen_after_reset, "after1");
  EXPECT_EQ(calls, (Calls{"next1", "next2"}));
}

TEST_F(EventTest, AHandlerRemovedByAnEarlierOneIsNotCalledInTheSameRaise) {
  Subscription later;
  Subscription first = event.subscribe([&](int) { later.reset(); });
  later = event.subscribe(note("later"));
  Subscription last = event.subscribe(note("last"));
  event.raise(5);
  EXPECT_EQ(calls, (Calls{"last5"}));
}

TEST_F(EventTest, AHandlerAddedDuringARaiseWaitsForTheNextRaise) {
  std::vector<Subscription> added;
  Subscription adder = event.subscribe([&](int v) {
    calls.push_back("adder" + std::to_string(v));
    added.push_back(event.subscribe(note("new")));  // may grow the list under the raise
  });
  event.raise(1);
  EXPECT_EQ(calls, (Calls{"adder1"}));
  calls.clear();
  event.raise(2);
  EXPECT_EQ(calls, (Calls{"adder2", "new2"}));
}

TEST_F(EventTest, NestedRaisesEachCallEveryoneOnce) {
  int depth = 0;
  Subscription outer = event.subscribe([&](int v) {
    calls.push_back("outer" + std::to_string(v));
    if (depth++ == 0) event.raise(v + 1);
  });
  Subscription inner = event.subscribe(note("inner"));
  event.raise(1);
  EXPECT_EQ(calls, (Calls{"outer1", "outer2", "inner2", "inner1"}));
}

TEST_F(EventTest, AnEventMayDieBeforeItsSubscriptionsAndDuringARaise) {
  auto owned = std::make_unique<Event<int>>();
  Subscription a = owned->subscribe([&](int) {
    calls.push_back("a");
    owned.reset();  // the owner goes away in the middle of the raise
  });
  Subscription b = owned->subscribe([&](int) { calls.push_back("b"); });
  owned->raise(0);
  EXPECT_EQ(calls, (Calls{"a"}));
  EXPECT_FALSE(a.connected());
  a.reset();  // nothing left to disconnect from; must not crash
}

TEST_F(EventTest, CopiesStartWithoutSubscribers) {
  Subscription a = event.subscribe(note("a"));
  Event<int> copy_of_event = event;
  Subscription copy_of_subscription = a;
  EXPECT_EQ(copy_of_event.subscriber_count(), 0);
  EXPECT_FALSE(copy_of_subscription.connected());
  copy_of_subscription.reset();  // an empty copy disconnects nothing
  event.raise(4);
  EXPECT_EQ(calls, (Calls{"a4"}));
}

TEST_F(EventTest, ClearDisconnectsEveryoneAndTheirSubscriptionsReadEmpty) {
  Subscription a = event.subscribe(note("a"));
  Subscription b = event.subscribe([&](int) { event.clear(); });
  Subscription c = event.subscribe(note("c"));
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, (Calls{"a1"}));
  EXPECT_EQ(event.subscriber_count(), 0);
  EXPECT_FALSE(a.connected());
}

TEST(EventArguments, ReferenceArgumentsReachEveryHandler) {
  Event<const std::string&, int&> event;
  int total = 0;
  Subscription a = event.subscribe([](const std::string& s, int& sum) { sum += static_cast<int>(s.size()); });
  Subscription b =
      event.subscribe([](const std::string& s, int& sum) { sum += static_cast<int>(s.size()) * 10; });
  event.raise("word", total);
  EXPECT_EQ(total, 44);
}

}  // namespace
}  // namespace engine
