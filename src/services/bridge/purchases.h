#pragma once
// Purchases: buying a coin pack from the device's store, behind one small interface, so the store
// panel never knows which store (if any) the device has.
//
//   Purchases::Get().Buy(pack, [](const PurchaseResult& r) { ... });
//
// Buy calls `done` exactly once, on the main thread: at once, or later when the device's store
// answers. Only a Purchased result means the player paid; the caller then gives the coins.
// Unbound (the desktop, tests that bind nothing), Get() is the desktop's DesktopPurchases: nothing
// can be bought there, and every Buy answers Unavailable with a message saying so. A phone build
// binds its own service (a native store through the bridge) with Bind(); the service must outlive
// the binding.
#include <functional>
#include <string>
#include <string_view>

#include "src/services/coin_packs.h"

namespace wordwheel {

enum class PurchaseStatus { Purchased, Cancelled, Failed, Unavailable };

struct PurchaseResult {
  PurchaseStatus status = PurchaseStatus::Failed;
  std::string message;  // what the player is told; empty when there is nothing to tell
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Whether this device can buy at all.
  virtual bool IsAvailable() const = 0;
  virtual void Buy(const CoinPack& pack, std::function<void(const PurchaseResult&)> done) = 0;
};

class DesktopPurchases : public PurchaseService {
 public:
  static constexpr std::string_view kNotAvailable = "Purchases are not available on this device.";
  bool IsAvailable() const override { return false; }
  void Buy(const CoinPack& pack, std::function<void(const PurchaseResult&)> done) override;
};

class Purchases {
 public:
  static void Bind(PurchaseService* service) { bound_ = service; }
  static PurchaseService& Get();

 private:
  static inline PurchaseService* bound_ = nullptr;
};

}  // namespace wordwheel
