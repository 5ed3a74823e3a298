#pragma once
// UiEvent: the listener list of a UI control (a button's click, a toggle's value change).
//
// Listeners run synchronously in the order they were added. Adding or removing listeners while the
// event is being invoked is safe: a listener added during an invoke first runs on the next one, a
// listener removed during an invoke is not called afterwards (not even later in the same invoke).
//
//   int id = button.on_click().add_listener([panel = Handle<Panel>(panel)] {
//     if (panel) panel->close();
//   });
//   button.on_click().remove_listener(id);
//
// Copies (World::instantiate copies a control with its object) keep the listeners. A listener that
// captures a Handle<T> into the copied tree calls the copy's counterpart, because handles are
// remapped even inside a captured closure; one that captures a raw pointer keeps calling the
// original. Capture handles, not `this`.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for remove_listener. An empty function is refused (returns 0, never an id).
  int add_listener(Listener listener) {
    if (!listener) return 0;
    const int id = ++last_id_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void remove_listener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void remove_all_listeners() { listeners_.clear(); }
  int listener_count() const { return static_cast<int>(listeners_.size()); }

  void invoke(Args... args) const {
    // A snapshot, so listeners may (dis)connect while we walk; each is re-checked before its call.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
      const bool still_there =
          std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& e) { return e.first == id; });
      if (still_there) listener(args...);
    }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int last_id_ = 0;
};

}  // namespace engine
