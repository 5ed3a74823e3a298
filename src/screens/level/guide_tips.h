#pragma once
// GuideTips: the dialogs the level panel opens by itself at a build.
//
// Scripted dialogs (step 2 of every build): levels that teach something open a dialog each time
// they are built until they have been won. Only the first row whose level id and condition hold
// opens its dialog; the condition is "the stored chapter progress is below the row's value".
//
// The rate-us offer (end of a build, after the build count `GameScene::isFirst` was raised): not
// on the first build of a run, never after the player has rated ("HasRate"), at most once between
// two day roll-overs ("NeedCheck", cleared by the roll-over), and only from level 5 of chapter 7 on.
//
//   GuideTips::OpenScriptedDialog(lvid);          // step 2 of Build
//   GuideTips::OfferRateUs(GameScene::isFirst);   // step 11 of Build
#include <array>
#include <optional>
#include <string_view>

#include "src/screens/scene_name.h"

namespace wordwheel {

class GuideTips {
 public:
  struct ScriptedDialog {
    std::string_view lvid;
    std::string_view progress_key;  // "Chapter" + the level's chapter
    int below;                      // opens while the stored progress is below this
    SceneName dialog;
  };
  static const std::array<ScriptedDialog, 7>& ScriptedDialogs();

  // The dialog a build of `lvid` opens now, if any.
  static std::optional<SceneName> ScriptedDialogFor(std::string_view lvid);
  // Opens it through the panel manager. True when one opened.
  static bool OpenScriptedDialog(std::string_view lvid);

  // `builds`: successful builds since the process started, this one included. Stores "NeedCheck"
  // and opens RateUs when due; true when it opened.
  static bool OfferRateUs(int builds);
};

}  // namespace wordwheel
