// The game's clips by sound id ("Sounds/{id}.wav"), and the music of id 4.
#include "tools/soundgen/clips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {

const std::vector<double> kBell = {1.0, 0.35, 0.12, 0.05};
const std::vector<double> kSoft = {1.0, 0.15};
const std::vector<double> kReed = {1.0, 0.5, 0.33, 0.25, 0.2};

Track tap() {  // 0: a short, round pop
  Track t(0.09);
  t.sweep(0, 0.09, 900, 600, 0.8, {0.002, 0.03, 0.01});
  return t;
}

Track close_back() {  // 1: two notes stepping down
  Track t(0.2);
  t.note(0, 0.1, midi_hz(79), 0.6, {0.003, 0.05, 0.01}, kSoft);
  t.note(0.07, 0.13, midi_hz(74), 0.6, {0.003, 0.06, 0.02}, kSoft);
  return t;
}

Track hint() {  // 2: a rising sparkle
  Track t(0.5);
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) t.note(i * 0.06, 0.5 - i * 0.06, midi_hz(notes[i]), 0.45, {0.002, 0.12, 0.05}, kBell);
  return t;
}

Track found() {  // 3: a bright major-third chime
  Track t(0.45);
  t.note(0, 0.45, midi_hz(84), 0.5, {0.002, 0.15, 0.05}, kBell);
  t.note(0.05, 0.4, midi_hz(88), 0.45, {0.002, 0.15, 0.05}, kBell);
  return t;
}

Track open_dialog() {  // 5: an upward pop
  Track t(0.16);
  t.sweep(0, 0.16, 420, 980, 0.7, {0.005, 0.06, 0.03});
  return t;
}

Track tick() {  // 6 and 8, which the game does not play: a soft tick all the same
  Track t(0.05);
  t.note(0, 0.05, 1400, 0.4, {0.001, 0.012, 0.01}, kSoft);
  return t;
}

Track shuffle() {  // 7: letters sliding round, three quick swishes
  Track t(0.32);
  for (int i = 0; i < 3; ++i) t.noise(i * 0.09, 0.12, 2500 + i * 900, 0.9, {0.01, 0.04, 0.03}, 7u + static_cast<unsigned>(i));
  return t;
}

Track coin() {  // 9: the coin ding
  Track t(0.4);
  t.note(0, 0.12, midi_hz(88), 0.5, {0.001, 0.05, 0.02}, kBell);
  t.note(0.08, 0.32, midi_hz(93), 0.55, {0.001, 0.12, 0.05}, kBell);
  return t;
}

Track level_clear() {  // 10: a short fanfare ending on a held chord
  Track t(1.4);
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) t.note(i * 0.12, 0.2, midi_hz(run[i]), 0.45, {0.004, 0.1, 0.03}, kReed);
  for (int n : {72, 76, 79, 84}) t.note(0.36, 1.04, midi_hz(n), 0.3, {0.01, 0.45, 0.2}, kBell);
  return t;
}

Track refused() {  // 11: a low double buzz
  Track t(0.3);
  t.note(0, 0.11, 196, 0.5, {0.003, 0.08, 0.02}, kReed);
  t.note(0.14, 0.14, 175, 0.5, {0.003, 0.08, 0.03}, kReed);
  return t;
}

Track combo() {  // 12: a higher chime with a sparkle on top
  Track t(0.6);
  t.note(0, 0.6, midi_hz(88), 0.45, {0.002, 0.2, 0.05}, kBell);
  t.note(0.05, 0.55, midi_hz(91), 0.4, {0.002, 0.2, 0.05}, kBell);
  t.note(0.12, 0.48, midi_hz(96), 0.35, {0.002, 0.15, 0.05}, kBell);
  t.noise(0.1, 0.3, 8000, 0.15, {0.01, 0.1, 0.05}, 99);
  return t;
}

Track panel_change() {  // 13: a soft falling whoosh
  Track t(0.25);
  t.noise(0, 0.25, 1800, 0.7, {0.04, 0.08, 0.06}, 13);
  t.sweep(0, 0.2, 700, 350, 0.25, {0.01, 0.08, 0.04});
  return t;
}

Track spin_pay_out() {  // 14: a shower of coins
  Track t(1.0);
  for (int i = 0; i < 10; ++i)
    t.note(i * 0.07, 0.3, midi_hz(86 + (i * 5) % 12), 0.35, {0.001, 0.07, 0.03}, kBell);
  return t;
}

Track reel_stop() {  // 15: a wooden clunk
  Track t(0.15);
  t.sweep(0, 0.15, 180, 90, 0.8, {0.001, 0.04, 0.02});
  t.noise(0, 0.03, 4000, 0.4, {0.001, 0.01, 0.01}, 15);
  return t;
}

Track rolling() {  // 16: the reels' ticking, one bar that loops seamlessly
  Track t(0.5);
  for (int i = 0; i < 8; ++i) t.note(i * 0.0625, 0.05, i % 2 ? 1800 : 1500, 0.45, {0.001, 0.01, 0.01}, kSoft);
  return t;
}

// 4: calm music, four bars of soft chords under a slow plucked arpeggio, looping cleanly: every note
// ends before the loop does, and the last chord leads back into the first.
Track music() {
  constexpr double kBar = 4.0;
  Track t(4 * kBar, 22050);
  const std::array<std::array<int, 4>, 4> chords = {{{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}}};
  for (int bar = 0; bar < 4; ++bar) {
    const double start = bar * kBar;
    for (int n : chords[static_cast<std::size_t>(bar)])
      t.note(start, kBar, midi_hz(n - 12), 0.12, {0.6, 6.0, 0.9}, kSoft);
    for (int step = 0; step < 8; ++step) {
      const int n = chords[static_cast<std::size_t>(bar)][static_cast<std::size_t>((step * 3) % 4)] + (step >= 4 ? 12 : 0);
      t.note(start + step * 0.5, std::min(0.9, kBar - step * 0.5), midi_hz(n), 0.16,
             {0.004, 0.35, 0.1}, kBell);
    }
  }
  return t;
}

}  // namespace

std::vector<Clip> all_clips() {
  std::vector<Clip> clips;
  clips.push_back({0, tap()});
  clips.push_back({1, close_back()});
  clips.push_back({2, hint()});
  clips.push_back({3, found()});
  clips.push_back({4, music()});
  clips.push_back({5, open_dialog()});
  clips.push_back({6, tick()});
  clips.push_back({7, shuffle()});
  clips.push_back({8, tick()});
  clips.push_back({9, coin()});
  clips.push_back({10, level_clear()});
  clips.push_back({11, refused()});
  clips.push_back({12, combo()});
  clips.push_back({13, panel_change()});
  clips.push_back({14, spin_pay_out()});
  clips.push_back({15, reel_stop()});
  clips.push_back({16, rolling()});
  for (Clip& c : clips) c.track.normalize(c.id == 4 ? 0.45 : 0.7);
  return clips;
}

}  // namespace soundgen
