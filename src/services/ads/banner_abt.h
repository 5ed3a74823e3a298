#pragma once
// The banner placement ("menu_banner") and its hide cycle. Every field is 0 unless configured.
//
//   BannerAbt::Get("menu_banner").CheckAndShow();   // the home screen's Play, leaving a level clear
//   BannerAbt::Close();                             // the home screen became active
//
// From chapter 6 on, without the no-ads flag and while open, CheckAndShow shows the banner; while
// fewer than hiddenMaxTimes hide cycles have run in this process it also schedules one: after
// hiddenCdSeconds the banner is hidden (the cycle counts then), and hiddenSeconds later shown
// again. The schedules run on a scene object named after the placement; destroying it (when the
// cycles are used up, or on Close) cancels whatever is pending.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "src/services/ads/tarn_abt_config.h"

namespace wordwheel {

class BannerAbt final : public TarnAbtConfig<BannerAbt> {
 public:
  int hiddenCdSeconds = 0;  // seconds a banner stays up before it is hidden for a while
  int hiddenSeconds = 0;    // seconds it then stays hidden
  int hiddenMaxTimes = 0;   // hide cycles run in this process

  // The hide cycles started by this placement in this process.
  int currentHideTimes = 0;
  // The scene object carrying the timer of the hide cycle; made on first need.
  engine::Handle<engine::GameObject> mb;
  // The id of the last banner shown.
  static inline std::string LastBannerId;

  void GetConfig() override;

  void CheckAndShow();
  // Removes the banner and stops the hide cycle of the last banner shown.
  static void Close();

 private:
  friend class TarnAbtConfig<BannerAbt>;
  using TarnAbtConfig::TarnAbtConfig;
  // The timer object, made when missing (null without a scene).
  engine::Component* TimerHost();
  void DestroyTimer();
};

}  // namespace wordwheel
