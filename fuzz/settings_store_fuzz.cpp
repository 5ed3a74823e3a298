// Fuzzes the settings store's loading of what a settings file holds. The first byte's lowest bit
// picks how the rest becomes the file:
//   0: the rest is the file itself, byte for byte (a damaged or truncated store, or any file);
//   1: the rest is rows for a settings table that an outside tool wrote, one a line,
//      TYPE KEY TAB KIND TAB VALUE, where TYPE is the SQL type the value is stored as
//      (i integer, r real, b blob, n null, anything else text) and KIND any text.
// The store is opened as the game opens it, every value is read and dumped as `settings dump`
// does, one value is written and the store is closed; a damaged file must have been moved aside,
// not lost, and what the open salvaged from it (settings_salvage.h) is part of what was loaded. Then the file
// must hold that value and everything loaded the first time, as the next start sees it (opened again as the
// game does) or, when the first byte's second bit is set, as `settings dump` sees it (read-only, the way the
// dump reads a store).
//
// Cost: a run is two SQLite opens of a file in /dev/shm, about 2 ms of CPU in the RelWithDebInfo
// fuzz build (bench/fuzz/run_cost.sh). The checkpoint thread never starts here (the log never
// grows to a checkpoint's worth), the folder is made once, and the rows are written into an in-memory
// database and saved in one go.
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "engine/settings/sqlite_settings_backend.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, in memory where the machine has one: every run writes files.
// Made once; each run empties it. Never destroyed, so the exit handler below still has it.
const fs::path& ScratchFolder() {
  static const fs::path* const folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* made = new fs::path(base / ("wordwheel-settings-fuzz-" + std::to_string(::getpid())));
    fs::create_directories(*made);
    return made;
  }();
  return *folder;
}

// Removes the folder at a normal exit. A worker that crashes leaves it empty: each run empties it.
void RemoveScratchFolderAtExit() {
  static const bool registered = std::atexit([] {
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
  }) == 0;
  (void)registered;
}

// Removes what a run left in the folder (the store, its log, its lock, moved-aside copies).
void Empty(const fs::path& folder) {
  std::error_code ignored;
  std::vector<fs::path> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) left.push_back(entry.path());
  for (const fs::path& path : left) fs::remove_all(path, ignored);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The table as the game makes it, less the checks an outside tool need not keep. Built in
// memory and saved as one file: the same bytes as a tool writing the file, without its journal.
void WriteRows(const fs::path& path, std::string_view rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value); BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT OR REPLACE INTO settings VALUES(?1, ?2, CASE ?4 WHEN 'i' THEN CAST(?3 AS INTEGER) "
                     "WHEN 'r' THEN CAST(?3 AS REAL) WHEN 'b' THEN CAST(?3 AS BLOB) WHEN 'n' THEN NULL ELSE ?3 END)",
                     -1, &insert, nullptr);
  while (!rows.empty()) {
    const std::size_t lf = rows.find('\n');
    std::string_view line = rows.substr(0, lf);
    rows.remove_prefix(lf == std::string_view::npos ? rows.size() : lf + 1);
    if (line.empty()) continue;
    const std::string_view type = line.substr(0, 1);
    line.remove_prefix(1);
    std::string_view fields[3];
    for (std::string_view& field : fields) {
      const std::size_t tab = line.find('\t');
      field = line.substr(0, tab);
      line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    sqlite3_bind_text(insert, 1, fields[0].data(), static_cast<int>(fields[0].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, fields[1].data(), static_cast<int>(fields[1].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, fields[2].data(), static_cast<int>(fields[2].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_int64 size = 0;
  unsigned char* image = sqlite3_serialize(db, "main", &size, 0);
  if (image) WriteFile(path, std::string_view(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size)));
  sqlite3_free(image);
  sqlite3_close(db);
}

// What the file holds now, as `settings dump` reads and prints it.
nlohmann::json AsDumpReadsIt(const fs::path& path) {
  engine::SettingsMap values;
  const std::string error = engine::SqliteSettingsBackend::read(path, values);
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  FUZZ_CHECK(error.empty());
  static engine::Log quiet;
  const engine::Settings read(std::make_unique<engine::MemorySettingsBackend>(std::move(values)), quiet);
  return read.dump_json();
}

}  // namespace

// SQLite's own unix VFS in its exclusive form: the same file format and the same reads and
// writes, but the log's index lives in this process's memory instead of a -shm file shared (and
// locked) between processes, a fifth of a run's cost. One process, one connection at a time, as
// here, sees no other difference; the checkpoint thread's second connection never starts here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sqlite3_vfs_register(sqlite3_vfs_find("unix-excl"), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Log log;  // no sinks: the lines are built and dropped
  static const engine::SteppedLocalClock clock(engine::DateTime::from_fields(2026, 3, 15, 11));
  if (size == 0) return 0;
  const fs::path& folder = ScratchFolder();
  RemoveScratchFolderAtExit();
  Empty(folder);
  const fs::path file = folder / "settings.db";
  const std::string_view rest = fuzz::AsText(data + 1, size - 1);
  if (data[0] % 2 == 0) WriteFile(file, rest);
  else WriteRows(file, rest);

  nlohmann::json first;
  {
    engine::SettingsOpenResult opened = engine::Settings::open(file, clock, log);
    if (!opened.settings) std::fprintf(stderr, "%s\n", opened.error.c_str());
    FUZZ_CHECK(opened.settings != nullptr);
    if (!opened.moved_aside_to.empty()) FUZZ_CHECK(fs::exists(opened.moved_aside_to));
    engine::Settings& settings = *opened.settings;
    first = settings.dump_json();
    for (const auto& [key, value] : first.items()) {
      FUZZ_CHECK(settings.has_key(key));
      (void)settings.get_int(key, -1);
      const float f = settings.get_float(key, -1);
      FUZZ_CHECK(!std::isnan(f));
      (void)settings.get_string(key);
    }
    (void)first.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    settings.set_int("Gold", 42);
    FUZZ_CHECK(settings.commit());
  }
  nlohmann::json second;
  if (data[0] & 2) {
    second = AsDumpReadsIt(file);
  } else {
    engine::SettingsOpenResult again = engine::Settings::open(file, clock, log);
    FUZZ_CHECK(again.settings != nullptr && again.moved_aside_to.empty());
    second = again.settings->dump_json();
  }
  FUZZ_CHECK(second["Gold"] == 42);
  first["Gold"] = 42;
  FUZZ_CHECK(first == second);
  // Emptied after every run, not at exit: libFuzzer's workers may end without running destructors.
  Empty(folder);
  return 0;
}
