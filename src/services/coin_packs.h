#pragma once
// CoinPack: one pack of coins the publisher sells in the store, as listed in the "coin_packs"
// section of assets/config/app.json, in the order the store shows them:
//
//   "coin_packs": [ { "product_id": "com.quillmere.free.coins500", "coins": "500", "price": "$0.99" }, ... ]
//
// Every member is text, like the rest of the file. A pack needs a product id (the store's name
// for it), a whole number of coins from 1 to kMostCoins and a price text (shown as written: the
// store on the phone prices it). A pack that lacks one is logged with its place in the list and
// left out; the others stay. A section that is not a list is logged and gives no pack.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace wordwheel {

struct CoinPack {
  static constexpr int kMostCoins = 10'000'000;

  std::string product_id;
  int coins = 0;
  std::string price;

  friend bool operator==(const CoinPack&, const CoinPack&) = default;
};

// Reads the "coin_packs" section of the whole file `all`; `origin` names the file in log lines.
std::vector<CoinPack> ReadCoinPacks(const nlohmann::json& all, std::string_view origin, engine::Log* log);

}  // namespace wordwheel
