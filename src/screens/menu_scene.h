#pragma once
// MenuScene: the pause menu (panel Menu), a dialog the level panel's menu button opens.
//
// It has two modes: daily mode while a daily puzzle is played (DailyState::Bo_DailyChallenge),
// chapter mode otherwise. Each time it becomes active it shows the chapter map button
// (Btn_Chapter) and RecommendObj only in chapter mode, and the way back to the daily challenge
// (Btn_Daily) only in daily mode. Opening also locks the daily challenge button (dailyBtn shows
// `locked` and takes no tap) while chapter 8 has no progress ("Chapter8" <= 0).
//
// Buttons report their event (daily mode / chapter mode), play their sound, then act:
//   Close          "ChallengePlayCL_TapToContinue" / "ChallengePause_CloseX", 1, closes
//   Resume         "ChallengePause_Resume" / "LevelPause_Resume", 0, closes
//   Home           "ChallengePause_Home" / "LevelPause_Home", 0, changes to Home and starts the
//                  1 s timer "waitShowOcean", which opens the review prompt while "OceanTip" is 0
//   OpenChapter    "LevelPause_Chapters", 0, changes to the chapter map
//   ChangeToDaily  "ChallengePause_ToChallenge" / "LevelPause_DailyChallenge", 0, changes to Daily
//   OpenTheme      "ChallengePause_Themes" / "LevelPause_Themes", 0, opens Theme over the menu
//   OpenSettings   "ChallengePause_Settings" / "LevelPause_Settings", 5, closes, opens Settings
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class MenuScene : public DialogCtrl {
 public:
  static constexpr const char* kOceanTimer = "waitShowOcean";
  static constexpr double kOceanDelaySec = 1.0;

  engine::Handle<engine::GameObject> Btn_Chapter;
  engine::Handle<engine::GameObject> Btn_Daily;
  engine::Handle<engine::Button> dailyBtn;
  engine::Handle<engine::GameObject> locked;
  engine::Handle<engine::GameObject> RecommendObj;

  void OpenScene() override;

  void Close();
  void Resume();
  void Home();
  void OpenChapter();
  void ChangeToDaily();
  void OpenTheme();
  void OpenSettings();

 protected:
  void on_enable() override;
};

}  // namespace wordwheel
