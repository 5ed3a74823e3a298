/*
 * Shows levels through the creater, either on request or paced by Advance(), and both ways meet in
 * Show(). index_ is shared by the two: SetIndex() picks it, a timed run moves it on, and it may
 * stand one past the last level. Each setter changes a field's text and its parsed value together,
 * so the two agree after a refusal as well.
 */
#include "tools/crossword/test_cross.h"

#include <algorithm>
#include <variant>

#include "tools/crossword/whole_number.h"

namespace crossword {

TestCross::TestCross(LevelCreater& levelCreater, std::vector<LevelData> datas)
    : levelCreater_(levelCreater), datas_(std::move(datas)) {}

// The level is shown even when the time text is refused; that refusal is then returned ahead of
// CreatLevel()'s outcome.
Outcome TestCross::Start() {
  input_ = std::to_string(index_ + 1);
  Outcome time_read = SetTime(time_);
  Outcome shown = CreatLevel();
  if (!time_read.accepted) return time_read;
  return shown;
}

Outcome TestCross::CreatLevel() {
  if (index_ >= datas_.size()) {
    return Outcome::refused(datas_.empty()
                                ? std::string("there are no levels to show")
                                : "there is no level " + std::to_string(index_ + 1) + ": the list has " +
                                      std::to_string(datas_.size()) + " levels");
  }
  Show(index_);
  return {};
}

void TestCross::CreatLevelBySecond() {
  creating_by_second_ = true;
  StepBySecond();
}

void TestCross::StopCreat() {
  creating_by_second_ = false;
  wait_left_sec_ = 0;
}

Outcome TestCross::SetIndex(std::string_view text) {
  // With no levels the range is 1 to 0, so every text is refused.
  auto number = read_whole_number("level number", text, 1, static_cast<long>(datas_.size()));
  if (auto* refusal = std::get_if<NumberRefusal>(&number)) {
    input_ = std::to_string(index_ + 1);
    return Outcome::refused(refusal->message);
  }
  input_ = std::string(text);
  index_ = static_cast<std::size_t>(std::get<long>(number) - 1);
  return {};
}

Outcome TestCross::SetTime(std::string_view text) {
  auto seconds = read_whole_number("seconds between levels", text, 0, kMaxWaitSec);
  if (auto* refusal = std::get_if<NumberRefusal>(&seconds)) {
    time_ = std::to_string(waittime_);
    return Outcome::refused(refusal->message);
  }
  // Start() passes a view of time_ itself, so the text is copied to a new string before time_ is
  // replaced.
  time_ = std::string(text);
  waittime_ = std::get<long>(seconds);
  return {};
}

void TestCross::Advance(double dt_sec) {
  if (!creating_by_second_) return;
  wait_left_sec_ -= dt_sec;
  if (wait_left_sec_ > 0) return;
  StepBySecond();
}

// While the callback of a timed step runs, the spent wait can be below 0; it is reported as 0.
double TestCross::seconds_until_next() const {
  return creating_by_second_ ? std::max(wait_left_sec_, 0.0) : 0.0;
}

void TestCross::StepBySecond() {
  // An empty list ends the run here on its first step.
  if (index_ >= datas_.size()) {
    StopCreat();
    return;
  }
  input_ = std::to_string(index_ + 1);
  // The callback runs before index_ moves, so index() still names the level shown. If it calls
  // StopCreat(), the lines below still run, but the cleared flag keeps Advance() from stepping.
  Show(index_);
  ++index_;
  wait_left_sec_ = static_cast<double>(waittime_);
}

void TestCross::Show(std::size_t index) {
  const bool laid_out = levelCreater_.Create(datas_[index]);
  if (on_level_shown_) on_level_shown_(index, datas_[index], laid_out);
}

}  // namespace crossword
