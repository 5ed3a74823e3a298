#include "engine/settings/sqlite_settings_backend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "engine/settings/clean_close_mark.h"
#include "engine/settings/settings.h"
#include "tests/engine/settings/settings_test_support.h"
#include "tests/engine/settings/small_disk.h"

namespace engine {
namespace {

using test::OutsideReader;
using Rows = std::map<std::string, std::string>;

class SqliteSettingsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Settings> open_store() {
    SettingsOpenResult opened = Settings::open(file, clock, log);
    EXPECT_TRUE(opened.settings) << opened.error;
    EXPECT_TRUE(opened.moved_aside_to.empty()) << opened.moved_aside_to;
    return std::move(opened.settings);
  }

  test::ScratchFolder folder;
  std::filesystem::path file = folder.path() / "wordwheel" / "settings.db";
  SteppedLocalClock clock{DateTime::from_fields(2024, 3, 5, 14, 22, 33)};
  Log log;
  CaptureSink& lines = log.add_sink<CaptureSink>();
};

TEST_F(SqliteSettingsTest, EveryKindOfValueSurvivesCommitAndReopen) {
  const std::string awkward_key = "it's \"quoted\"; DROP TABLE settings; --";
  {
    auto settings = open_store();
    settings->set_int("Gold", 1234);
    settings->set_int("Min", INT_MIN);
    settings->set_int("Max", INT_MAX);
    settings->set_float("Volume", 0.1f);
    settings->set_float("Tiny", 1e-40f);
    settings->set_string("Theme", "Océan 🌊");
    settings->set_string("Empty", "");
    settings->set_string(awkward_key, "v");
    settings->set_int("", 5);
    EXPECT_TRUE(settings->commit());
  }
  auto settings = open_store();
  EXPECT_EQ(settings->size(), 9u);
  EXPECT_EQ(settings->get_int("Gold"), 1234);
  EXPECT_EQ(settings->get_int("Min"), INT_MIN);
  EXPECT_EQ(settings->get_int("Max"), INT_MAX);
  EXPECT_EQ(settings->get_float("Volume"), 0.1f);
  EXPECT_EQ(settings->get_float("Tiny"), 1e-40f);
  EXPECT_EQ(settings->get_string("Theme"), "Océan 🌊");
  EXPECT_EQ(settings->get_string("Empty", "default"), "");
  EXPECT_EQ(settings->get_string(awkward_key), "v");
  EXPECT_EQ(settings->get_int(""), 5);
  EXPECT_TRUE(lines.lines().empty());
}

TEST_F(SqliteSettingsTest, KindsSurviveReopenSoAWholeFloatIsNotReadAsAnInt) {
  {
    auto settings = open_store();
    settings->set_float("Whole", 2.0f);
    settings->set_string("Digits", "42");
    settings->set_int("Int", 3);
  }
  auto settings = open_store();
  EXPECT_EQ(settings->get_int("Whole", -1), -1);
  EXPECT_EQ(settings->get_float("Whole"), 2.0f);
  EXPECT_EQ(settings->get_int("Digits", -1), -1);
  EXPECT_EQ(settings->get_float("Int", -1.0f), -1.0f);
}

TEST_F(SqliteSettingsTest, TheFileHoldsTheDocumentedTableForOutsideTools) {
  {
    auto settings = open_store();
    settings->set_int("Gold", 7);
    settings->set_float("Volume", 0.25f);
    settings->set_string("Theme", "Ocean");
  }
  OutsideReader outside(file);
  EXPECT_EQ(outside.scalar("SELECT sql FROM sqlite_master WHERE name = 'settings'"),
            "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','string')), value NOT NULL)");
  EXPECT_EQ(outside.rows(),
            (Rows{{"Gold", "int|integer|7"}, {"Volume", "float|real|0.25"}, {"Theme", "string|text|Ocean"}}));
  EXPECT_EQ(outside.scalar("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteSettingsTest, DeletesAndDeleteAllAreStoredToo) {
  {
    auto settings = open_store();
    for (const char* key : {"a", "b", "c"}) settings->set_int(key, 1);
    settings->commit();
    settings->delete_key("b");
  }
  {
    auto settings = open_store();
    EXPECT_TRUE(settings->has_key("a"));
    EXPECT_FALSE(settings->has_key("b"));
    settings->delete_all();
    settings->set_int("after", 2);
  }
  auto settings = open_store();
  EXPECT_EQ(settings->dump_json(), nlohmann::json({{"after", 2}}));
}

TEST_F(SqliteSettingsTest, NothingReachesTheFileBeforeCommit) {
  auto settings = open_store();
  OutsideReader outside(file);
  settings->set_int("Gold", 1);
  settings->delete_all();
  settings->set_int("Gold", 2);
  EXPECT_EQ(outside.rows(), Rows{});
  EXPECT_TRUE(settings->commit());
  EXPECT_EQ(outside.rows(), (Rows{{"Gold", "int|integer|2"}}));
  settings->delete_key("Gold");
  EXPECT_EQ(outside.rows(), (Rows{{"Gold", "int|integer|2"}}));
  settings->commit();
  EXPECT_EQ(outside.rows(), Rows{});
}

TEST_F(SqliteSettingsTest, ACommitThatFindsTheFileLockedKeepsItsChangesUntilTheLockGoes) {
  auto settings = open_store();
  OutsideReader other_writer(file);
  ASSERT_TRUE(other_writer.exec("BEGIN IMMEDIATE"));
  settings->set_int("frame", 1);
  EXPECT_FALSE(settings->commit());
  settings->set_int("frame", 2);
  EXPECT_FALSE(settings->commit());
  EXPECT_EQ(lines.count(LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains("locked")) << lines.lines().front().text;

  ASSERT_TRUE(other_writer.exec("COMMIT"));
  EXPECT_TRUE(settings->commit());
  EXPECT_EQ(other_writer.rows(), (Rows{{"frame", "int|integer|2"}}));
}

TEST_F(SqliteSettingsTest, TheLastCommitAtCloseWaitsForAnotherWritersLockInsteadOfLosingItsChanges) {
  auto settings = open_store();
  OutsideReader other_writer(file);
  ASSERT_TRUE(other_writer.exec("BEGIN IMMEDIATE"));
  settings->set_int("AtQuit", 1);
  settings->set_string("Theme", "Ocean");
  // The other writer finishes a moment after the game begins to close.
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other_writer.exec("COMMIT");
  });
  settings.reset();
  other.join();
  EXPECT_FALSE(lines.contains("lost")) << lines.lines().front().text;
  EXPECT_EQ(other_writer.rows(), (Rows{{"AtQuit", "int|integer|1"}, {"Theme", "string|text|Ocean"}}));
}

// Ten new keys a frame, as the copy of the extra-word dictionary writes them.
class DictionaryCopier : public Component {
 public:
  void update() override {
    Settings& settings = world().service<Settings>();
    for (int i = 0; i < 10; ++i) settings.set_int("Extra" + std::to_string(next_++), 0);
  }
  int copied() const { return next_; }

 private:
  int next_ = 0;
};

TEST_F(SqliteSettingsTest, AFullFileKeepsEveryChangeAndSavesThemAllOnceItHasRoomAgain) {
  SqliteOpenResult opened = SqliteSettingsBackend::open(file, clock, log);
  ASSERT_TRUE(opened.backend) << opened.error;
  SqliteSettingsBackend& backend = *opened.backend;
  auto settings = std::make_unique<Settings>(std::move(opened.backend), log);
  World world;
  settings->attach_to(world);
  auto& copier = world.create("Copier").add_component<DictionaryCopier>();
  for (int frame = 0; frame < 10; ++frame) world.step(1.0f / 60);
  ASSERT_FALSE(settings->has_pending_writes());

  OutsideReader outside(file);
  const int pages_now = std::stoi(outside.scalar("PRAGMA page_count"));
  backend.limit_size_pages(pages_now + 1);  // room for a few frames more, then full
  for (int frame = 0; frame < 300; ++frame) world.step(1.0f / 60);
  EXPECT_TRUE(settings->has_pending_writes());
  ASSERT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.lines()[0].level, LogLevel::Error);
  EXPECT_NE(lines.lines()[0].text.find("full"), std::string::npos) << lines.lines()[0].text;
  EXPECT_EQ(outside.scalar("PRAGMA quick_check"), "ok") << "a failed commit leaves the file as it was";

  backend.limit_size_pages(0);
  for (int frame = 0; frame <= kMaxCommitRetryGapFrames && settings->has_pending_writes(); ++frame)
    world.step(1.0f / 60);
  EXPECT_FALSE(settings->has_pending_writes());
  EXPECT_EQ(lines.lines().size(), 2u);
  const int copied = copier.copied();
  settings.reset();
  auto reopened = open_store();
  EXPECT_EQ(static_cast<int>(reopened->size()), copied) << "nothing is lost";
  EXPECT_EQ(reopened->get_int("Extra" + std::to_string(copied - 1), -1), 0);
}

TEST_F(SqliteSettingsTest, WhileTheDiskHasNoRoomTheBatchWaitsForRoomButClosingStillTries) {
  SqliteOpenResult opened = SqliteSettingsBackend::open(file, clock, log);
  ASSERT_TRUE(opened.backend) << opened.error;
  SqliteSettingsBackend& backend = *opened.backend;
  std::uint64_t free_bytes = std::uint64_t{1} << 30;
  backend.set_free_bytes_probe([&free_bytes] { return free_bytes; });
  auto settings = std::make_unique<Settings>(std::move(opened.backend), log);
  World world;
  settings->attach_to(world);
  auto& copier = world.create("Copier").add_component<DictionaryCopier>();
  world.step(1.0f / 60);
  OutsideReader outside(file);
  backend.limit_size_pages(std::stoi(outside.scalar("PRAGMA page_count")));
  free_bytes = 0;
  for (int frame = 0; frame < 30; ++frame) world.step(1.0f / 60);
  ASSERT_TRUE(settings->has_pending_writes());

  // The file could grow again, but the disk says it has no room: no try of the batch at all.
  backend.limit_size_pages(0);
  for (int frame = 0; frame < 2 * kMaxCommitRetryGapFrames; ++frame) world.step(1.0f / 60);
  EXPECT_TRUE(settings->has_pending_writes());
  EXPECT_FALSE(settings->commit()) << "a direct commit asks the disk too";

  free_bytes = std::uint64_t{1} << 30;  // room came back
  for (int frame = 0; frame <= kMaxCommitRetryGapFrames && settings->has_pending_writes(); ++frame)
    world.step(1.0f / 60);
  EXPECT_FALSE(settings->has_pending_writes());

  // At close there is no later chance: the batch is tried whatever the disk said.
  free_bytes = 0;
  backend.limit_size_pages(std::stoi(outside.scalar("PRAGMA page_count")));
  for (int frame = 0; frame < 30; ++frame) world.step(1.0f / 60);
  ASSERT_TRUE(settings->has_pending_writes());
  backend.limit_size_pages(0);
  const int copied = copier.copied();
  settings.reset();
  EXPECT_FALSE(lines.contains("lost at close"));
  EXPECT_EQ(static_cast<int>(open_store()->size()), copied);
}

// A level's progress each frame beside the dictionary copy's ten new keys.
class ProgressWriter : public Component {
 public:
  void update() override {
    Settings& settings = world().service<Settings>();
    settings.set_int("Gold", settings.get_int("Gold") + 1);
    settings.set_string("CurrentLevel", "3_" + std::to_string(++frames_ % 5 + 1));
  }

 private:
  int frames_ = 0;
};

// A store of about 1.9 MB, as a player far into the game has (the copied dictionary and more).
void make_big_store(const std::filesystem::path& file, const LocalClock& clock, Log& log) {
  SettingsOpenResult opened = Settings::open(file, clock, log);
  ASSERT_TRUE(opened.settings) << opened.error;
  for (int i = 0; i < 20000; ++i)
    opened.settings->set_string("Word" + std::to_string(i), std::string(50, 'w'));
  ASSERT_TRUE(opened.settings->commit());
}

TEST_F(SqliteSettingsTest, ANearlyFullDiskLosesNoChangeSinceTheLogStaysSmallAndIsCutWhenRoomRunsOut) {
  struct Case {
    const char* name;
    std::uint64_t free_bytes;  // beyond the store, when the game starts
  };
  const Case cases[] = {{"2 MB free", 2 << 20}, {"700 KB free", 700 << 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file.parent_path());
    make_big_store(file, clock, log);
    ASSERT_GT(std::filesystem::file_size(file), std::uintmax_t{1800} << 10);
    lines.clear();
    int copied = 0;
    {
      test::SmallDisk disk(std::filesystem::file_size(file) + c.free_bytes);
      SqliteOpenResult opened = SqliteSettingsBackend::open(file, clock, log);
      ASSERT_TRUE(opened.backend) << opened.error;
      opened.backend->set_free_bytes_probe([&disk] { return disk.free_bytes(); });
      auto settings = std::make_unique<Settings>(std::move(opened.backend), log);
      World world;
      settings->attach_to(world);
      auto& copier = world.create("Copier").add_component<DictionaryCopier>();
      world.create("Progress").add_component<ProgressWriter>();
      for (int frame = 0; frame < 600; ++frame) world.step(1.0f / 60);
      copied = copier.copied();
      EXPECT_FALSE(settings->is_disk_full());
      settings.reset();
    }
    EXPECT_EQ(lines.count(LogLevel::Error), 0) << lines.lines().front().text;
    auto reopened = open_store();
    EXPECT_EQ(reopened->get_int("Gold"), 600) << "nothing is lost";
    EXPECT_EQ(reopened->get_string("CurrentLevel"), "3_1");
    int missing = 0;
    for (int i = 0; i < copied; ++i) missing += reopened->has_key("Extra" + std::to_string(i)) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(static_cast<int>(reopened->size()), 20000 + copied + 2);
  }
}

TEST_F(SqliteSettingsTest, AFullDiskIsToldOnceAndItsChangesWaitInMemoryUntilThereIsRoom) {
  make_big_store(file, clock, log);
  lines.clear();
  int copied = 0;
  {
    test::SmallDisk disk(std::filesystem::file_size(file) + (64 << 10));
    SqliteOpenResult opened = SqliteSettingsBackend::open(file, clock, log);
    ASSERT_TRUE(opened.backend) << opened.error;
    opened.backend->set_free_bytes_probe([&disk] { return disk.free_bytes(); });
    auto settings = std::make_unique<Settings>(std::move(opened.backend), log);
    World world;
    settings->attach_to(world);
    auto& copier = world.create("Copier").add_component<DictionaryCopier>();
    world.create("Progress").add_component<ProgressWriter>();
    for (int frame = 0; frame < 300; ++frame) world.step(1.0f / 60);
    EXPECT_TRUE(settings->is_disk_full());
    EXPECT_TRUE(settings->has_pending_writes());
    ASSERT_EQ(lines.count(LogLevel::Error), 1);
    EXPECT_TRUE(lines.contains("the disk is full")) << lines.lines().front().text;

    disk.set_capacity(std::uint64_t{1} << 30);
    for (int frame = 0; frame <= kMaxCommitRetryGapFrames && settings->is_disk_full(); ++frame)
      world.step(1.0f / 60);
    EXPECT_FALSE(settings->is_disk_full());
    EXPECT_EQ(lines.count(LogLevel::Error), 1);
    copied = copier.copied();
    settings.reset();
  }
  EXPECT_FALSE(lines.contains("lost"));
  auto reopened = open_store();
  EXPECT_EQ(static_cast<int>(reopened->size()), 20000 + copied + 2);
}

TEST_F(SqliteSettingsTest, TheFileAndItsLogAreMode0600AndNewFoldersAre0700WhateverTheUmask) {
  const mode_t old_umask = ::umask(0);
  auto settings = open_store();
  ::umask(old_umask);
  settings->set_int("Gold", 1);
  settings->commit();
  EXPECT_EQ(test::mode_of(file), 0600u);
  EXPECT_EQ(test::mode_of(file.string() + "-wal"), 0600u);
  EXPECT_EQ(test::mode_of(file.parent_path()), 0700u);
}

TEST_F(SqliteSettingsTest, TheLogIsCopiedBackOnAThreadOfItsOwnAndCutBackWhileTheGameKeepsWriting) {
  SqliteOpenResult opened = SqliteSettingsBackend::open(file, clock, log);
  ASSERT_TRUE(opened.backend) << opened.error;
  const SqliteSettingsBackend& backend = *opened.backend;
  Settings settings(std::move(opened.backend), log);
  const std::string page_sized(4000, 'w');
  const auto wal = file.string() + "-wal";
  // 1,500 pages of log, well past the point where a checkpoint is asked for. The thread may copy
  // the log back and the next commit start it over while these frames are still being written (a
  // slow build gives it time to), so what is checked is that the log grew to a checkpoint's worth.
  std::uintmax_t peak_wal = 0;
  for (int frame = 0; frame < 150; ++frame) {
    for (int w = 0; w < 10; ++w) settings.set_string("Extra" + std::to_string(frame * 10 + w), page_sized);
    ASSERT_TRUE(settings.commit());
    peak_wal = std::max(peak_wal, std::filesystem::file_size(wal));
  }
  const std::uintmax_t checkpoint_worth = 256 * (4096 + 24);  // frames of a 4 KiB page and their headers
  ASSERT_GT(peak_wal, checkpoint_worth);
  const auto wal_limit = std::uintmax_t{1 << 20} + 65536;
  // Frames with a pause between them, as the game makes them, until the log starts over.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int frame = 0; std::filesystem::file_size(wal) > wal_limit && std::chrono::steady_clock::now() < deadline;
       ++frame) {
    settings.set_int("frame", frame);
    ASSERT_TRUE(settings.commit());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_LE(std::filesystem::file_size(wal), wal_limit);
  EXPECT_GE(backend.checkpoints_completed(), 1);
  EXPECT_TRUE(lines.lines().empty()) << lines.lines().front().text;
  OutsideReader outside(file);
  EXPECT_EQ(outside.scalar("PRAGMA quick_check"), "ok");
  EXPECT_EQ(outside.scalar("SELECT count(*) FROM settings WHERE key LIKE 'Extra%'"), "1500");
}

// The threads this process runs now.
std::size_t thread_count() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

TEST_F(SqliteSettingsTest, AStoreOpenedForAFewCommitsStartsNoThreadOfItsOwn) {
  const std::size_t before = thread_count();
  auto settings = open_store();
  for (int frame = 0; frame < 20; ++frame) {
    settings->set_int("frame", frame);
    ASSERT_TRUE(settings->commit());
    EXPECT_EQ(thread_count(), before);
  }
  settings.reset();
  EXPECT_EQ(open_store()->get_int("frame", -1), 19);
}

// --- damaged files ---------------------------------------------------------------------------

// A real settings file with enough rows to span many pages, then broken in one of several ways.
// How many of the file's 3,000 entries the fresh store keeps.
enum class Kept { None, Some, All };

struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path& file);
  const char* how_it_shows;  // in the log line: which check caught it
  Kept kept = Kept::None;
};

std::string garbage(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
  return bytes;
}

// Files of damage a fuzzer found, kept in tests/engine/settings/data/damage_read_as_NAME.db.
void copy_damage(std::string_view name, const std::filesystem::path& file) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr);
  const auto kept = std::filesystem::path(source_dir) / "tests" / "engine" / "settings" / "data" /
                    ("damage_read_as_" + std::string(name) + ".db");
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
  test::write_bytes(file, test::read_bytes(kept));
}

// Runs `sql` on the file as the `sqlite3` command would.
void outside_sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close_v2(db);
}

const Damage kDamages[] = {
    {"GarbageBytes", [](const std::filesystem::path& file) { test::write_bytes(file, garbage(8192)); },
     "not a database"},
    {"GarbageWithCompanions",
     [](const std::filesystem::path& file) {
       test::write_bytes(file, "not a database at all");
       test::write_bytes(file.string() + "-wal", garbage(100));
       test::write_bytes(file.string() + "-shm", garbage(100));
     },
     "not a database"},
    {"Truncated",
     [](const std::filesystem::path& file) {
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     "malformed", Kept::Some},
    {"ScribbledPages",
     [](const std::filesystem::path& file) {
       std::string bytes = test::read_bytes(file);
       for (std::size_t i = bytes.size() / 4; i < bytes.size() / 4 + 6000; ++i)
         bytes[i] = static_cast<char>(i * 31);
       test::write_bytes(file, bytes);
     },
     "integrity_check: ", Kept::Some},
    // The header's write format version (byte 18) past 2: SQLite opens the file read-only, so setting
    // WAL mode failed and the game could not start.
    {"UnknownWriteVersion",
     [](const std::filesystem::path& file) {
       std::string bytes = test::read_bytes(file);
       bytes[18] = '\x03';
       test::write_bytes(file, bytes);
     },
     "unknown file format version", Kept::All},
    // The header's schema format number (bytes 44..47) past any SQLite's: the game could not start.
    {"UnknownSchemaFormat",
     [](const std::filesystem::path& file) {
       std::string bytes = test::read_bytes(file);
       for (std::size_t i = 44; i < 48; ++i) bytes[i] = '\xff';
       test::write_bytes(file, bytes);
     },
     "unsupported file format"},
    // Damage that SQLite reports as "out of memory" or "string or blob too big" (records that claim
    // more than the file holds): the game could not start, though the machine had memory to spare.
    {"DamageReadAsOutOfMemory", [](const std::filesystem::path& file) { copy_damage("out_of_memory", file); },
     "out of memory"},
    {"DamageReadAsTooBig", [](const std::filesystem::path& file) { copy_damage("too_big", file); },
     "string or blob too big"},
    // One row's key changed under its index entry: the file's structure is sound, but a write
    // through the index would land on that row under another key, and be lost at the next start.
    {"RowKeyOutOfStepWithItsIndex",
     [](const std::filesystem::path& file) {
       std::string bytes = test::read_bytes(file);
       const std::size_t row = bytes.find("Extra1234string" + std::string(40, 'x'));
       ASSERT_NE(row, std::string::npos);
       bytes[row + 4] = 'b';
       test::write_bytes(file, bytes);
     },
     "missing from index", Kept::All},
    // A scribbled schema that integrity_check passes: the table's CHECK names another kind, so the
    // store would open and then lose every int the game wrote.
    {"SchemaRefusesAKindTheGameWrites",
     [](const std::filesystem::path& file) {
       outside_sql(file,
                   "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = replace(sql, '''int''', '''i.t''') "
                   "WHERE name = 'settings'");
     },
     "the settings table refuses the game's int values: CHECK constraint failed", Kept::All},
    // A scribbled column name that integrity_check passes: the game's reads find no such column, and
    // the game could not start at all.
    {"SchemaLacksAColumnTheGameReads",
     [](const std::filesystem::path& file) {
       outside_sql(file,
                   "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = replace(sql, ' value ', ' lvaue ') "
                   "WHERE name = 'settings'");
     },
     "reading: no such column: value"},
    // What an outside tool might leave: a view by the table's name, which takes no write at all.
    {"SettingsIsAView",
     [](const std::filesystem::path& file) {
       outside_sql(file,
                   "ALTER TABLE settings RENAME TO kept; CREATE VIEW settings AS SELECT key, kind, value FROM kept");
     },
     "preparing: cannot modify settings because it is a view", Kept::All},
};

class DamagedSettingsTest : public SqliteSettingsTest, public ::testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    auto settings = open_store();
    for (int i = 0; i < 3000; ++i) settings->set_string("Extra" + std::to_string(i), std::string(40, 'x'));
  }
};

TEST_P(DamagedSettingsTest, IsMovedAsideWithItsCompanionsAndAFreshStoreWorks) {
  GetParam().apply(file);
  const std::string damaged_bytes = test::read_bytes(file);
  const bool had_wal = std::filesystem::exists(file.string() + "-wal");
  const std::string wal_bytes = had_wal ? test::read_bytes(file.string() + "-wal") : "";

  SettingsOpenResult opened = Settings::open(file, clock, log);
  ASSERT_TRUE(opened.settings) << opened.error;
  const std::filesystem::path aside = file.string() + ".damaged-20240305-142233";
  EXPECT_EQ(opened.moved_aside_to, aside);
  EXPECT_EQ(test::read_bytes(aside), damaged_bytes);
  if (had_wal) {
    EXPECT_EQ(test::read_bytes(aside.string() + "-wal"), wal_bytes);
  }
  // Every entry that could still be read went over to the fresh store, checked as the loader
  // checks any: here each holds the text it was written with.
  const std::size_t kept = opened.settings->size();
  switch (GetParam().kept) {
    case Kept::None: EXPECT_EQ(kept, 0u); break;
    case Kept::Some:
      EXPECT_GT(kept, 0u);
      EXPECT_LT(kept, 3000u);
      break;
    case Kept::All: EXPECT_EQ(kept, 3000u); break;
  }
  const nlohmann::json salvaged = opened.settings->dump_json();
  for (const auto& [key, value] : salvaged.items()) EXPECT_EQ(value, std::string(40, 'x')) << key;
  if (kept > 0) {
    EXPECT_TRUE(lines.contains("keeping the " + std::to_string(kept) + " entries it could still read"))
        << lines.lines().front().text;
  }
  ASSERT_EQ(lines.count(LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains(file.string() + " is damaged"));
  EXPECT_TRUE(lines.contains(GetParam().how_it_shows)) << lines.lines().front().text;
  EXPECT_TRUE(lines.contains("moved it aside to " + aside.string()));

  opened.settings->set_int("Gold", 5);
  opened.settings.reset();
  EXPECT_EQ(test::mode_of(file), 0600u);
  auto settings = open_store();
  nlohmann::json expected = salvaged;
  expected["Gold"] = 5;
  EXPECT_EQ(settings->dump_json(), expected);
  OutsideReader outside(file);
  EXPECT_EQ(outside.scalar("PRAGMA quick_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad write of 4 KB over one page of a store of 6,000 keys, as a disk or a copy gets one page
// wrong: every row on the other pages is read into the fresh store, and the log line counts the
// rows kept and lost.
TEST_F(SqliteSettingsTest, OneDamagedPageLosesOnlyTheRowsOnItAndTheRestGoOverToTheFreshStore) {
  struct Case {
    const char* name;
    const char* page;  // the page's number, by SQL over SQLite's dbstat table
    bool loses_rows;
  };
  const Case cases[] = {
      {"a leaf of the table in the middle",
       "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 "
       "OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf')",
       true},
      {"a leaf of the key's index in the middle",
       "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_settings_1' AND pagetype = 'leaf' ORDER BY "
       "pageno LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = 'sqlite_autoindex_settings_1' "
       "AND "
       "pagetype = 'leaf')",
       false},
      {"a page of a long text",
       "SELECT pageno FROM dbstat WHERE pagetype = 'overflow' ORDER BY pageno LIMIT 1 OFFSET 3", true},
  };
  constexpr int kWords = 6000;
  const std::string story(30000, 's');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file.parent_path());
    {
      auto settings = open_store();
      settings->set_int("Gold", 1234);
      settings->set_string("CurrentLevel", "12_3");
      ASSERT_TRUE(settings->commit());
      for (int i = 0; i < kWords; ++i) {
        settings->set_int("Word" + std::to_string(i), i);
        if (i == kWords / 2) settings->set_string("Story", story);
        if (i % 1000 == 0) {
          ASSERT_TRUE(settings->commit());
        }
      }
    }
    int page = 0;
    {
      OutsideReader outside(file);
      page = std::stoi(outside.scalar(c.page));
    }
    ASSERT_GT(page, 2);
    std::string bytes = test::read_bytes(file);
    bytes.replace(static_cast<std::size_t>(page - 1) * 4096, 4096, garbage(4096));
    test::write_bytes(file, bytes);
    lines.clear();

    SettingsOpenResult opened = Settings::open(file, clock, log);
    ASSERT_TRUE(opened.settings) << opened.error;
    ASSERT_FALSE(opened.moved_aside_to.empty());
    EXPECT_EQ(test::read_bytes(opened.moved_aside_to), bytes) << "the damaged file stays beside, as it was";
    EXPECT_FALSE(std::filesystem::exists(opened.moved_aside_to.string() + "-wal"))
        << "reading it made no log";
    Settings& settings = *opened.settings;
    EXPECT_EQ(settings.get_int("Gold"), 1234);
    EXPECT_EQ(settings.get_string("CurrentLevel"), "12_3");
    const std::size_t kept = settings.size();
    ASSERT_EQ(lines.count(LogLevel::Error), 1);
    const std::string line = lines.lines().front().text;
    const std::size_t lost_at = line.rfind(" lost)");
    ASSERT_NE(lost_at, std::string::npos) << line;
    const std::size_t lost = std::stoul(line.substr(line.rfind('(', lost_at) + 1));
    EXPECT_NE(line.find("keeping the " + std::to_string(kept) + " entries"), std::string::npos) << line;
    EXPECT_EQ(kept + lost, static_cast<std::size_t>(kWords + 3)) << line;
    if (c.loses_rows) {
      EXPECT_GT(lost, 0u);
      EXPECT_LT(lost, 400u) << "no more than one page of rows";
    } else {
      EXPECT_EQ(lost, 0u);
    }
    int wrong = 0;
    for (int i = 0; i < kWords; ++i) {
      const std::string key = "Word" + std::to_string(i);
      if (settings.has_key(key) && settings.get_int(key, -1) != i) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    if (settings.has_key("Story")) {
      EXPECT_EQ(settings.get_string("Story"), story);
    }
    opened.settings.reset();

    SettingsOpenResult again = Settings::open(file, clock, log);
    ASSERT_TRUE(again.settings) << again.error;
    EXPECT_TRUE(again.moved_aside_to.empty());
    EXPECT_EQ(again.settings->get_int("Gold"), 1234);
    EXPECT_EQ(again.settings->size(), kept);
  }
}

const Damage& damage_named(std::string_view name) {
  for (const Damage& damage : kDamages) {
    if (damage.name == name) return damage;
  }
  ADD_FAILURE() << "no damage " << name;
  return kDamages[0];
}

// Damage the file system cannot see (the disk's own rot, a copy that kept every stamp): the file
// reads as left by the last clean close, so the open does not check it in full. The key's row is
// found out of step with its index when the game reads the key, or when it writes the key without
// reading it first; either way the file is moved aside and nothing the game has seen or written is
// lost.
TEST_F(SqliteSettingsTest, DamageFoundWhileTheGameRunsMovesTheFileAsideAndLosesNoWrite) {
  struct Case {
    const char* name;
    void (*meet_the_damage)(Settings& settings);
    int damaged_key_after;  // what "Extra1234" reads as after a reopen
  };
  const Case cases[] = {
      {"read first", [](Settings& settings) { EXPECT_FALSE(settings.has_key("Extra1234")); }, -1},
      {"written without a read",
       [](Settings& settings) {
         settings.set_int("Extra1234", 9);
         EXPECT_TRUE(settings.commit());
       },
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file.parent_path());
    lines.clear();
    {
      auto settings = open_store();
      for (int i = 0; i < 3000; ++i) settings->set_string("Extra" + std::to_string(i), std::string(40, 'x'));
      settings->set_int("Gold", 5);
    }
    damage_named("RowKeyOutOfStepWithItsIndex").apply(file);
    ASSERT_TRUE(write_clean_close_mark(file));
    const std::string damaged_bytes = test::read_bytes(file);

    auto settings = open_store();
    EXPECT_EQ(settings->get_int("Gold"), 5);
    settings->set_int("Gold", 6);
    EXPECT_EQ(lines.count(LogLevel::Error), 0);
    c.meet_the_damage(*settings);
    const std::filesystem::path aside = file.string() + ".damaged-20240305-142233";
    ASSERT_EQ(lines.count(LogLevel::Error), 1);
    EXPECT_TRUE(lines.contains(file.string() + " is damaged (the row of \"Extra1234\" is out of step with its index)"))
        << lines.lines().front().text;
    EXPECT_TRUE(lines.contains("moved it aside to " + aside.string()));
    EXPECT_EQ(test::read_bytes(aside), damaged_bytes);
    EXPECT_EQ(settings->get_int("Gold"), 6);
    EXPECT_EQ(settings->get_string("Extra2999"), std::string(40, 'x'));
    settings->set_int("Gold", 7);
    settings.reset();

    settings = open_store();
    EXPECT_EQ(settings->get_int("Gold"), 7);
    EXPECT_EQ(settings->get_int("Extra1234", -1), c.damaged_key_after);
    int missing = 0;
    for (int i = 0; i < 3000; ++i) {
      if (i != 1234 && settings->get_string("Extra" + std::to_string(i)) != std::string(40, 'x')) ++missing;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(lines.count(LogLevel::Error), 1);
    settings.reset();
    OutsideReader outside(file);
    EXPECT_EQ(outside.scalar("PRAGMA integrity_check"), "ok");
  }
}

// A file that an outside tool changed after the game closed it (here: a key stored as a blob,
// which the key's index does not find as text) is checked and read whole, as it always was.
TEST_F(SqliteSettingsTest, AFileChangedByAnOutsideToolAfterACleanCloseIsReadWholeAsBefore) {
  {
    auto settings = open_store();
    settings->set_int("Gold", 5);
  }
  ASSERT_TRUE(std::filesystem::exists(clean_close_mark_path(file)));
  outside_sql(file, "UPDATE settings SET key = CAST(key AS BLOB) WHERE key = 'Gold'");
  auto settings = open_store();
  EXPECT_FALSE(std::filesystem::exists(clean_close_mark_path(file))) << "used up by the start";
  EXPECT_EQ(settings->get_int("Gold"), 5);
  EXPECT_EQ(settings->dump_json(), nlohmann::json({{"Gold", 5}}));
  EXPECT_EQ(lines.count(LogLevel::Error), 0);
}

// SQLite finds a table by its name in any letter case, as the game's open does: a schema whose
// entry spells it "Settings" must read the same for `settings dump` as for the game.
TEST_F(SqliteSettingsTest, ATableNameInOtherLettersReadsTheSameForTheDumpAsForTheGame) {
  {
    auto settings = open_store();
    settings->set_int("Gold", 5);
  }
  outside_sql(file, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET name = 'Settings' WHERE name = 'settings'");
  SettingsMap dumped;
  EXPECT_EQ(SqliteSettingsBackend::read(file, dumped), "");
  EXPECT_EQ(dumped, (SettingsMap{{"Gold", SettingValue{5}}}));
  auto settings = open_store();
  EXPECT_EQ(settings->get_int("Gold"), 5);
}

TEST_F(SqliteSettingsTest, ASecondDamagedFileInTheSameSecondDoesNotOverwriteTheFirst) {
  open_store();
  test::write_bytes(file, garbage(4096));
  SettingsOpenResult first = Settings::open(file, clock, log);
  first.settings.reset();
  test::write_bytes(file, garbage(5000));
  SettingsOpenResult second = Settings::open(file, clock, log);
  ASSERT_TRUE(second.settings) << second.error;
  EXPECT_EQ(second.moved_aside_to, file.string() + ".damaged-20240305-142233-2");
  EXPECT_EQ(test::read_bytes(first.moved_aside_to).size(), 4096u);
  EXPECT_EQ(test::read_bytes(second.moved_aside_to).size(), 5000u);
}

// --- places that cannot be used --------------------------------------------------------------

TEST_F(SqliteSettingsTest, AnUnusablePlaceGivesAClearErrorInsteadOfAStore) {
  const std::filesystem::path blocker = folder.path() / "blocker";
  test::write_bytes(blocker, "a file where a folder should be");
  std::filesystem::create_directories(folder.path() / "a-folder");
  struct Case {
    std::filesystem::path path;
    const char* expected;
  };
  const Case cases[] = {
      {blocker / "wordwheel" / "settings.db", "cannot create the folder"},
      {folder.path() / "a-folder", "cannot write the settings file"},
      {{}, "no place for the settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SettingsOpenResult opened = Settings::open(c.path, clock, log);
    EXPECT_FALSE(opened.settings);
    EXPECT_NE(opened.error.find(c.expected), std::string::npos) << opened.error;
  }
  EXPECT_EQ(test::read_bytes(blocker), "a file where a folder should be");
}

TEST_F(SqliteSettingsTest, AReadOnlyFolderGivesAClearErrorInsteadOfAStore) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::filesystem::path locked = folder.path() / "locked";
  std::filesystem::create_directories(locked);
  ::chmod(locked.c_str(), 0500);
  SettingsOpenResult opened = Settings::open(locked / "settings.db", clock, log);
  EXPECT_FALSE(opened.settings);
  EXPECT_NE(opened.error.find("Permission denied"), std::string::npos) << opened.error;
}

TEST_F(SqliteSettingsTest, ReadingAStoreSeesWhatAnOpenStoreCommittedAndChangesNoFile) {
  std::unique_ptr<Settings> store = open_store();
  store->set_int("Gold", 120);
  store->set_string("CurrentLevel", "3_2");
  store->commit();  // in the log, or copied back already: a reader sees it either way
  SettingsMap values;
  EXPECT_EQ(SqliteSettingsBackend::read(file, values), "");
  EXPECT_EQ(values.at("Gold"), SettingValue{120});
  EXPECT_EQ(values.at("CurrentLevel"), SettingValue{std::string("3_2")});
  store.reset();  // a clean close leaves the file alone, without its -wal and -shm

  const std::string closed = test::read_bytes(file);
  SettingsMap again;
  EXPECT_EQ(SqliteSettingsBackend::read(file, again), "");
  EXPECT_EQ(again.size(), values.size());
  EXPECT_EQ(test::read_bytes(file), closed);
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

TEST_F(SqliteSettingsTest, ReadingADamagedOrMissingStoreSaysWhyAndLeavesItWhereItIs) {
  std::filesystem::create_directories(file.parent_path());
  { std::ofstream(file) << "a letter, not a settings store"; }
  SettingsMap values;
  EXPECT_NE(SqliteSettingsBackend::read(file, values).find("not a database"), std::string::npos);
  EXPECT_EQ(test::read_bytes(file), "a letter, not a settings store");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_NE(SqliteSettingsBackend::read(folder.path() / "none.db", values), "");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.db"));
}

}  // namespace
}  // namespace engine
