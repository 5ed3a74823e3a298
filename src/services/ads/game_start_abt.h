#pragma once
// The start-of-game test, "game_start". The home screen's start gate waits until it has arrived;
// none of its keys is otherwise read.
#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel {

class GameStartAbt final : public TarnAbtConfig<GameStartAbt> {
 public:
  // True once the service has delivered a non-empty configuration in this process, and from then
  // on, even if later fetches are empty.
  bool haveConfig() const { return !configs.empty(); }

 private:
  friend class TarnAbtConfig<GameStartAbt>;
  using TarnAbtConfig::TarnAbtConfig;
};

}  // namespace wordwheel
