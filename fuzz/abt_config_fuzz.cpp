// Fuzzes the A/B configuration parser: any text as the service's answer for a configuration id,
// fetched into every kind of configuration object in turn (so a later fetch merges into what an
// earlier one left), and the same text as the desktop's whole configuration file. Every field must
// come out as its default or as a value the text really holds; nothing may throw or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "src/services/ads/ab_test_source.h"
#include "src/services/ads/banner_abt.h"
#include "src/services/ads/desktop_ab_test_source.h"
#include "src/services/ads/game_start_abt.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/ads/reward_video_abt.h"

namespace {

using namespace wordwheel;

class OneAnswer final : public AbTestSource {
 public:
  std::optional<std::string> config_text(std::string_view) override { return text; }
  std::string text;
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Log log;  // no sinks: lines are dropped
  static OneAnswer source;
  AbTestService::Connect(&source);
  source.text.assign(reinterpret_cast<const char*>(data), size);

  // Twice: the second fetch merges into the first, as on a later frame.
  for (int fetch = 0; fetch < 2; ++fetch) {
    InsertAbt& insert = InsertAbt::Get("wakeup_int");
    Check(insert.configs.count("cdSeconds") || insert.cdSeconds == 10800);
    Check(insert.configs.count("percent") || insert.percent == 100);
    BannerAbt& banner = BannerAbt::Get("menu_banner");
    Check(banner.configs.count("hiddenMaxTimes") || banner.hiddenMaxTimes == 0);
    RewardVideoAbt& reward = RewardVideoAbt::Get("freecoin_video");
    Check(reward.configs.count("randomCoins") || reward.randomCoins == 59);
    Check(reward.configs.count("open") || reward.open);
    (void)reward.CheckTime();  // a cap at either end of the range must not overflow
    GameStartAbt& start = GameStartAbt::Get("game_start");
    Check(start.haveConfig() == !start.configs.empty());
  }
  TarnAbtConfigBase::ResetAll();

  DesktopAbTestSource file = DesktopAbTestSource::FromText(source.text, "fuzz", log);
  (void)file.config_text("game_start");
  AbTestService::Connect(nullptr);
  return 0;
}
