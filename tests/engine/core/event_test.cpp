/*
 * Checks how an Event keeps, calls and drops its handlers, above all when the list changes while a
 * raise is running. Handlers append text to one shared vector, and a test compares it with the
 * exact order of calls it expects. A Subscription owns the link to its handler, so tests hold it
 * in a variable for as long as the handler should be called. The tests after the fixture cover a
 * very long list and reference arguments.
 */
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
    // The name is captured by value because the closure outlives this call; `this` gives it the
    // fixture's vector. note("a") raised with 7 appends "a7".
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
  // The assignment cut the link that moved held before and gave it the one from other, so 3
  // reaches a single handler.
  event.raise(3);
  EXPECT_EQ(calls, (Calls{"other3"}));
}

TEST_F(EventTest, AHandlerThatDisconnectsItselfFinishesAndIsNotCalledAgain) {
  // Declared ahead of subscribe because the handler captures it by reference and resets the very
  // object that holds its own link.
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
  // later is still empty here, but holds its link by the time of the raise. As first runs ahead of
  // it, the raise has to check each handler again just before calling it, or "later5" would
  // appear.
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
    // The returned Subscription has to be stored: dropped at the end of the statement, it would
    // disconnect the new handler at once.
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
    // depth is 0 only in the first call, so raise(1) writes outer1, runs raise(2) to its end
    // (outer2, inner2) and then goes on with inner1. Without the check the handler would raise
    // itself without end.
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
    // Destroys the event while its raise is still on the stack, so the raise must end without
    // touching the event again. b is never reached.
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
  // The original link is still whole, so one "a4" arrives. Had the copy shared the link, the reset
  // above would have cut it.
  event.raise(4);
  EXPECT_EQ(calls, (Calls{"a4"}));
}

TEST_F(EventTest, ClearDisconnectsEveryoneAndTheirSubscriptionsReadEmpty) {
  Subscription a = event.subscribe(note("a"));
  // Sits between a and c: raise(1) writes a1, empties the list and must then skip c in that same
  // raise.
  Subscription b = event.subscribe([&](int) { event.clear(); });
  Subscription c = event.subscribe(note("c"));
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, (Calls{"a1"}));
  EXPECT_EQ(event.subscriber_count(), 0);
  EXPECT_FALSE(a.connected());
}

TEST_F(EventTest, ConnectionOrderHoldsThroughAnyPatternOfDisconnects) {
  // Enough subscribers that most of them leave and the list is tidied several times over.
  constexpr int kCount = 64;
  std::vector<Subscription> subs;
  for (int i = 0; i < kCount; ++i) subs.push_back(event.subscribe(note(std::to_string(i) + ":")));
  // Leaves 1, 5, 9 and so on up to 61, which is 16 of 64. The late handler makes 17 and has to
  // come last, not take over a freed place.
  for (int i = 0; i < kCount; ++i)
    if (i % 4 != 1) subs[static_cast<std::size_t>(i)].reset();
  Subscription late = event.subscribe(note("late:"));
  event.raise(0);
  Calls expected;
  for (int i = 1; i < kCount; i += 4) expected.push_back(std::to_string(i) + ":0");
  expected.push_back("late:0");
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(event.subscriber_count(), kCount / 4 + 1);
  EXPECT_TRUE(subs[1].connected());
  EXPECT_FALSE(subs[0].connected());
}

TEST_F(EventTest, AHandlerThatDisconnectsMostOthersMidRaiseLeavesTheRestCalledInOrder) {
  constexpr int kCount = 40;
  std::vector<Subscription> subs(kCount);
  subs[0] = event.subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    for (int i = 1; i < kCount; ++i)
      if (i != 20) subs[static_cast<std::size_t>(i)].reset();
    // One handler of 40 is left now, and the running raise still has to find number 20 beyond the
    // gaps: "20:1" in this raise, "20:2" in the next.
    subs[0].reset();
  });
  for (int i = 1; i < kCount; ++i)
    subs[static_cast<std::size_t>(i)] = event.subscribe(note(std::to_string(i) + ":"));
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, (Calls{"first1", "20:1", "20:2"}));
  EXPECT_EQ(event.subscriber_count(), 1);
}

TEST_F(EventTest, AHandlersCapturesAreReleasedWhenItDisconnectsEvenInsideARaise) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  Subscription outside = event.subscribe([token](int) {});
  Subscription keeper = event.subscribe(note("keeper"));  // the list is not empty afterwards
  token.reset();
  outside.reset();
  EXPECT_TRUE(watch.expired()) << "a disconnected handler must not keep what it captured";

  token = std::make_shared<int>(0);
  watch = token;
  Subscription self;
  self = event.subscribe([&self, token](int) {
    // By now the closure holds the last token, so destroying it inside reset() would leave the
    // next line reading a dead int. The release has to wait until the raise is over.
    self.reset();
    EXPECT_EQ(*token, 0);  // still alive while it runs
  });
  token.reset();
  event.raise(1);
  EXPECT_TRUE(watch.expired()) << "released once the raise is over";
}

TEST_F(EventTest, AHandlerWhoseDestructionDisconnectsOthersIsSafe) {
  // A closure that owns subscriptions of the same event: letting it go lets those go too.
  auto owned = std::make_shared<std::vector<Subscription>>();
  for (int i = 0; i < 5; ++i) owned->push_back(event.subscribe(note("owned")));
  Subscription owner = event.subscribe([owned](int) {});
  Subscription other = event.subscribe(note("other"));
  owned.reset();
  // Destroys the closure that held the last reference to the vector, so five more disconnects run
  // inside this one. Seven links shrink to one.
  owner.reset();
  event.raise(1);
  EXPECT_EQ(calls, (Calls{"other1"}));
  EXPECT_EQ(event.subscriber_count(), 1);

  // The same when everybody goes at once, and when the event itself dies.
  auto again = std::make_shared<std::vector<Subscription>>();
  for (int i = 0; i < 5; ++i) again->push_back(event.subscribe(note("again")));
  Subscription holder = event.subscribe([again](int) {});
  again.reset();
  event.clear();
  EXPECT_EQ(event.subscriber_count(), 0);
  auto dying = std::make_unique<Event<int>>();
  auto kept = std::make_shared<std::vector<Subscription>>();
  for (int i = 0; i < 5; ++i) kept->push_back(dying->subscribe([](int) {}));
  Subscription last = dying->subscribe([kept](int) {});
  kept.reset();
  dying.reset();
  EXPECT_FALSE(last.connected());
}

TEST(EventTeardown, ABoardOfAQuarterMillionSubscribersComesAndGoes) {
  // A level of 260,000 answers subscribes each row; letting them all go used to cost a sweep of
  // the whole list per row, a teardown that did not end.
  constexpr int kCount = 260'000;
  Event<int> event;
  long long total = 0;
  std::vector<Subscription> subs;
  subs.reserve(kCount);
  for (int i = 0; i < kCount; ++i) subs.push_back(event.subscribe([&total](int v) { total += v; }));
  event.raise(1);
  EXPECT_EQ(total, kCount);
  // Cuts 130,000 links spread through the list, so the next raise adds 130,000 and total goes from
  // 260,000 to 390,000.
  for (std::size_t i = 1; i < subs.size(); i += 2) subs[i].reset();  // every other row leaves
  EXPECT_EQ(event.subscriber_count(), kCount / 2);
  event.raise(1);
  EXPECT_EQ(total, kCount + kCount / 2);
  while (!subs.empty()) subs.pop_back();  // the rest, last to first
  EXPECT_EQ(event.subscriber_count(), 0);
}

TEST(EventArguments, ReferenceArgumentsReachEveryHandler) {
  Event<const std::string&, int&> event;
  int total = 0;
  Subscription a = event.subscribe([](const std::string& s, int& sum) { sum += static_cast<int>(s.size()); });
  Subscription b =
      event.subscribe([](const std::string& s, int& sum) { sum += static_cast<int>(s.size()) * 10; });
  // The literal becomes one temporary string that lives until raise returns. Both handlers add to
  // the same total: 4 from the first and 4 * 10 from the second make 44.
  event.raise("word", total);
  EXPECT_EQ(total, 44);
}

}  // namespace
}  // namespace engine
