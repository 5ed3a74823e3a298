#pragma once
// What a person at the terminal reads of a run's log. The game and its services say a great deal
// (every analytics record, every remote configuration asked for); that belongs in the run's log
// file, not on the console. By default the console shows warnings, errors and exceptions, and the
// lines of the run itself, whose name is one of kConsoleNames: where the log file is ("Log"), the
// bot's progress ("autoplay"), the window ("Window", "Screenshot", the frame report "frames"), the
// tour ("tour") and how the run ended ("wordwheel"). --verbose lets every line through.
//
//   engine::StreamSink terminal(stderr, false);
//   log.add_sink<app::ConsoleLog>(terminal, options.verbose);
//
// The console sink is not owned: it must outlive the Log.
#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace app {

inline constexpr std::array<std::string_view, 7> kConsoleNames = {"wordwheel", "autoplay", "Log",   "Window",
                                                                   "Screenshot", "frames",  "tour"};

// True when the line is one a person at the console needs without --verbose.
bool reaches_quiet_console(const engine::LogLine& line);

class ConsoleLog : public engine::LogSink {
 public:
  ConsoleLog(engine::LogSink& console, bool verbose) : console_(console), verbose_(verbose) {}
  void write(const engine::LogLine& line) override {
    if (verbose_ || reaches_quiet_console(line)) console_.write(line);
  }

 private:
  engine::LogSink& console_;
  bool verbose_;
};

}  // namespace app
