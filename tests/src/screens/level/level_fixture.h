#pragma once
// LevelFixture: the game fixture with a level on the level panel, played as a player plays it —
// pressing a wheel letter, sliding onto others, releasing — and read as a player reads it: the
// rows and which of their letters show, the word display, the toast, the sounds started.
//
//   class JudgeTest : public LevelFixture {};
//   TEST_F(JudgeTest, ...) { PlayLevel("1_1"); Spell("cat"); EXPECT_EQ(RowTexts(), ...); }
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/screens/scene_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {

class LevelFixture : public GameFixture {
 protected:
  // Before the start: the store of a player who is past the teaching levels (no how-to-play page,
  // no guide), unless a test writes its own progress first.
  void PastTeaching() {
    settings.set_int("First", 1);
    if (!settings.has_key("Chapter1")) settings.set_int("Chapter1", 6);
    if (!settings.has_key("Chapter2")) settings.set_int("Chapter2", 6);
  }

  // Starts the game with "CurrentLevel" = lvid, opens the gate, taps Play, and waits until the
  // wheel letters have grown and the panel has faded in.
  void PlayLevel(const std::string& lvid) {
    PastTeaching();
    ReachLevel(lvid);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    Tap("Home/GameBtns/Play");
    RunSeconds(1.5);
  }

  // A returning player from chapter 8 on, past the daily screen's help: from the home screen to
  // the daily screen and its first puzzle of the day, as a player taps there.
  void PlayDailyPuzzle() {
    PastTeaching();
    settings.set_int("Chapter8", 1);
    settings.set_int("DailyHelp", 0);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    Tap("Home/GameBtns/ToDailyScene");
    RunSeconds(1.0);
    Tap("Daily/Btn_Play");
    RunSeconds(1.5);
  }

  // Taps whatever lies over the level panel (dialogs, the level-clear panel, the lucky spin) until
  // a level is in play again; at most `taps` taps. The how-to-play dialog closes by its close
  // button; the lucky spin is spun, and pays and closes itself 5.1 s later; the other panels take a
  // tap anywhere.
  void TapThroughToTheNextLevel(int taps) {
    for (int i = 0; i < taps; ++i) {
      const SceneName top = SceneManager::CurrentScene();
      if (top == SceneName::Game && GameScene::Bo_Playing) break;
      if (top == SceneName::Explanation) {
        Tap("Explanation/Board/Close");
      } else if (top == SceneName::GoldReward) {
        Tap("GoldReward/Board/Btn_Spin");
        RunSeconds(5.5);
      } else if (top != SceneName::Game) {
        Tap(std::string(SceneObjectName(top)));
      }
      RunSeconds(0.7);
    }
    RunSeconds(0.7);  // the new board's letters grow in
  }

  // Builds another level on the open panel and lets it settle.
  void BuildHere(const std::string& lvid) {
    level().Build(lvid);
    RunSeconds(0.7);
  }

  GameScene& level() { return *GameScene::instance; }

  std::vector<Letter*> Letters() {
    std::vector<Letter*> out;
    engine::GameObject* wheel = Find("Game/Wheel/LettersGroup");
    if (!wheel) return out;
    for (int i = 0; i < wheel->child_count(); ++i)
      if (Letter* l = wheel->child(i).get_component<Letter>(); l && !wheel->child(i).destroy_requested())
        out.push_back(l);
    return out;
  }

  // The wheel letters that spell `word`, each used once, as a player picks them.
  std::vector<Letter*> LettersFor(const std::string& word) {
    std::vector<Letter*> pool = Letters(), picked;
    for (char c : word) {
      for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->Content == std::string(1, c)) {
          picked.push_back(*it);
          pool.erase(it);
          break;
        }
      }
    }
    return picked;
  }

  engine::Vec2 ScreenOf(const Letter& letter) {
    const engine::Vec3 p = letter.transform().position();
    return input->camera().world_to_screen({p.x, p.y});
  }

  // Presses the first letter, slides over the others one frame each, and holds.
  void PressAndSlide(const std::vector<Letter*>& path) {
    if (path.empty()) return;
    pointer.press(ScreenOf(*path.front()));
    Step();
    for (std::size_t i = 1; i < path.size(); ++i) {
      pointer.move_to(ScreenOf(*path[i]));
      Step();
    }
  }
  void Release() {
    pointer.release();
    Step();
  }
  // Spells the word and releases; then waits for the judgement (0.12 s) and a little more.
  void Spell(const std::string& word) {
    PressAndSlide(LettersFor(word));
    Release();
    RunSeconds(0.2);
  }

  // Every row of the board (columns in order, then the daily list), found or not.
  std::vector<EmptyAnswer*> Rows() {
    std::vector<EmptyAnswer*> out;
    for (const std::string path :
         {"Game/Board/HAnswerGroup/AnswerGroup0", "Game/Board/HAnswerGroup/AnswerGroup1",
          "Game/Board/HAnswerGroup/AnswerGroup2", "Game/SR_Answers/AnswerGroup"}) {
      engine::GameObject* column = Find(path);
      if (!column) continue;
      for (int i = 0; i < column->child_count(); ++i)
        if (auto* row = column->child(i).get_component<EmptyAnswer>();
            row && !column->child(i).destroy_requested())
          out.push_back(row);
    }
    return out;
  }
  // A row as the player sees it: shown letters, '_' for hidden cells; "" for a hidden row.
  static std::string Shown(EmptyAnswer& row) {
    if (!row.game_object().active_in_hierarchy()) return "";
    std::string out;
    for (const auto& cell : row.List_Empty) out += cell->IsShown() ? cell->Answer : "_";
    return out;
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> out;
    for (EmptyAnswer* row : Rows()) out.push_back(Shown(*row));
    return out;
  }

  std::string Toast() {
    engine::GameObject* toast = Find("Game/Tran_Tip");
    auto* group = toast ? toast->get_component<engine::CanvasGroup>() : nullptr;
    if (!group || group->alpha() <= 0) return "";
    return Find("Game/Tran_Tip/Text_Tip")->get_component<engine::Text>()->text();
  }

  // The sounds started since `from` (a count of started_keys), as ids.
  std::vector<int> SoundsSince(std::size_t from) {
    std::vector<int> out;
    const auto& keys = audio_backend.started_keys();
    for (std::size_t i = from; i < keys.size(); ++i) {
      const std::string& k = keys[i];  // "Sounds/N.wav"
      out.push_back(std::stoi(k.substr(7, k.size() - 11)));
    }
    return out;
  }
  std::size_t SoundMark() { return audio_backend.started_keys().size(); }
};

}  // namespace wordwheel::testing
