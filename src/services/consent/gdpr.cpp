/*
 * Holds the consent subscribers and calls them with the result, catching each throw separately.
 * Every RunCallback goes through the whole list, so broadcasting once is up to the caller.
 */
#include "src/services/consent/gdpr.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "src/services/bridge/native_bridge.h"

namespace wordwheel {
namespace {

void ReportFailure(engine::Log* log, const std::string& what) {
  const std::string text = "GDPR = a consent subscriber failed: " + what;
  // With neither log bound, the failure is dropped and the broadcast goes on.
  if (engine::Log* target = log ? log : NativeBridge::BoundLog()) target->exception(text);
}

}  // namespace

std::vector<GDPR::Callback>& GDPR::Callbacks() {
  // Built on first use, so code running during static initialisation can already subscribe.
  static std::vector<Callback> callbacks;
  return callbacks;
}

void GDPR::AddCallback(Callback cb) {
  if (cb) Callbacks().push_back(std::move(cb));
}

void GDPR::RunCallback(bool result) {
  // Set before the loop, so a subscriber asking HasBroadcast during its call gets true.
  broadcast_ = true;
  // A copy: a subscriber may add another while the broadcast runs; that one waits for no call.
  const std::vector<Callback> subscribers = Callbacks();
  for (const Callback& cb : subscribers) {
    try {
      cb(result);
    } catch (const std::exception& e) {
      ReportFailure(log_, e.what());
    } catch (...) {
      ReportFailure(log_, "unknown exception");
    }
  }
}

void GDPR::ResetForTests() {
  Callbacks().clear();
  broadcast_ = false;
}

}  // namespace wordwheel
