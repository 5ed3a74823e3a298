#pragma once
// ConsentCheck: settles consent once at start and broadcasts it (GDPR::RunCallback). The ad front
// end runs it when it starts, after subscribing its own start-up:
//
//   ConsentCheck::Run(sdk);   // sdk: the ad SDK's consent operations; must outlive the check
//
// 1. The SDK's status is accepted or declined: broadcast whether it is accepted.
// 2. Otherwise ask the SDK whether the player is in the European Union and wait for the answer.
// 3. Outside the Union: read the status again and broadcast whether it is accepted.
// 4. In the Union: make the "GDPRDialog" dialog; its answer first updates the SDK's status
//    (accepted or declined), then is broadcast.
// If the SDK never answers step 2, nothing is broadcast.
//
// The scene registers how the dialog is made (SetDialogTemplate). With none registered the
// player cannot be asked: the check logs an error and broadcasts that consent is not given,
// leaving the SDK's status unsettled so the next start asks again.
#include <functional>

#include "src/services/consent/consent_sdk.h"

namespace wordwheel {

class GDPRDialog;

class ConsentCheck {
 public:
  // Makes a new dialog in the scene, or null when it cannot.
  using DialogTemplate = std::function<GDPRDialog*()>;
  static void SetDialogTemplate(DialogTemplate make) { template_ = std::move(make); }

  static void Run(ConsentSdk& sdk);

 private:
  static void AskInTheUnion(ConsentSdk& sdk);
  static inline DialogTemplate template_;
};

}  // namespace wordwheel
