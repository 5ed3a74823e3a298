/*
 * Pins down how Settings layers unsaved writes over a backend, using an in-memory backend whose
 * commits, tries and lookups can be counted. The fixture keeps that backend and lends it out
 * through a forwarding wrapper, so a test can destroy or reopen the Settings and still inspect
 * what was stored. Changes reach the backend by a direct commit, by closing, or by stepping a
 * World the Settings is attached to; the tests then compare the stored map and the log lines. The
 * float conversion is tested on its own at the end.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/settings/memory_settings_backend.h"

namespace engine {
namespace {

// Hands a Settings the fixture's backend without giving it away, so the test can look at what
// was stored after the Settings is gone, and open a second Settings on the same "file".
class BorrowedBackend final : public SettingsBackend {
 public:
  // Keeps a reference and owns nothing, so the owner must outlive the Settings that holds this
  // wrapper.
  explicit BorrowedBackend(SettingsBackend& owner) : owner_(owner) {}
  std::optional<SettingsMap> take_everything() override { return owner_.take_everything(); }
  SettingsLookup find(std::string_view key) override { return owner_.find(key); }
  std::size_t count() override { return owner_.count(); }
  void for_each(const std::function<void(const std::string&, const SettingValue&)>& visit) override {
    owner_.for_each(visit);
  }
  bool take_replaced() override { return owner_.take_replaced(); }
  void end_reads() override { owner_.end_reads(); }
  SettingsStatus commit(bool wipe_first, const SettingsChanges& changes) override {
    return owner_.commit(wipe_first, changes);
  }

 private:
  SettingsBackend& owner_;
};

class SettingsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Settings> open() { return std::make_unique<Settings>(std::make_unique<BorrowedBackend>(stored), log); }
  // Starts a test from given stored entries, with nothing read or pending.
  void reopen_with(SettingsMap entries) {
    // Closing commits what is pending, so the old Settings must go before the entries are
    // replaced; otherwise its last writes would land among the new ones.
    settings.reset();
    // Assigns into the same object, so references to it stay valid.
    stored = MemorySettingsBackend(std::move(entries));
    settings = open();
  }

  // Declaration order matters: the Settings is built from the log and the backend, and its closing
  // commit still uses both. Being declared last, it is created after them and destroyed before
  // them.
  Log log;
  CaptureSink& lines = log.add_sink<CaptureSink>();
  MemorySettingsBackend stored;
  std::unique_ptr<Settings> settings = open();
};

TEST_F(SettingsTest, AReadOfAnotherKindGivesTheDefaultButTheKeyStillExists) {
  settings->set_int("i", 7);
  settings->set_float("f", 2.0f);
  settings->set_string("s", "3");
  struct Case {
    const char* key;
    int as_int;
    float as_float;
    std::string as_string;
  };
  // Nothing is converted between kinds: the int 7 does not read as 7.0f, and the string "3" does
  // not parse as 3. The defaults differ from the stored values, so a fallback cannot pass for a
  // hit.
  const Case cases[] = {
      {"i", 7, -1.0f, "none"},
      {"f", -1, 2.0f, "none"},
      {"s", -1, -1.0f, "3"},
      {"absent", -1, -1.0f, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings->get_int(c.key, -1), c.as_int);
    EXPECT_EQ(settings->get_float(c.key, -1.0f), c.as_float);
    EXPECT_EQ(settings->get_string(c.key, "none"), c.as_string);
    EXPECT_EQ(settings->has_key(c.key), std::string(c.key) != "absent");
  }
}

TEST_F(SettingsTest, ASetOfAnotherKindReplacesTheKindToo) {
  settings->set_int("Gold", 5);
  settings->set_string("Gold", "five");
  EXPECT_EQ(settings->get_int("Gold", -1), -1);
  EXPECT_EQ(settings->get_string("Gold"), "five");
  settings->commit();
  // The stored entry must have changed kind as well, or the old int would come back at the next
  // start.
  EXPECT_EQ(stored.committed().at("Gold"), SettingValue{std::string("five")});
}

TEST_F(SettingsTest, WritesAreReadAtOnceButReachTheBackendOnlyAtCommit) {
  settings->set_int("Gold", 10);
  settings->set_string("ThemeName", "Ocean");
  EXPECT_EQ(settings->get_int("Gold"), 10);
  EXPECT_TRUE(settings->has_pending_writes());
  EXPECT_TRUE(stored.committed().empty());

  EXPECT_TRUE(settings->commit());
  EXPECT_FALSE(settings->has_pending_writes());
  EXPECT_EQ(stored.commit_count(), 1);
  EXPECT_EQ(stored.committed(), (SettingsMap{{"Gold", 10}, {"ThemeName", std::string("Ocean")}}));
}

// Four histories are folded into one commit. New is written twice and keeps 2; Old is stored and
// then deleted; Gone is written and deleted before it was ever stored; Kept is deleted and then
// written, so the write wins and the int 2 becomes the float 4.5.
TEST_F(SettingsTest, OneCommitStoresOnlyTheLastStateOfEachKey) {
  reopen_with({{"Old", 1}, {"Kept", 2}});
  settings->set_int("New", 1);
  settings->set_int("New", 2);
  settings->delete_key("Old");
  settings->set_int("Gone", 3);
  settings->delete_key("Gone");
  settings->delete_key("Kept");
  settings->set_float("Kept", 4.5f);
  settings->commit();
  EXPECT_EQ(stored.commit_count(), 1);
  EXPECT_EQ(stored.committed(), (SettingsMap{{"New", 2}, {"Kept", 4.5f}}));
}

TEST_F(SettingsTest, DeleteAllForgetsStoredKeysAndKeepsLaterWrites) {
  reopen_with({{"Gold", 100}, {"ThemeID", 2}});
  // This key exists only as a pending write, so wiping the stored keys alone would let it
  // reappear.
  settings->set_int("Unsaved", 1);
  settings->delete_all();
  EXPECT_FALSE(settings->has_key("Gold"));
  EXPECT_FALSE(settings->has_key("Unsaved"));
  // The backend still holds two keys here; the size already reflects the wipe that is waiting for
  // the commit.
  EXPECT_EQ(settings->size(), 0u);
  settings->set_int("Fresh", 1);
  settings->commit();
  // The order inside the commit counts: wiping after storing the changes would lose Fresh as well.
  EXPECT_EQ(stored.committed(), (SettingsMap{{"Fresh", 1}}));
}

TEST_F(SettingsTest, DeletingAnAbsentKeyOrWritingTheSameValueCommitsNothing) {
  reopen_with({{"Gold", 100}});
  settings->delete_key("Absent");
  settings->set_int("Gold", 100);
  EXPECT_FALSE(settings->has_pending_writes());
  settings->commit();
  // A commit with nothing to store does not get as far as the backend, so an idle frame costs no
  // transaction.
  EXPECT_EQ(stored.commit_count(), 0);
}

TEST_F(SettingsTest, EachKeyIsAskedOfTheStoreOnceWhetherItIsStoredOrNot) {
  reopen_with({{"Gold", 100}, {"ThemeID", 2}});
  EXPECT_EQ(stored.lookup_count(), 0) << "opening reads nothing";
  // Six reads lead to two lookups, one per key. The answer "not stored" is remembered like a
  // value; without that, an absent key would be looked up again on each frame.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(settings->get_int("Gold"), 100);
    EXPECT_FALSE(settings->has_key("NeverWritten"));
  }
  EXPECT_EQ(stored.lookup_count(), 2);
  settings->set_int("NeverWritten", 1);
  settings->commit();
  EXPECT_EQ(settings->get_int("NeverWritten"), 1);
  EXPECT_EQ(stored.lookup_count(), 2) << "a committed write is remembered as stored";
}

TEST_F(SettingsTest, AWriteOfAKeyNotReadYetAsksTheStoreNothingAndIsKnownOnceCommitted) {
  reopen_with({{"Gold", 100}});
  settings->set_int("Gold", 120);
  settings->set_int("New", 1);
  EXPECT_EQ(settings->get_int("Gold"), 120);
  EXPECT_TRUE(settings->commit());
  EXPECT_EQ(stored.lookup_count(), 0);
  EXPECT_EQ(stored.committed(), (SettingsMap{{"Gold", 120}, {"New", 1}}));
  // The committed 120 is now known to be the stored value, so writing it again is recognised as no
  // change without a lookup.
  settings->set_int("Gold", 120);
  EXPECT_FALSE(settings->has_pending_writes());
  EXPECT_EQ(stored.lookup_count(), 0);
}

TEST_F(SettingsTest, SizeAndDumpSeeEveryStoredKeyEvenOnesNeverRead) {
  reopen_with({{"Gold", 100}, {"Old", 1}, {"Name", std::string("Ann")}});
  settings->set_int("New", 1);
  settings->delete_key("Old");
  settings->set_int("Gold", 120);
  const nlohmann::json expected = {{"Gold", 120}, {"Name", "Ann"}, {"New", 1}};
  // Three stored keys, plus New, minus Old, make three. Gold is both stored and pending and must
  // be counted once.
  EXPECT_EQ(settings->size(), 3u);
  EXPECT_EQ(settings->dump_json(), expected);
  settings->commit();
  // After the commit the same answer has to come from the stored entries rather than from pending
  // changes laid over them.
  EXPECT_EQ(settings->size(), 3u);
  EXPECT_EQ(settings->dump_json(), expected);
  settings->delete_all();
  settings->set_int("Fresh", 1);
  EXPECT_EQ(settings->size(), 1u);
  EXPECT_EQ(settings->dump_json(), nlohmann::json({{"Fresh", 1}}));
}

TEST_F(SettingsTest, ARunThatTouchesMoreKeysThanMemoryKeepsStillReadsAndStoresEachRight) {
  constexpr int kKeys = 40'000;  // the copied dictionary's size: more than the store keeps in memory
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "Extra" + std::to_string(i);
    // Asking first is how a copy skips words it already has; it also makes the store deal with a
    // long run of absent keys.
    if (!settings->has_key(key)) settings->set_int(key, 0);
    // Commits after i = 9, 19 and so on up to 39999, so the last group of ten is stored too and
    // nothing is left pending.
    if (i % 10 == 9) settings->commit();
  }
  settings->set_int("Extra7", 1);
  settings->commit();
  int wrong = 0;
  // The default of -1 matches neither expected value, so a lost key counts as wrong instead of
  // passing as 0.
  for (int i = 0; i < kKeys; ++i) wrong += settings->get_int("Extra" + std::to_string(i), -1) != (i == 7 ? 1 : 0);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(stored.committed().size(), static_cast<std::size_t>(kKeys));
  EXPECT_EQ(stored.committed().at("Extra7"), SettingValue{1});
}

// Changes pile up over three failed commits, and the one that succeeds has to store their combined
// result.
TEST_F(SettingsTest, AFailedCommitKeepsTheChangesLogsOnceAndSucceedsLater) {
  stored.set_failing(true, "disk full");
  settings->set_int("frame", 1);
  EXPECT_FALSE(settings->commit());
  settings->set_int("frame", 2);
  settings->set_int("k2", 2);
  EXPECT_FALSE(settings->commit());
  // Drops the pending k2 as well, so k2 must not turn up in the store after the recovery.
  settings->delete_all();
  settings->set_int("frame", 3);
  EXPECT_FALSE(settings->commit());
  EXPECT_EQ(lines.count(LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains("disk full"));
  EXPECT_EQ(settings->get_int("frame"), 3);  // the running game still reads what it wrote

  stored.set_failing(false);
  EXPECT_TRUE(settings->commit());
  EXPECT_EQ(stored.committed(), (SettingsMap{{"frame", 3}}));
  EXPECT_EQ(lines.count(LogLevel::Error), 1);

  // A new failure after a recovery is news again.
  stored.set_failing(true);
  settings->set_int("frame", 4);
  EXPECT_FALSE(settings->commit());
  EXPECT_EQ(lines.count(LogLevel::Error), 2);
}

TEST_F(SettingsTest, ClosingCommitsWhatIsPending) {
  settings->set_int("AtQuit", 1);
  settings.reset();
  EXPECT_EQ(stored.committed(), (SettingsMap{{"AtQuit", 1}}));
  // A second Settings on the same backend plays the part of the next start.
  EXPECT_EQ(open()->get_int("AtQuit"), 1);
}

TEST_F(SettingsTest, ClosingWhenTheBackendFailsSaysHowManyChangesWereLost) {
  stored.set_failing(true, "read-only file system");
  settings->set_int("a", 1);
  settings->set_int("b", 2);
  // The closing commit is the last try. A destructor cannot return the failure, so the log line is
  // where it shows.
  settings.reset();
  EXPECT_TRUE(stored.committed().empty());
  EXPECT_TRUE(lines.contains("2 changes were lost at close (read-only file system)"));
}

// SQLite stores a NaN as NULL, which a NOT NULL value column rejects, so one NaN let through could
// fail a whole commit.
TEST_F(SettingsTest, ANanIsRefusedWithAWarningAndTheStoredValueStays) {
  settings->set_float("Volume", 0.5f);
  settings->commit();
  settings->set_float("Volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(settings->get_float("Volume"), 0.5f);
  EXPECT_FALSE(settings->has_pending_writes());
  EXPECT_EQ(lines.count(LogLevel::Warning), 1);
}

TEST_F(SettingsTest, DumpGivesEveryKeyWithItsValueAsJson) {
  settings->set_int("Gold", 250);
  settings->set_float("Volume", 0.1f);
  settings->set_string("Name", "Ann \"A\"");
  // Volume must come out as 0.1. The float widened directly to a double is 0.10000000149..., which
  // would not compare equal to the parsed number.
  EXPECT_EQ(settings->dump_json(), nlohmann::json::parse(R"({"Gold": 250, "Volume": 0.1, "Name": "Ann \"A\""})"));
  // An empty store dumps as {} and not as null, which is what a default-constructed json value
  // would be.
  EXPECT_EQ(Settings(std::make_unique<MemorySettingsBackend>(), log).dump_json(), nlohmann::json::object());
}

// Writes its frame number every frame, the way game code reaches the store.
class FrameWriter : public Component {
 protected:
  void update() override {
    // Finds the service on the world, so the Settings must be attached before the first step.
    Settings& settings = world().service<Settings>();
    // The key is absent on the first frame and reads as 0, so the stored number equals the count
    // of frames run.
    settings.set_int("frame", settings.get_int("frame") + 1);
  }
};

TEST_F(SettingsTest, AttachedToAWorldItIsTheServiceAndCommitsAfterEveryFrame) {
  World world;
  settings->attach_to(world);
  EXPECT_EQ(&world.service<Settings>(), settings.get());
  world.create("Writer").add_component<FrameWriter>();
  for (int frame = 1; frame <= 3; ++frame) {
    world.step(1.0f / 60);
    // The commit comes after the components' updates: the value written in this step is already
    // stored when the step returns.
    EXPECT_EQ(stored.commit_count(), frame);
    EXPECT_EQ(stored.committed().at("frame"), SettingValue{frame});
    EXPECT_FALSE(settings->has_pending_writes());
  }
}

// Ten new keys a frame, as the copy of the extra-word dictionary writes them.
class DictionaryCopier : public Component {
 public:
  void update() override {
    Settings& settings = world().service<Settings>();
    for (int i = 0; i < 10; ++i) settings.set_int("Extra" + std::to_string(next_++), 0);
  }
  // Numbering starts at 0, so the next number is also how many keys were written.
  int copied() const { return next_; }

 private:
  int next_ = 0;
};

TEST_F(SettingsTest, AFullDiskIsTriedLessAndLessOftenLoggedOnceAndLosesNothingOnceRoomComesBack) {
  World world;
  settings->attach_to(world);
  auto& copier = world.create("Copier").add_component<DictionaryCopier>();
  stored.set_failing(true, "database or disk is full");
  constexpr int kFullFrames = 600;  // ten seconds of play on a full disk
  for (int frame = 0; frame < kFullFrames; ++frame) world.step(1.0f / 60);
  // Every try offers the whole pending set; one a frame made the frames ever slower.
  EXPECT_LE(stored.attempt_count(), 12);
  EXPECT_GE(stored.attempt_count(), 8) << "it keeps trying";
  // Counts lines of any level, so a warning or notice per failed try would fail here too.
  EXPECT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.count(LogLevel::Error), 1);

  stored.set_failing(false);
  const int attempts_while_full = stored.attempt_count();
  int frames_to_recover = 0;
  // The bound lets one frame more than the ceiling run, so a back-off that never tries again ends
  // the loop and fails the check below instead of hanging.
  while (stored.commit_count() == 0 && frames_to_recover <= kMaxCommitRetryGapFrames) {
    world.step(1.0f / 60);
    ++frames_to_recover;
  }
  EXPECT_LE(frames_to_recover, kMaxCommitRetryGapFrames) << "the back-off has a ceiling";
  // The first try with room is the one that succeeds, and it carries the whole backlog: recovering
  // after n frames stores 6000 + 10n keys.
  EXPECT_EQ(stored.attempt_count(), attempts_while_full + 1);
  EXPECT_EQ(static_cast<int>(stored.committed().size()), copier.copied()) << "nothing is lost";
  ASSERT_EQ(lines.lines().size(), 2u);
  EXPECT_EQ(lines.lines()[1].level, LogLevel::Log);
  EXPECT_NE(lines.lines()[1].text.find("saved " + std::to_string(copier.copied()) + " changes again"),
            std::string::npos)
      << lines.lines()[1].text;

  // Back to one commit a frame, and a new failure starts the back-off from the beginning.
  const int commits = stored.commit_count();
  for (int frame = 0; frame < 5; ++frame) world.step(1.0f / 60);
  EXPECT_EQ(stored.commit_count(), commits + 5);
  stored.set_failing(true);
  const int attempts = stored.attempt_count();
  for (int frame = 0; frame < 4; ++frame) world.step(1.0f / 60);
  // Four frames give tries on frames 1 and 3. A gap carried over from the long failure would allow
  // just the first.
  EXPECT_EQ(stored.attempt_count(), attempts + 2) << "the first frame, then after a gap of one frame";
}

TEST_F(SettingsTest, ADirectCommitTriesAtOnceWhateverTheBackOff) {
  World world;
  settings->attach_to(world);
  stored.set_failing(true);
  settings->set_int("a", 1);
  // Long enough for several failed tries, so a retry gap is in force when the direct commit comes.
  for (int frame = 0; frame < 40; ++frame) world.step(1.0f / 60);
  stored.set_failing(false);
  EXPECT_TRUE(settings->commit());
  EXPECT_EQ(stored.committed(), (SettingsMap{{"a", 1}}));
}

// Widening 0.1f directly gives a double with a long tail of digits; the conversion picks the short
// decimal, provided that casting it back gives the same float.
TEST(FloatToDecimalDoubleTest, GivesTheShortDecimalAndAlwaysReadsBackAsTheSameFloat) {
  EXPECT_EQ(float_to_decimal_double(0.1f), 0.1);
  EXPECT_EQ(float_to_decimal_double(-2.5f), -2.5);
  // Covers the ends of the range, where a short decimal could round to zero or to infinity. NaN
  // cannot be in this list because it never equals itself.
  const float awkward[] = {std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(), 16777217.0f, 1.0f / 3, 3.4028e38f,
                           std::numeric_limits<float>::infinity()};
  for (float value : awkward) EXPECT_EQ(static_cast<float>(float_to_decimal_double(value)), value) << value;
  // Every bit pattern of one binade, where rounding twice could slip to the neighbour.
  for (std::uint32_t bits = 0x3f800000; bits < 0x3f800000 + (1u << 16); ++bits) {
    float value;
    // Copies the bits instead of converting the number: 0x3f800000 becomes 1.0f, where a cast
    // would give 1065353216.0f.
    std::memcpy(&value, &bits, sizeof value);
    ASSERT_EQ(static_cast<float>(float_to_decimal_double(value)), value) << bits;
  }
}

}  // namespace
}  // namespace engine
