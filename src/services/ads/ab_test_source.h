#pragma once
// The A/B configuration service of the ad-mediation SDK, as the game sees it: for a configuration
// id, the current configuration as the text of a JSON object, or nothing.
//
// The service answers from what it already holds and never waits for the network: it is asked
// synchronously on the main thread, every time a configuration object is refreshed.
//
// AbTestService is the one place the configurations ask. It is empty (every answer nothing, so
// every configuration keeps its defaults) until the ad layer starts the SDK and connects a
// source; the source must outlive the connection.
//
//   DesktopAbTestSource source = DesktopAbTestSource::FromFile("assets/config/abtest.json", log);
//   AbTestService::Connect(&source);
//   ...
//   AbTestService::Connect(nullptr);   // before the source goes
#include <optional>
#include <string>
#include <string_view>

namespace wordwheel {

class AbTestSource {
 public:
  virtual ~AbTestSource() = default;
  // The configuration text for `id`; nullopt when the service has nothing for it.
  virtual std::optional<std::string> config_text(std::string_view id) = 0;
};

class AbTestService {
 public:
  static void Connect(AbTestSource* source) { source_ = source; }
  static bool IsConnected() { return source_ != nullptr; }
  static std::optional<std::string> ConfigText(std::string_view id) {
    return source_ ? source_->config_text(id) : std::nullopt;
  }

 private:
  static inline AbTestSource* source_ = nullptr;
};

}  // namespace wordwheel
