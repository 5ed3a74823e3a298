/*
 * Keeps the desktop's consent status as a number in PlayerPrefs and answers the Union question
 * inside the call itself.
 */
#include "src/services/consent/consent_sdk.h"

#include "src/core/util/player_prefs.h"

namespace wordwheel {

ConsentStatus DesktopConsentSdk::GetConsentStatus() {
  const int stored = PlayerPrefs::GetInt(kStatusKey, 0);
  // A stored number outside the enum, such as 4 or -1, never reaches the cast.
  if (stored < 0 || stored > 3) return ConsentStatus::Unknown;
  return static_cast<ConsentStatus>(stored);
}

void DesktopConsentSdk::UpdateConsentStatus(ConsentStatus status) {
  PlayerPrefs::SetInt(kStatusKey, static_cast<int>(status));
}

void DesktopConsentSdk::CheckIsEuropeanUnion(UnionAnswer answer) {
  if (answer) answer(false, "desktop");
}

}  // namespace wordwheel
