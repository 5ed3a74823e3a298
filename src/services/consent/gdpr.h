#pragma once
// GDPR: the consent broadcast. Services that may only collect data with the player's consent
// (the ad SDK, the analytics service) subscribe when they are created; the consent check at start
// broadcasts once whether consent is given, and each subscriber starts its service then.
//
//   GDPR::AddCallback([](bool consent_given) { StartAnalytics(consent_given); });
//   ... the check:  GDPR::RunCallback(true);
//
// Subscribers run in the order added. One that throws is logged as an exception and the others
// still run. A subscriber added after the broadcast is not called (the broadcast is the start
// signal, not a state to read later). Subscribers never leave, so a component subscribing
// captures a Handle to itself, not `this`. Main thread only.
#include <functional>
#include <vector>

namespace engine {
class Log;
}

namespace wordwheel {

class GDPR {
 public:
  using Callback = std::function<void(bool consent_given)>;

  static void AddCallback(Callback cb);
  static void RunCallback(bool result);

  static bool HasBroadcast() { return broadcast_; }
  // Where a failing subscriber is reported (the bridge's log when unbound).
  static void BindLog(engine::Log* log) { log_ = log; }
  // A new process: no subscribers, no broadcast yet.
  static void ResetForTests();

 private:
  static std::vector<Callback>& Callbacks();
  static inline bool broadcast_ = false;
  static inline engine::Log* log_ = nullptr;
};

}  // namespace wordwheel
