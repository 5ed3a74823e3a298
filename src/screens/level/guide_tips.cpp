/*
 * Decides which dialog a level build brings up: a teaching dialog from a fixed table, or the
 * request for a rating. Both decisions rest on stored player values, and both dialogs go through
 * Open, which reports false when there is no scene manager.
 */
#include "src/screens/level/guide_tips.h"

#include "src/core/util/player_prefs.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

// From chapter 7 level 5 on ("Chapter7" > 4) a player has played enough to be asked for a rating.
constexpr int kRateFromChapter7Progress = 4;

bool Open(SceneName dialog) {
  if (!SceneManager::instance) return false;
  SceneManager::instance->OpenScene(dialog);
  return true;
}

}  // namespace

// Each limit is the level number plus one: "1_3" opens while "Chapter1" is below 4. Order matters,
// as the search stops at the first match.
const std::array<GuideTips::ScriptedDialog, 7>& GuideTips::ScriptedDialogs() {
  static constexpr std::array<ScriptedDialog, 7> kDialogs = {{
      {"1_1", "Chapter1", 2, SceneName::Explanation},
      {"1_3", "Chapter1", 4, SceneName::Explanation},
      {"2_5", "Chapter2", 6, SceneName::Explanation},
      {"7_1", "Chapter7", 2, SceneName::ThemeTip},
      {"8_1", "Chapter8", 2, SceneName::DailyTip},
      {"17_1", "Chapter17", 2, SceneName::ThemeTip},
      {"25_1", "Chapter25", 2, SceneName::ThemeTip},
  }};
  return kDialogs;
}

std::optional<SceneName> GuideTips::ScriptedDialogFor(std::string_view lvid) {
  for (const ScriptedDialog& row : ScriptedDialogs())
    if (row.lvid == lvid && PlayerPrefs::GetInt(row.progress_key, 0) < row.below) return row.dialog;
  return std::nullopt;
}

bool GuideTips::OpenScriptedDialog(std::string_view lvid) {
  const std::optional<SceneName> dialog = ScriptedDialogFor(lvid);
  return dialog && Open(*dialog);
}

bool GuideTips::OfferRateUs(int builds) {
  if (builds <= 1) return false;
  if (PlayerPrefs::GetInt("HasRate", 0) != 0 || PlayerPrefs::GetInt("NeedCheck", 0) != 0) return false;
  if (PlayerPrefs::GetInt("Chapter7", 0) <= kRateFromChapter7Progress) return false;
  // Stored before the dialog opens, so later builds are turned away by the test above. A
  // "Chapter7" of 4 is still too early; 5 qualifies.
  PlayerPrefs::SetInt("NeedCheck", 1);
  return Open(SceneName::RateUs);
}

}  // namespace wordwheel
