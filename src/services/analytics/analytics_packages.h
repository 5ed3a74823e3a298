#pragma once
// The two analytics packages the game starts beside the maker's service. They are platform
// pieces: the game only starts them with an app key and the distribution channel and gives the
// first one the player's account; what they collect is theirs. Without a connected package (the
// desktop) starting does nothing.
//
// AnalyticsPackages is the scene component that starts them when it starts: the first package on
// every platform with `appKey`, then its account = the install id; the second on Android and
// iPhone only, with that platform's key.
//
//   RecordingAnalyticsPackage first, second;         // tests
//   AnalyticsPackage::Connect(&first, &second);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace wordwheel {

class AnalyticsPackage {
 public:
  virtual ~AnalyticsPackage() = default;
  virtual void start(std::string_view app_key, std::string_view channel_id) = 0;
  virtual void set_account(std::string_view account_id) = 0;

  // The packages the platform links; either may be null (none).
  static void Connect(AnalyticsPackage* first, AnalyticsPackage* second) {
    first_ = first;
    second_ = second;
  }
  static AnalyticsPackage* First() { return first_; }
  static AnalyticsPackage* Second() { return second_; }

 private:
  static inline AnalyticsPackage* first_ = nullptr;
  static inline AnalyticsPackage* second_ = nullptr;
};

// Keeps what it was asked, as "start(key,channel)" and "account(id)" lines.
class RecordingAnalyticsPackage final : public AnalyticsPackage {
 public:
  void start(std::string_view app_key, std::string_view channel_id) override {
    calls.push_back("start(" + std::string(app_key) + "," + std::string(channel_id) + ")");
  }
  void set_account(std::string_view account_id) override {
    calls.push_back("account(" + std::string(account_id) + ")");
  }
  std::vector<std::string> calls;
};

class AnalyticsPackages : public engine::Component {
 public:
  // Scene values.
  std::string appKey;          // the first package
  std::string appKey_android;  // the second package on Android
  std::string appKey_ios;      // the second package on iPhone

 protected:
  void start() override;
};

}  // namespace wordwheel
