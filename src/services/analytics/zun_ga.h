#pragma once
// PLACEHOLDER of the analytics facade. Every button handler reports through ZunGA first; until the
// analytics service is built, the calls keep their shape and only Event writes its log line. The
// analytics work replaces the bodies and keeps these names.
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace wordwheel {

class ZunGA {
 public:
  // Where Event writes "ZunGA Event = " + id (nothing when unbound).
  static void BindLog(engine::Log* log) { log_ = log; }

  // A counted event.
  static void Event(std::string_view id);
  // The keyed event "T06" with the value `id`.
  static void T06(std::string_view id);
  // The store was opened from `source`.
  static void T0C(std::string_view source);
  // The start report, sent 0.1 s after start-up.
  static void T0F();

 private:
  static inline engine::Log* log_ = nullptr;
};

}  // namespace wordwheel
