/*
 * Settles consent from the SDK's status, the Union answer or a dialog, and passes the outcome to
 * GDPR::RunCallback. Subscribers must be added before Run, because a settled status is broadcast
 * before it returns.
 */
#include "src/services/consent/consent_check.h"

#include <string>

#include "engine/core/log.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/consent/gdpr.h"
#include "src/services/consent/gdpr_dialog.h"

namespace wordwheel {

void ConsentCheck::Run(ConsentSdk& sdk) {
  const ConsentStatus status = sdk.GetConsentStatus();
  if (status == ConsentStatus::Accepted || status == ConsentStatus::Declined) {
    GDPR::RunCallback(status == ConsentStatus::Accepted);
    return;
  }
  ConsentSdk* answering = &sdk;
  sdk.CheckIsEuropeanUnion([answering](bool in_union, const std::string& message) {
    NativeBridge::Log("CheckIsEuropeanUnion = " + std::string(in_union ? "True" : "False") + " " + message);
    if (!in_union) {
      // Read afresh, as the status may have changed during the wait. Unknown and Failed both
      // broadcast false here.
      GDPR::RunCallback(answering->GetConsentStatus() == ConsentStatus::Accepted);
      return;
    }
    AskInTheUnion(*answering);
  });
}

void ConsentCheck::AskInTheUnion(ConsentSdk& sdk) {
  GDPRDialog* dialog = template_ ? template_() : nullptr;
  if (!dialog) {
    if (engine::Log* log = NativeBridge::BoundLog())
      log->error("GDPRDialog = no dialog to ask the player with; consent is taken as not given");
    GDPR::RunCallback(false);
    return;
  }
  ConsentSdk* answering = &sdk;
  // Added ahead of the broadcast callback, so that the SDK's status is already updated when
  // subscribers start their services.
  dialog->AddCallback([answering](bool result) {
    answering->UpdateConsentStatus(result ? ConsentStatus::Accepted : ConsentStatus::Declined);
  });
  dialog->AddCallback([](bool result) { GDPR::RunCallback(result); });
  dialog->Show();
}

}  // namespace wordwheel
