/*
 * Shows the banner and runs its hide cycle as two chained timers, the second started when the
 * first fires. Both live on one scene object that TimerHost makes and DestroyTimer removes, so
 * dropping that object stops the cycle at either stage. LastBannerId lets the static Close find
 * the placement whose cycle is running.
 */
#include "src/services/ads/banner_abt.h"

#include "engine/core/world.h"
#include "src/core/game_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer.h"
#include "src/services/ads/ad_runtime.h"
#include "src/services/ads/zun_ad.h"

namespace wordwheel {
namespace {

// Banners wait until the player is well into the game.
constexpr int kFirstBannerChapter = 6;

}  // namespace

void BannerAbt::GetConfig() {
  TarnAbtConfigBase::GetConfig();
  hiddenCdSeconds = ConfigInt("hiddenCdSeconds").value_or(0);
  hiddenSeconds = ConfigInt("hiddenSeconds").value_or(0);
  hiddenMaxTimes = ConfigInt("hiddenMaxTimes").value_or(0);
}

void BannerAbt::CheckAndShow() {
  if (PlayerPrefs::GetInt("Chapter", 1) < kFirstBannerChapter || GameManager::Bo_NoAdv() || !open) return;
  LastBannerId = adid;
  ZunAD::BannerAD(true, adid);
  // With hiddenMaxTimes 2, counts 0 and 1 schedule a hide; at 2 the banner just stays up. At 0 it
  // is never hidden by a cycle.
  if (currentHideTimes >= hiddenMaxTimes) {
    DestroyTimer();
    return;
  }
  engine::Component* host = TimerHost();
  if (!host) return;
  const std::string id = adid;
  const float shown_sec = static_cast<float>(hiddenSeconds);
  // The actions find the placement again: they may fire after the configurations were reset.
  Timer::DelayToDo(
      host->world(), *host,
      [id, shown_sec] {
        auto& all = ABTs();
        auto it = all.find(id);
        if (it == all.end()) return;
        BannerAbt& banner = *it->second;
        // Counted as the hide happens, so a timer cancelled before that uses up no cycle.
        ++banner.currentHideTimes;
        ZunAD::BannerAD(false, "");
        if (engine::Component* again = banner.TimerHost())
          Timer::DelayToDo(
              again->world(), *again, [id] { ZunAD::BannerAD(true, id); }, shown_sec);
      },
      static_cast<float>(hiddenCdSeconds));
}

void BannerAbt::Close() {
  ZunAD::BannerAD(false, "");
  BannerAbt::Get(LastBannerId).DestroyTimer();
}

engine::Component* BannerAbt::TimerHost() {
  // An object already marked for destruction may still resolve, but a timer put on it would go
  // with it.
  if (engine::GameObject* object = mb.get(); object && !object->destroy_requested()) {
    if (auto* timer = object->get_component<Timer>()) return timer;
  }
  engine::World* world = AdRuntime::World();
  if (!world) return nullptr;
  engine::GameObject& object = world->create(adid);
  mb = object;
  return &object.add_component<Timer>();
}

void BannerAbt::DestroyTimer() {
  if (engine::GameObject* object = mb.get()) object->world()->destroy(*object);
  // Cleared at once, so the next TimerHost makes a fresh object.
  mb = {};
}

}  // namespace wordwheel
