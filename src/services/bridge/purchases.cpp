/*
 * Answers purchase requests when no store service is bound, calling done before Buy returns.
 */
#include "src/services/bridge/purchases.h"

#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

void DesktopPurchases::Buy(const CoinPack& pack, std::function<void(const PurchaseResult&)> done) {
  NativeBridge::Log("Purchases = not available here; asked for " + pack.product_id);
  if (done) done({PurchaseStatus::Unavailable, std::string(kNotAvailable)});
}

PurchaseService& Purchases::Get() {
  static DesktopPurchases desktop;
  // The fallback is a function-local static, so the returned reference stays valid between calls.
  return bound_ ? *bound_ : desktop;
}

}  // namespace wordwheel
