/*
 * Builds the game's analytics reports and hands them to ZunTarnAnalysis. A structured report calls
 * the small value helpers (M, G, R and others) at the moment it is made, packs the results under
 * one-letter names, and sends them as one value. Other code keeps the play time and hint coins in
 * static members, so T09 must run before they are reset for the next level.
 */
#include "src/services/analytics/zun_ga.h"

#include <charconv>
#include <optional>

#include "src/core/daily_state.h"
#include "src/core/game_manager.h"
#include "src/core/level_id.h"
#include "src/core/level_in_play.h"
#include "src/core/util/player_prefs.h"
#include "src/services/analytics/log_system.h"
#include "src/services/analytics/zun_tarn_analysis.h"
#include "src/services/bridge/device_id.h"
#include "src/services/bridge/native_bridge.h"

namespace wordwheel {
namespace {

// The number the player sees for the level id; 0 when the id is not of the form "c_l".
long long LevelNumber(std::string_view lvid) {
  const std::optional<LevelId> id = ParseLevelId(lvid);
  return id ? id->ShownNumber() : 0;
}

int CurrentChapter() { return PlayerPrefs::GetInt("Chapter", 1); }

}  // namespace

void ZunGA::BindLog(engine::Log* log) { LogSystem::Bind(log); }

std::string ZunGA::PlayerId() { return DeviceId::Get(); }

std::string ZunGA::ChannelId() { return instance_ ? instance_->channelId : std::string(); }

std::string ZunGA::M() { return std::to_string(GameManager::ThemeID()); }

std::string ZunGA::G() {
  // The daily challenge reports the raw id of the built level, while normal play reports the shown
  // number. An id that does not parse gives "Level 0".
  if (DailyState::Bo_DailyChallenge) return "DailyLevel " + LevelInPlay::BuildLvid;
  return "Level " + std::to_string(LevelNumber(LevelInPlay::CurrentLevel()));
}

std::string ZunGA::S() { return StoreSource.empty() ? std::string("Unknow") : StoreSource; }

int ZunGA::R() {
  // The daily test comes first, so outside the challenge no puzzle is looked up.
  if (!DailyState::Bo_DailyChallenge) return 0;
  return DailyState::PuzzleCoins(DailyState::DailyLv());
}

long long ZunGA::UnLockLevelCount() {
  const int chapter = CurrentChapter();
  // Each finished chapter counts as five levels: chapter 3 with "Chapter3" stored as 4 gives 4 + 5
  // * 2 = 14. With nothing stored, chapter 1 gives 0. The cast makes the product long long, so it
  // cannot overflow an int.
  return PlayerPrefs::GetInt("Chapter" + std::to_string(chapter), 0) +
         5 * (static_cast<long long>(chapter) - 1);
}

std::string ZunGA::TarnOpenId() {
  return NativeBridge::IsAndroid() ? ZunTarnAnalysis::GetOpenId() : std::string();
}

void ZunGA::Event(std::string_view id) {
  ZunTarnAnalysis::Count(id);
  LogSystem::Log("ZunGA Event = " + std::string(id));
}

// The id is sent as the bare value, with no field name packed around it.
void ZunGA::T06(std::string_view id) { ZunTarnAnalysis::Log("T06", id); }

void ZunGA::T08() {
  ZunTarnAnalysis::Log("T08", PackedFields().Add("U", PlayerId()).Add("M", M()).Add("G", G()));
}

void ZunGA::T09() {
  // L, P and S are fixed here. LevelPlaySec is a float and takes the "%.7g" overload, so 12.5
  // seconds is packed as "D:12.5".
  ZunTarnAnalysis::Log("T09", PackedFields()
                                  .Add("U", PlayerId())
                                  .Add("M", M())
                                  .Add("G", G())
                                  .Add("D", LevelPlaySec)
                                  .Add("L", 0)
                                  .Add("R", R())
                                  .Add("C", LevelHintCoins)
                                  .Add("P", 1)
                                  .Add("S", 0));
}

void ZunGA::T0C(std::string_view s) {
  // The source stays set after the report, for S() to read. The report itself packs `s`, so an
  // empty source is sent as "S:" and not as "Unknow".
  StoreSource = std::string(s);
  ZunTarnAnalysis::Log("T0C", PackedFields().Add("M", M()).Add("G", G()).Add("S", s));
}

void ZunGA::T0F() {
  // A and C are read live. The two stored counters fall back to 0 when their key is absent.
  ZunTarnAnalysis::Log("T0F", PackedFields()
                                  .Add("U", PlayerId())
                                  .Add("A", GameManager::Gold())
                                  .Add("C", UnLockLevelCount())
                                  .Add("D", PlayerPrefs::GetInt("GameCount", 0))
                                  .Add("E", PlayerPrefs::GetInt("TipCount", 0)));
}

void ZunGA::T0G(std::string_view e, int c, int o) {
  // A is the balance at the time of the call, so whether it includes the change `c` depends on
  // whether the caller reports before or after applying it.
  ZunTarnAnalysis::Log("T0G", PackedFields()
                                  .Add("U", PlayerId())
                                  .Add("M", M())
                                  .Add("G", G())
                                  .Add("E", e)
                                  .Add("I", "Coins")
                                  .Add("C", c)
                                  .Add("A", GameManager::Gold())
                                  .Add("O", o));
}

void ZunGA::T0O(std::string_view i, int r) {
  ZunTarnAnalysis::Log("T0O", PackedFields().Add("I", i).Add("R", r).Add("S", 0));
}

void ZunGA::T0R(std::string_view i, int r, std::string_view e) {
  ZunTarnAnalysis::Log("T0R", PackedFields().Add("I", i).Add("R", r).Add("E", e).Add("S", 0));
}

void ZunGA::T0S(std::string_view i, int r, std::string_view e) {
  // Unlike T0R, this report carries no S field.
  ZunTarnAnalysis::Log("T0S", PackedFields().Add("I", i).Add("R", r).Add("E", e));
}

void ZunGA::T0U(std::string_view g, std::string_view i) {
  ZunTarnAnalysis::Log("T0U", PackedFields().Add("G", g).Add("I", i));
}

// The latest component to awake becomes the instance.
void ZunGA::awake() { instance_ = this; }

void ZunGA::on_destroy() {
  // The test keeps an older component's destruction from unregistering a newer one.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace wordwheel
