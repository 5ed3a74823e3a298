// Event: what a board with many answer rows pays to subscribe all of them and let them go again.
// Each row subscribes while it is active, so building and tearing down a board of N answers is N
// connects followed by N disconnects; the board's teardown lets them go in the order it destroys
// the rows (first to last) and a panel closing in any order, so both orders are measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/event.h"

namespace engine {
namespace {

void connect_all(Event<int>& event, std::vector<Subscription>& subscriptions, int count, int& sink) {
  subscriptions.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) subscriptions.push_back(event.subscribe([&sink](int v) { sink += v; }));
}

// N connects, then N disconnects in connection order.
void BM_ConnectThenDisconnectInOrder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  int sink = 0;
  for (auto _ : state) {
    Event<int> event;
    std::vector<Subscription> subscriptions;
    connect_all(event, subscriptions, count, sink);
    for (Subscription& s : subscriptions) s.reset();
    benchmark::DoNotOptimize(event.subscriber_count());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConnectThenDisconnectInOrder)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Arg(16'000)
    ->Unit(benchmark::kMillisecond);

// N connects, then N disconnects last to first.
void BM_ConnectThenDisconnectInReverse(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  int sink = 0;
  for (auto _ : state) {
    Event<int> event;
    std::vector<Subscription> subscriptions;
    connect_all(event, subscriptions, count, sink);
    for (auto it = subscriptions.rbegin(); it != subscriptions.rend(); ++it) it->reset();
    benchmark::DoNotOptimize(event.subscriber_count());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConnectThenDisconnectInReverse)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Arg(16'000)
    ->Unit(benchmark::kMillisecond);

// One raise over N subscribers: the price of a theme change on a full board.
void BM_RaiseOverSubscribers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  int sink = 0;
  Event<int> event;
  std::vector<Subscription> subscriptions;
  connect_all(event, subscriptions, count, sink);
  for (auto _ : state) {
    event.raise(1);
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RaiseOverSubscribers)->Arg(1'000)->Arg(4'000)->Arg(16'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
