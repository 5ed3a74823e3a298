/*
 * Reads the publisher's coin packs from parsed JSON and keeps the valid ones in file order. An
 * invalid entry costs one warning and is skipped. Product id, coins and price are checked in that
 * order, and only the first failure is logged.
 */
#include "src/services/coin_packs.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace wordwheel {
namespace {

void warn(engine::Log* log, std::string_view origin, const std::string& what) {
  // A null log drops the warning but does not change which packs are kept.
  if (log) log->warning("AppConfig = " + std::string(origin) + ": " + what);
}

// A member of the wrong type counts as missing: "coins" written as the JSON number 500 gives "",
// which becomes 0 coins and rules the pack out.
std::string TextMember(const nlohmann::json& pack, const char* name) {
  const auto it = pack.find(name);
  return it != pack.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Whole decimal digits only: "500" is 500 coins; "5e2", "-5", " 500" and "500 coins" are none.
int ParseCoins(const std::string& text) {
  int coins = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, coins);
  // from_chars reports overflow as an error, and stopping short of the end means trailing text:
  // "5e2" reads 5 and stops at the "e". It does accept a minus sign, so that is refused here.
  if (error != std::errc{} || stop != end || text.empty() || text.front() == '-') return 0;
  // Zero doubles as the invalid mark, since the caller refuses amounts below 1: "10000000" passes,
  // "10000001" gives 0.
  return coins <= CoinPack::kMostCoins ? coins : 0;
}

}  // namespace

std::vector<CoinPack> ReadCoinPacks(const nlohmann::json& all, std::string_view origin, engine::Log* log) {
  std::vector<CoinPack> packs;
  const auto section = all.find("coin_packs");
  // A missing section gives an empty list without a warning, unlike one of the wrong type.
  if (section == all.end()) return packs;
  if (!section->is_array()) {
    warn(log, origin, "\"coin_packs\" is not a list; the store sells nothing");
    return packs;
  }
  for (std::size_t i = 0; i < section->size(); ++i) {
    const nlohmann::json& entry = (*section)[i];
    const std::string where = "\"coin_packs\"[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      warn(log, origin, where + " is not an object; left out");
      continue;
    }
    CoinPack pack{TextMember(entry, "product_id"), ParseCoins(TextMember(entry, "coins")),
                  TextMember(entry, "price")};
    if (pack.product_id.empty()) {
      warn(log, origin, where + " has no \"product_id\" text; left out");
    } else if (pack.coins <= 0) {
      warn(log, origin,
           where + " \"coins\" is not a whole number from 1 to " + std::to_string(CoinPack::kMostCoins) +
               "; left out");
    } else if (pack.price.empty()) {
      warn(log, origin, where + " has no \"price\" text; left out");
    } else {
      packs.push_back(std::move(pack));
    }
  }
  return packs;
}

}  // namespace wordwheel
