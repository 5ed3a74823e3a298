#pragma once
// A game for the reward dialogs: started, past the home screen's entrance, with a balance and a
// chapter a test picks, and every analytics record captured.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/analytics_records.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {

class RewardFixture : public GameFixture {
 protected:
  RewardFixture() { abtest.configs["game_start"] = R"({"open": 1})"; }
  ~RewardFixture() override { AnalyticsRecords::Connect(nullptr); }

  // The home screen, settled, with `gold` coins and chapter `chapter` reached.
  void StartAtHome(int gold, int chapter = 1) {
    Start();
    records.clear();
    AnalyticsRecords::Connect(&records);
    PlayerPrefs::SetInt("Chapter", chapter);
    RunSeconds(2.5);
    GameManager::SetGold(gold);
  }
  // A level in play (the home screen gone), with `gold` coins and chapter `chapter` reached: by
  // default 2_1, past the first-play guide and how-to-play.
  void StartInLevel(int gold, int chapter = 1, const std::string& lvid = "2_1") {
    StartAtHome(gold, chapter);
    ReachLevel(lvid);
    Tap("Home/GameBtns/Play");
    RunSeconds(1.5);
  }
  void Open(SceneName name) {
    SceneManager::instance->OpenScene(name);
    RunSeconds(0.3);
  }
  bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->active_in_hierarchy();
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = Find(path);
    engine::Text* t = o ? o->get_component<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // The coin-flow records (T0G) whose fields name `reason`.
  int CoinFlowRecords(const std::string& reason) {
    int n = 0;
    for (const std::string& value : records.ValuesOf("T0G")) n += value.find(reason) != std::string::npos;
    return n;
  }

  CapturedAnalytics records;
};

}  // namespace wordwheel::testing
