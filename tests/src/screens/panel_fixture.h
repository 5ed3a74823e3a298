#pragma once
// A level in play with the panels over it, for the tests of the prize box, the pause menu, the
// settings and the how-to-play dialog: what the player sees (shown objects, texts, pictures) and
// hears (sounds started), and the analytics events reported, in order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {

class PanelFixture : public LevelFixture {
 protected:
  static constexpr double kOpenSec = 0.5;  // a panel has faded or popped in and takes taps

  // A picture file the assets can find and size (before Start): the PNG signature and an IHDR
  // chunk of `width` x `height` pixels.
  void WritePicture(const std::string& key, std::uint16_t width = 100, std::uint16_t height = 50) {
    const std::filesystem::path path = dir / key;
    std::filesystem::create_directories(path.parent_path());
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width & 0xFF),
                                 0, 0, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height & 0xFF),
                                 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  }

  bool Shown(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->active_in_hierarchy();
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = Find(path);
    auto* text = o ? o->get_component<engine::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  engine::Image& ImageOf(const std::string& path) {
    engine::GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->get_component<engine::Image>();
  }
  bool IsOpen(SceneName name) {
    const auto& list = SceneManager::SceneList;
    return std::find(list.begin(), list.end(), name) != list.end();
  }
  // Taps and lets the panels settle.
  void TapAndWait(const std::string& path, double seconds = kOpenSec) {
    Tap(path);
    RunSeconds(seconds);
  }
  // The analytics events reported since `from` (a count of log lines), in order.
  std::size_t LogMark() { return lines.lines().size(); }
  std::vector<std::string> EventsSince(std::size_t from) {
    static constexpr std::string_view kPrefix = "ZunGA Event = ";
    std::vector<std::string> out;
    const auto& all = lines.lines();
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].text.rfind(kPrefix, 0) == 0) out.push_back(all[i].text.substr(kPrefix.size()));
    return out;
  }
  // The effect player now playing clip `id`, or null.
  engine::AudioPlayer* PlayerOf(int id) {
    const std::string key = "Sounds/" + std::to_string(id) + ".wav";
    for (auto& list : {AudioManager::List_SoundAS, AudioManager::List_MusicAS})
      for (const auto& handle : list)
        if (auto* p = handle.get(); p && p->is_playing() && p->clip().key == key) return p;
    return nullptr;
  }
};

}  // namespace wordwheel::testing
