#pragma once
// The crossword layout tool's driver: holds the level list, shows one level at a time through a
// LevelCreater, and can step through the list on a timer.
//
//   TestCross cross(creater, read_levels_file(path).levels);
//   cross.on_level_shown([](std::size_t index, const LevelData& level, bool laid_out) { ... });
//   cross.Start();                 // shows level index() (0 unless SetIndex() came first)
//   cross.SetIndex("7");           // the designer types a 1-based level number...
//   cross.CreatLevel();            // ...and shows it
//   cross.SetTime("2");            // whole seconds between levels
//   cross.CreatLevelBySecond();    // shows level index() at once, then one more per wait:
//   while (cross.IsCreatingBySecond()) cross.Advance(dt_sec);   // the caller's frame loop
//
// Timed run: each step writes index() + 1 into input(), shows level index(), adds 1 to index()
// and waits waittime() seconds of Advance() time (at most one level per Advance() call, like a
// routine resumed once a frame; overshoot is not carried over). After the last level it waits once
// more and ends, leaving index() one past the end. Starting a timed run while one is going
// restarts it from index(); StopCreat() ends it where it is.
//
// Fields hold text the designer typed; SetIndex/SetTime refuse anything but a whole number in
// range (1..number of levels, 0..kMaxWaitSec), keep the previous value, put its text back in the
// field and say why. CreatLevel() refuses an index past the end (as after a finished timed run).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/crossword/level_creater.h"
#include "tools/crossword/level_data.h"

namespace crossword {

struct Outcome {
  bool accepted = true;
  std::string message;  // why not, when refused
  static Outcome refused(std::string why) { return {false, std::move(why)}; }
};

class TestCross {
 public:
  static constexpr long kMaxWaitSec = 3600;
  using LevelShown = std::function<void(std::size_t index, const LevelData& level, bool laid_out)>;

  // `levelCreater` must outlive this driver.
  TestCross(LevelCreater& levelCreater, std::vector<LevelData> datas);

  // Scene start: input() = index() + 1, waittime() read from time(), then CreatLevel().
  Outcome Start();

  Outcome CreatLevel();
  void CreatLevelBySecond();
  void StopCreat();
  Outcome SetIndex(std::string_view text);
  Outcome SetTime(std::string_view text);

  // Moves a timed run on by `dt_sec` seconds; does nothing when none is going.
  void Advance(double dt_sec);
  bool IsCreatingBySecond() const { return creating_by_second_; }
  // Seconds of Advance() until the timed run's next step; 0 when none is going.
  double seconds_until_next() const;

  // Called after every level shown, by CreatLevel() and by the timed run.
  void on_level_shown(LevelShown callback) { on_level_shown_ = std::move(callback); }

  std::size_t index() const { return index_; }
  const std::string& input() const { return input_; }
  const std::string& time() const { return time_; }
  long waittime() const { return waittime_; }
  const std::vector<LevelData>& datas() const { return datas_; }

 private:
  void Show(std::size_t index);
  void StepBySecond();

  LevelCreater& levelCreater_;
  std::vector<LevelData> datas_;
  std::size_t index_ = 0;
  std::string input_ = "1";
  std::string time_ = "1";
  long waittime_ = 1;
  bool creating_by_second_ = false;
  double wait_left_sec_ = 0;
  LevelShown on_level_shown_;
};

}  // namespace crossword
