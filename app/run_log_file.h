#pragma once
// The whole log of a run, in a file beside its settings store (STORE.log, so the default store's is
// in the game's data folder and a test's or a bot's beside its own store): the console shows only
// part of it (app/console_log.h). Each run starts its file afresh and keeps the one before it as
// STORE.log.1, so however often the game is started the files hold two runs at most.
//
// Lines said before open() (the options checked, the store opened) are kept and written first. The
// caller opens the file only once the run owns its store: a second game refused on a store in use
// must leave the running game's log alone.
//
//   auto& file = log.add_sink<app::RunLogFile>();
//   ... open the settings store ...
//   if (std::string error = file.open(app::RunLogFile::beside(store)); !error.empty()) log.warning(...);
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace app {

class RunLogFile : public engine::LogSink {
 public:
  static std::filesystem::path beside(const std::filesystem::path& settings_file);
  // Keeps the last run's FILE as FILE.1 and starts FILE, readable by its owner only (the log names
  // the player's id). Returns why it cannot; the kept lines and all later ones are then dropped.
  std::string open(const std::filesystem::path& file);
  void write(const engine::LogLine& line) override;

 private:
  std::unique_ptr<engine::StreamSink> file_;
  std::vector<engine::LogLine> pending_;
  bool given_up_ = false;
};

}  // namespace app
