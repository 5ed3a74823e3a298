#pragma once
// Event<Args...>: a synchronous multicast notice ("the coin balance changed", "the theme changed").
//
// The owner raises, listeners subscribe and keep the Subscription they get back; the link breaks
// when that object dies or is reset, so a component usually subscribes in on_enable and resets in
// on_disable (or simply lets its member die with it).
//
//   Event<int> gold_changed;                                         // owner
//   Subscription sub = gold_changed.subscribe([this](int gold) { show(gold); });
//   gold_changed.raise(120);                                         // calls show(120) now
//   sub.reset();                                                     // no more calls
//
// Contract:
// - raise() calls every handler connected when the raise began, in connection order, on the
//   calling thread, before it returns. Not thread-safe (the game runs on one thread).
// - Changing the subscribers during a raise is safe: a handler may subscribe others, reset its own
//   subscription or anybody else's, or raise the event again (nested raises see the same rules).
//   A handler added during a raise is not called by that raise; a handler removed during a raise is
//   not called after its removal, not even by the raise in progress.
// - An Event may die before its subscriptions (they become empty and reset() does nothing), and a
//   subscription may die before its event.
// - Copying an Event gives a new event with no subscribers, and copying a Subscription gives an empty
//   one: a component copied by World::instantiate starts unsubscribed and subscribes in its own
//   on_enable. That keeps such components copyable, which instantiate needs to copy them at all.
//   Subscriptions move; assigning one resets what it held before.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a Subscription needs of the event it came from, whatever its argument types.
class EventCore {
 public:
  virtual ~EventCore() = default;
  virtual void disconnect(std::uint64_t id) = 0;
  virtual bool is_connected(std::uint64_t id) const = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCore> event, std::uint64_t id)
      : event_(std::move(event)), id_(id) {}
  ~Subscription() { reset(); }

  // A copy starts empty (see the header comment); only moves carry a connection.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : event_(std::move(other.event_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      event_ = std::move(other.event_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

  // Disconnects now; the handler is not called again. Safe from inside the handler itself.
  void reset() {
    if (auto event = event_.lock()) event->disconnect(id_);
    event_.reset();
    id_ = 0;
  }
  // True while the event lives and neither this subscription nor Event::clear() broke the link.
  bool connected() const {
    auto event = event_.lock();
    return event && event->is_connected(id_);
  }

 private:
  std::weak_ptr<detail::EventCore> event_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() {
    // A raise in progress holds the state alive; make sure it calls nobody else.
    if (state_) state_->disconnect_all();
  }

  // Connects `handler` after the existing ones. Keep the result: dropping it disconnects at once.
  // Amortised O(1), like disconnecting.
  [[nodiscard]] Subscription subscribe(Handler handler) {
    State& s = state();
    const std::uint64_t id = ++s.last_id;
    s.slots.push_back(std::make_unique<Slot>(Slot{std::move(handler), true}));
    s.live.emplace(id, s.slots.back().get());
    return Subscription(state_, id);
  }

  // Calls the handlers connected now, in connection order, with the same arguments each.
  void raise(Args... args) {
    if (!state_) return;
    std::shared_ptr<State> keep = state_;  // a handler may destroy the event itself
    State& s = *keep;
    ++s.raising;
    const std::size_t count = s.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      Slot& slot = *s.slots[i];  // slots are heap nodes: growth during the raise does not move them
      if (slot.connected) slot.handler(args...);
    }
    if (--s.raising == 0) s.after_raise();
  }

  int subscriber_count() const { return state_ ? static_cast<int>(state_->live.size()) : 0; }
  // Disconnects everybody; their Subscriptions become empty.
  void clear() {
    if (state_) state_->disconnect_all();
  }

 private:
  struct Slot {
    Handler handler;
    bool connected;
  };

  // Slots stay in connection order and are found by id through `live`, so a disconnect neither
  // searches nor shifts the list: it only marks its slot. The marked slots are dropped together
  // once they are at least half of the list, which keeps a teardown of N subscribers O(N) in all.
  struct State final : detail::EventCore {
    std::vector<std::unique_ptr<Slot>> slots;       // connection order, dead ones included
    std::unordered_map<std::uint64_t, Slot*> live;  // id -> its slot, connected ones only
    std::vector<Slot*> dead_during_raise;           // their handlers may be running
    std::size_t dead_count = 0;
    std::uint64_t last_id = 0;
    int raising = 0;  // depth of nested raises

    void disconnect(std::uint64_t id) override {
      const auto it = live.find(id);
      if (it == live.end()) return;
      Slot* slot = it->second;
      live.erase(it);
      mark_dead(*slot);
    }
    bool is_connected(std::uint64_t id) const override { return live.contains(id); }
    void disconnect_all() {
      live.clear();
      std::vector<Handler> doomed;
      for (auto& slot : slots)
        if (slot->connected) doomed.push_back(retire(*slot));
      compact_if_worth_it();
    }
    void mark_dead(Slot& slot) {
      Handler doomed = retire(slot);
      compact_if_worth_it();
    }
    // Marks the slot and hands back its handler for the caller to destroy once the lists are
    // consistent again: a handler's captures may own subscriptions of this very event.
    Handler retire(Slot& slot) {
      slot.connected = false;
      ++dead_count;
      if (raising > 0) {
        // The handler being called may be the one that asked; free it only after the raise.
        dead_during_raise.push_back(&slot);
        return nullptr;
      }
      // Its captures go now, not whenever the list is next compacted.
      return std::exchange(slot.handler, nullptr);
    }
    void after_raise() {
      std::vector<Handler> doomed;
      doomed.reserve(dead_during_raise.size());
      for (Slot* slot : dead_during_raise) doomed.push_back(std::exchange(slot->handler, nullptr));
      dead_during_raise.clear();
      compact_if_worth_it();
    }
    void compact_if_worth_it() {
      if (raising > 0 || dead_count == 0 || dead_count * 2 < slots.size()) return;
      std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->connected; });
      dead_count = 0;
    }
  };

  State& state() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
