#pragma once
// ConsentSdk: what the consent check needs of the ad-mediation SDK, which keeps the player's
// consent status and knows whether the player is in the European Union.
//
// The ad layer hands its SDK adapter to the check; the desktop uses DesktopConsentSdk. The Union
// answer may come later (the SDK asks its servers); it arrives on the main thread, and may never
// come — then no broadcast happens.
#include <functional>
#include <string>

namespace wordwheel {

enum class ConsentStatus { Unknown, Accepted, Declined, Failed };

class ConsentSdk {
 public:
  using UnionAnswer = std::function<void(bool in_union, std::string message)>;
  virtual ~ConsentSdk() = default;
  virtual ConsentStatus GetConsentStatus() = 0;
  virtual void UpdateConsentStatus(ConsentStatus status) = 0;
  virtual void CheckIsEuropeanUnion(UnionAnswer answer) = 0;
};

// The desktop's SDK: the status is kept in the stored settings ("ConsentSdk.Status": 0 unknown,
// 1 accepted, 2 declined, 3 failed), and the desktop is never in the Union, answered at once.
class DesktopConsentSdk final : public ConsentSdk {
 public:
  static constexpr const char* kStatusKey = "ConsentSdk.Status";
  ConsentStatus GetConsentStatus() override;
  void UpdateConsentStatus(ConsentStatus status) override;
  void CheckIsEuropeanUnion(UnionAnswer answer) override;
};

}  // namespace wordwheel
