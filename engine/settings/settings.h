#pragma once
// Stored settings: the game's typed key-value store (what an engine calls its preferences).
//
// Reads ask the store only for a key not seen yet (one lookup in the file's index, a few
// microseconds) and remember the answer, present or absent, for up to kMaxCachedKeys keys; so
// an open after a clean close costs the same whatever the store holds (see
// sqlite_settings_backend.h for the opens that check the whole file). Writes change memory at once, ask
// the store nothing, and wait in a buffer until commit(), which stores them in one transaction;
// the app commits once a frame (the world's Commit stage, see attach_to) and the destructor
// commits whatever is left at quit. A write of the value a key already holds is dropped once the
// key is known (read or committed before).
//
//   #include "engine/settings/settings_files.h"        // default_settings_path()
//   SettingsOpenResult opened = Settings::open(default_settings_path("wordwheel"), clock, log);
//   if (!opened.settings) { log.error(opened.error); return 1; }   // unwritable place: exit code
//   Settings& settings = *opened.settings;
//   settings.attach_to(world);                        // commits after every frame; world.service<Settings>()
//   settings.set_int("Gold", settings.get_int("Gold", 0) + 10);
//
//   Settings in_memory(std::make_unique<MemorySettingsBackend>(), log);   // tests: no file at all
//
// Typing: every key holds one kind (int, float or string). A get of another kind returns the
// default, as if the key were absent; has_key() is true for any kind. A set of another kind
// replaces the value and its kind.
//
// Failure: a commit that fails (disk full, file locked) keeps every change, logs one error (naming
// a full disk as such; is_disk_full() says so while it lasts) and retries; memory stays the truth for the
// running game, and nothing is lost once the store takes writes again. The frame loop's commit backs off
// while the store keeps failing: after the n-th failure in a row it waits 2^(n-1) frames (at most
// kMaxCommitRetryGapFrames, about 4 s) before the next try, so a full disk does not cost a try of the whole
// pending set every frame. A direct commit() always tries at once. The recovery is logged once too. At close
// the last commit waits a bounded time for another writer's lock (see SettingsBackend::commit_at_close). A
// NaN float is refused with a warning (the stored value, if any, stays).
//
// One owner: Settings::open takes the store's lock (store_lock.h) unless asked for Reader access,
// so a second game on the same file gets no Settings and `in_use` set.
//
// Lifetime: the Log (and the clock given to open) must outlive the Settings, and the Settings must
// outlive the World it is attached to (the Commit hook and the service point at it). Not
// thread-safe: one thread, the game's.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings_backend.h"
#include "engine/settings/store_lock.h"

namespace engine {

class Settings;
class World;

struct SettingsOpenResult {
  std::unique_ptr<Settings> settings;     // null when the file cannot be used
  std::string error;                      // one line saying why, when settings is null
  std::filesystem::path moved_aside_to;   // where a damaged file was moved; empty if none
  bool in_use = false;                    // another live process owns the file (settings is null)
};

// How many keys a Settings that reads on demand keeps in memory (about 2 MB): past it, a commit
// empties the cache, so a walk over the whole dictionary does not stay resident.
inline constexpr std::size_t kMaxCachedKeys = 16384;

// The longest wait of the frame loop's commit between two tries while the store keeps failing.
inline constexpr int kMaxCommitRetryGapFrames = 256;

class Settings {
 public:
  // The settings file at `path` (see sqlite_settings_backend.h for what open does with it).
  // `clock` names a damaged file moved aside; `clock` and `log` must outlive the Settings.
  // Reader access takes no lock: for a tool that only reads while a game may be running.
  static SettingsOpenResult open(const std::filesystem::path& path, const LocalClock& clock, Log& log,
                                 SettingsAccess access = SettingsAccess::Owner);

  // Takes what the backend read at open, if anything; reads the rest on demand.
  // For tests: Settings s(std::make_unique<MemorySettingsBackend>(), log);
  Settings(std::unique_ptr<SettingsBackend> backend, Log& log);
  // Commits what is pending; a failure here is logged with the number of changes lost.
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // --- reads: the default when the key is absent or holds another kind ----------------------
  int get_int(std::string_view key, int default_value = 0) const;
  float get_float(std::string_view key, float default_value = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view default_value = {}) const;
  bool has_key(std::string_view key) const;
  // How many keys there are, pending writes included. Counts the whole store: for tools and tests.
  std::size_t size() const;

  // --- writes: seen by reads at once, stored at the next commit -------------------------------
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  void delete_all();

  // Stores every pending write in one transaction. True when nothing is left pending.
  bool commit();
  // True from a commit that failed for want of room on the disk until one succeeds: the changes
  // wait in memory meanwhile, and the game may tell the player (the log says so once too).
  bool is_disk_full() const { return disk_full_; }
  // True when a commit would store something. A write of a key not read yet is checked against
  // the store here (or by the commit itself), not when it is made.
  bool has_pending_writes() const;

  // Joins the frame loop: a commit in every Commit stage (backing off while the store fails), and
  // world.service<Settings>() is this.
  void attach_to(World& world);

  // Every key with its value (reads the whole store): ints and floats as numbers, strings as strings. Strings are stored
  // as the game wrote them, so print with `dump(2, ' ', false, nlohmann::json::error_handler_t::replace)`:
  // plain dump() throws on a string that is not UTF-8.
  nlohmann::json dump_json() const;

 private:
  void set_value(std::string_view key, SettingValue value);
  // The frame loop's commit: skipped while a back-off after failures runs.
  void commit_from_frame();
  // Drops the pending writes of keys not read before that only repeat what is stored.
  void confirm_writes() const;
  // What the game sees for `key`: a pending write, else what is stored. Null: absent.
  const SettingValue* current(std::string_view key) const;
  // What is stored for `key`, from the cache or the backend. Null: absent.
  const SettingValue* stored(std::string_view key) const;
  // After the backend replaced a damaged store: what the game was shown is written again.
  void requeue_if_replaced() const;
  // Keeps the cache from growing with every key a long run touches.
  void trim_cache();

  std::unique_ptr<SettingsBackend> backend_;
  Log& log_;
  // What is stored, for the keys read or committed so far: a value, or nullopt for "absent".
  mutable SettingsChanges cache_;
  // The cache holds every stored key (the backend read them all at open): a miss means absent.
  bool cache_is_complete_ = false;
  // Writes not stored yet. Mutable because a read can find the store replaced (see
  // requeue_if_replaced), and what the game has seen must then be stored again.
  mutable SettingsChanges pending_;
  // Pending writes of keys whose stored value was not known when they were made: a write must not
  // cost a read of the file, and the commit's own write finds the row anyway.
  mutable SettingsKeys unconfirmed_;
  bool wipe_pending_ = false;
  bool commit_failing_ = false;  // so a failure that lasts many frames is logged once
  bool disk_full_ = false;       // the failing commits find no room on the disk
  int failures_in_a_row_ = 0;
  int frames_until_retry_ = 0;
};

}  // namespace engine
