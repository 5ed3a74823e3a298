// The game's clips by sound id ("Sounds/{id}.wav"); the music cues are 4 (home) and 17 (levels).
#include "tools/soundgen/clips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {

const std::vector<double> kBell = {1.0, 0.35, 0.12, 0.05};
const std::vector<double> kSoft = {1.0, 0.15};
const std::vector<double> kReed = {1.0, 0.5, 0.33, 0.25, 0.2};
const std::vector<double> kPad = {1.0, 0.3, 0.08};
const std::vector<double> kPluck = {1.0, 0.4, 0.15, 0.06};

// Every effect is brought to this loudness (loudness_db: as a phone's speaker plays it), so one sound
// does not stand out of the rest by its shape alone; the game sets each kind's level when it plays.
constexpr double kEffectLoudnessDb = -15.0;
constexpr double kEffectMaxPeak = 0.9;
// The music's RMS in the file: far under the effects, which the game lowers further by its level.
constexpr double kMusicRmsDb = -17.0;
// Its partials stay under 6 kHz: 16 kHz holds them, in less than three quarters of 22,050 Hz's bytes
// (two minutes of music are most of what the page downloads for its sound).
constexpr int kMusicRate = 16000;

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

// A found word: a major-third chime on `root`; the game climbs through these during a combo.
Track found(int root) {  // 3, 30, 31
  Track t(0.45);
  t.note(0, 0.45, midi_hz(root), 0.5, {0.002, 0.15, 0.05}, kBell);
  t.note(0.05, 0.4, midi_hz(root + 4), 0.45, {0.002, 0.15, 0.05}, kBell);
  return t;
}

// A word deep in a combo: a triad with a high ping on top, the next rungs of the same climb.
Track combo(int root) {  // 12, 32, 33
  Track t(0.6);
  t.note(0, 0.6, midi_hz(root), 0.45, {0.002, 0.2, 0.05}, kBell);
  t.note(0.05, 0.55, midi_hz(root + 3), 0.4, {0.002, 0.2, 0.05}, kBell);
  t.note(0.12, 0.48, midi_hz(root + 8), 0.35, {0.002, 0.15, 0.05}, kBell);
  t.note(0.16, 0.3, midi_hz(root + 20), 0.12, {0.002, 0.06, 0.05}, kSoft);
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

Track shuffle() {  // 7: letters sliding round, three quick swishes of air over a gliding tone
  Track t(0.34);
  for (int i = 0; i < 3; ++i) {
    t.band_noise(i * 0.09, 0.12, 500, 1800 + i * 300, 0.7, {0.02, 0.04, 0.03}, 7u + static_cast<unsigned>(i));
    t.sweep(i * 0.09, 0.1, 600 + i * 120, 900 + i * 120, 0.25, {0.01, 0.04, 0.03});
  }
  return t;
}

Track coin() {  // 9: the coin ding
  Track t(0.4);
  t.note(0, 0.12, midi_hz(88), 0.5, {0.001, 0.05, 0.02}, kBell);
  t.note(0.08, 0.32, midi_hz(93), 0.55, {0.001, 0.12, 0.05}, kBell);
  return t;
}

Track level_clear() {  // 10: a fanfare, a run up to a held chord that rings out
  Track t(1.8);
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) t.note(i * 0.11, 0.22, midi_hz(run[i]), 0.45, {0.004, 0.1, 0.03}, kReed);
  for (int n : {60, 72, 76, 79, 84, 88}) t.note(0.44, 1.36, midi_hz(n), 0.28, {0.01, 0.6, 0.3}, kBell);
  for (int n : {64, 67}) t.note(0.44, 1.3, midi_hz(n), 0.16, {0.02, 0.8, 0.3}, kReed);
  return t;
}

Track refused() {  // 11: a low double buzz
  Track t(0.3);
  t.note(0, 0.11, 196, 0.5, {0.003, 0.08, 0.02}, kReed);
  t.note(0.14, 0.14, 175, 0.5, {0.003, 0.08, 0.03}, kReed);
  return t;
}

Track panel_change() {  // 13: a soft falling whoosh: a band of air under a falling tone
  Track t(0.25);
  t.band_noise(0, 0.25, 350, 1400, 0.6, {0.05, 0.08, 0.08}, 13);
  t.sweep(0, 0.22, 760, 380, 0.3, {0.02, 0.08, 0.05});
  return t;
}

Track spin_pay_out() {  // 14: a shower of coins
  Track t(1.1);
  for (int i = 0; i < 12; ++i)
    t.note(i * 0.065, 0.3, midi_hz(86 + (i * 5) % 12), 0.35, {0.001, 0.07, 0.03}, kBell);
  return t;
}

Track reel_stop() {  // 15: a wooden knock, the few ringing modes of a block struck once
  Track t(0.16);
  t.note(0, 0.16, 410, 0.8, {0.0008, 0.035, 0.02}, kSoft);
  t.note(0, 0.1, 1130, 0.35, {0.0005, 0.018, 0.02});
  t.note(0, 0.06, 2210, 0.15, {0.0005, 0.008, 0.02});
  return t;
}

Track rolling() {  // 16: the reels' ticking, one bar that loops seamlessly
  Track t(0.5);
  for (int i = 0; i < 8; ++i) t.note(i * 0.0625, 0.05, i % 2 ? 1800 : 1500, 0.45, {0.001, 0.01, 0.01}, kSoft);
  return t;
}

Track chapter_clear() {  // 18: a longer fanfare, two runs and a wide chord that swells
  Track t(2.6);
  const int run[] = {67, 72, 76, 79, 84, 88};
  for (int i = 0; i < 6; ++i) t.note(i * 0.1, 0.22, midi_hz(run[i]), 0.42, {0.004, 0.1, 0.03}, kReed);
  for (int n : {48, 60, 67, 72, 76, 79, 84}) t.note(0.6, 2.0, midi_hz(n), 0.24, {0.02, 0.9, 0.4}, kBell);
  for (int n : {64, 72}) t.note(0.6, 1.9, midi_hz(n), 0.14, {0.15, 1.2, 0.4}, kReed);
  for (int i = 0; i < 4; ++i) t.note(0.9 + i * 0.12, 0.5, midi_hz(91 + i * 5 % 12), 0.18, {0.002, 0.12, 0.05}, kBell);
  return t;
}

Track last_word() {  // 19: the word that fills the board: a quick bright arpeggio to the octave
  Track t(0.8);
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    t.note(i * 0.055, 0.8 - i * 0.055, midi_hz(notes[i]), 0.4, {0.002, 0.2, 0.08}, kBell);
  t.note(0.22, 0.5, midi_hz(79), 0.25, {0.01, 0.25, 0.1}, kReed);
  return t;
}

Track coins_fly() {  // 20: coins in the air, light pings that rise as they fly
  Track t(0.7);
  for (int i = 0; i < 7; ++i)
    t.note(i * 0.075, 0.16, midi_hz(93 + (i * 2) % 7), 0.3, {0.001, 0.04, 0.03}, kBell);
  t.sweep(0, 0.6, 900, 1500, 0.12, {0.05, 0.3, 0.1});
  return t;
}

Track spin_start() {  // 21: the reels set off: a lever's clack and a tone that winds up
  Track t(0.4);
  t.note(0, 0.06, 640, 0.6, {0.0008, 0.02, 0.02}, kSoft);
  t.sweep(0.03, 0.37, 300, 1100, 0.45, {0.04, 0.25, 0.08});
  t.note(0.2, 0.2, midi_hz(84), 0.25, {0.002, 0.08, 0.05}, kBell);
  return t;
}

// 22..29: one note for each letter of a swipe, up a pentatonic scale, so that a word is heard
// climbing as it grows and falling back as letters are let go.
constexpr std::array<int, 8> kLetterNotes = {72, 74, 76, 79, 81, 84, 86, 88};

Track letter_note(int note) {
  Track t(0.22);
  t.note(0, 0.22, midi_hz(note), 0.5, {0.003, 0.07, 0.05}, kPluck);
  return t;
}

// A music cue: soft pad chords, one a bar, that overlap the next bar by their release (no gap at a
// bar line), a bass note under each, and a plucked figure over them that changes in the cue's second
// half. Rendered a little past its end and folded back, so the loop's seam is as smooth as a bar line.
struct Cue {
  double bar_sec;
  std::vector<std::array<int, 4>> chords;  // one a bar, all the cue's bars
  std::vector<int> figure;                 // indexes into the chord (4..7: an octave up), per step
  std::vector<int> second_figure;          // the same for the second half
  int steps_per_bar;
};

Track music(const Cue& cue) {
  const double length = cue.bar_sec * static_cast<double>(cue.chords.size());
  constexpr double kTail = 2.0;
  Track t(length + kTail, kMusicRate);
  const std::size_t half = cue.chords.size() / 2;
  for (std::size_t bar = 0; bar < cue.chords.size(); ++bar) {
    const double start = static_cast<double>(bar) * cue.bar_sec;
    const std::array<int, 4>& chord = cue.chords[bar];
    // The pad holds its chord into the next bar while the next swells in: the two overlap by the
    // release, so the bed never sinks at a bar line.
    for (int n : chord) t.note(start, cue.bar_sec + 1.2, midi_hz(n - 12), 0.1, {0.7, 30.0, 1.4}, kPad);
    t.note(start, cue.bar_sec + 0.8, midi_hz(chord[0] - 24), 0.16, {0.05, 3.0, 1.0}, kSoft);
    const std::vector<int>& figure = bar < half ? cue.figure : cue.second_figure;
    const double step_sec = cue.bar_sec / cue.steps_per_bar;
    for (int step = 0; step < cue.steps_per_bar; ++step) {
      const int index = figure[static_cast<std::size_t>(step) % figure.size()];
      if (index < 0) continue;  // a rest
      const int n = chord[static_cast<std::size_t>(index % 4)] + (index >= 4 ? 12 : 0);
      t.note(start + step * step_sec, 1.1, midi_hz(n), 0.12, {0.006, 0.4, 0.3}, kPluck);
    }
  }
  t.wrap_loop(length);
  return t;
}

// 4: the home screen's cue, 16 bars of 4 s in C: calm, open chords, an unhurried figure.
Cue home_cue() {
  const std::array<std::array<int, 4>, 8> progression = {{{60, 64, 67, 71},
                                                          {57, 60, 64, 67},
                                                          {53, 57, 60, 64},
                                                          {55, 59, 62, 67},
                                                          {52, 55, 59, 64},
                                                          {57, 60, 64, 69},
                                                          {50, 53, 57, 60},
                                                          {55, 59, 62, 65}}};
  Cue cue{4.0, {}, {0, 2, 1, 3, 4, 3, 2, 1}, {0, 3, 5, 2, 6, 4, -1, 1}, 8};
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& chord : progression) cue.chords.push_back(chord);
  return cue;
}

// 17: the levels' cue, 20 bars of 3.2 s in F and D minor: a lighter, busier figure to play along to.
Cue level_cue() {
  const std::array<std::array<int, 4>, 10> progression = {{{53, 57, 60, 64},
                                                           {50, 53, 57, 60},
                                                           {58, 62, 65, 69},
                                                           {55, 58, 62, 65},
                                                           {53, 57, 60, 64},
                                                           {57, 60, 64, 67},
                                                           {58, 62, 65, 69},
                                                           {60, 64, 67, 70},
                                                           {50, 53, 57, 62},
                                                           {55, 60, 64, 67}}};
  Cue cue{3.2, {}, {0, 2, 4, 2, 1, 3, 5, 3, 0, 2, 4, 6}, {4, 3, 2, 5, 1, 6, 2, 4, 0, 5, 3, 7}, 12};
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& chord : progression) cue.chords.push_back(chord);
  return cue;
}

void set_rms(Track& t, double rms_db) {
  double sum = 0;
  for (double s : t.samples()) sum += s * s;
  const double now = 10 * std::log10(sum / static_cast<double>(t.samples().size()));
  double loudest = 0;
  for (double s : t.samples()) loudest = std::max(loudest, std::abs(s));
  t.normalize(loudest * std::pow(10.0, (rms_db - now) / 20.0));
}

}  // namespace

std::vector<Clip> all_clips() {
  std::vector<Clip> clips;
  clips.push_back({0, tap()});
  clips.push_back({1, close_back()});
  clips.push_back({2, hint()});
  clips.push_back({3, found(84)});
  clips.push_back({4, music(home_cue())});
  clips.push_back({5, open_dialog()});
  clips.push_back({6, tick()});
  clips.push_back({7, shuffle()});
  clips.push_back({8, tick()});
  clips.push_back({9, coin()});
  clips.push_back({10, level_clear()});
  clips.push_back({11, refused()});
  clips.push_back({12, combo(89)});
  clips.push_back({13, panel_change()});
  clips.push_back({14, spin_pay_out()});
  clips.push_back({15, reel_stop()});
  clips.push_back({16, rolling()});
  clips.push_back({17, music(level_cue())});
  clips.push_back({18, chapter_clear()});
  clips.push_back({19, last_word()});
  clips.push_back({20, coins_fly()});
  clips.push_back({21, spin_start()});
  for (std::size_t i = 0; i < kLetterNotes.size(); ++i)
    clips.push_back({22 + static_cast<int>(i), letter_note(kLetterNotes[i])});
  clips.push_back({30, found(86)});
  clips.push_back({31, found(88)});
  clips.push_back({32, combo(91)});
  clips.push_back({33, combo(93)});
  for (Clip& c : clips) {
    if (is_music(c.id))
      set_rms(c.track, kMusicRmsDb);
    else
      c.track.normalize_loudness(kEffectLoudnessDb, kEffectMaxPeak);
  }
  return clips;
}

bool is_music(int id) { return id == 4 || id == 17; }

}  // namespace soundgen
