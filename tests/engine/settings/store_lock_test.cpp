// One game owns a settings file at a time: a second start is refused with the owner's process, a
// reader still gets in, and an owner that dies however it dies leaves no lock behind.
#include "engine/settings/store_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings/settings.h"
#include "tests/engine/settings/settings_test_support.h"

namespace engine {
namespace {

// Members are built in declaration order, so folder must stay above file, which is made from its
// path.
class StoreLockTest : public ::testing::Test {
 protected:
  // A result holds the store for as long as its settings live. Tests give it up with
  // settings.reset() or by letting the result leave scope.
  SettingsOpenResult open(SettingsAccess access = SettingsAccess::Owner) {
    return Settings::open(file, clock, log, access);
  }

  test::ScratchFolder folder;
  std::filesystem::path file = folder.path() / "wordwheel" / "settings.db";
  SteppedLocalClock clock{DateTime::from_fields(2024, 3, 5, 14, 22, 33)};
  Log log;
};

TEST_F(StoreLockTest, ASecondOwnerIsRefusedAndNamesTheFirstWhileAReaderStillReads) {
  SettingsOpenResult first = open();
  ASSERT_TRUE(first.settings) << first.error;
  first.settings->set_int("Gold", 120);
  ASSERT_TRUE(first.settings->commit());

  // Both opens run in one process, so the lock has to conflict within a process as well as between
  // two. That is also why the refusal names the test's own process id.
  SettingsOpenResult second = open();
  EXPECT_FALSE(second.settings);
  EXPECT_TRUE(second.in_use);
  EXPECT_EQ(second.error, "Settings: " + file.string() + " is in use by another Wordwheel (process " +
                              std::to_string(::getpid()) +
                              "); quit that one first, or pass another --settings PATH");

  // A reader is let in while the first owner still holds the store, and it sees the committed 120.
  SettingsOpenResult reader = open(SettingsAccess::Reader);
  ASSERT_TRUE(reader.settings) << reader.error;
  EXPECT_EQ(reader.settings->get_int("Gold"), 120);
  reader.settings.reset();

  // The refused start changed nothing: the owner goes on writing to the same file.
  first.settings->set_int("Gold", 130);
  ASSERT_TRUE(first.settings->commit());
  EXPECT_EQ(test::mode_of(StoreLock::lock_path_for(file)), 0600u);
  // Dropping the settings gives up ownership, so the next open of the same path succeeds and finds
  // 130.
  first.settings.reset();

  SettingsOpenResult after = open();
  ASSERT_TRUE(after.settings) << after.error;
  EXPECT_FALSE(after.in_use);
  EXPECT_EQ(after.settings->get_int("Gold"), 130);
}

TEST_F(StoreLockTest, ASecondPathToAStoreInUseIsRefusedWhetherASymlinkOrAHardLink) {
  struct Case {
    const char* name;
    std::filesystem::path second_path;
    // A plain function pointer is enough because the lambdas below capture nothing and get both
    // paths as arguments.
    void (*make)(const std::filesystem::path& store, const std::filesystem::path& second);
  };
  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  const Case cases[] = {
      {"a symlink to the file", elsewhere / "settings.db",
       [](const std::filesystem::path& store, const std::filesystem::path& second) {
         std::filesystem::create_symlink(store, second);
       }},
      {"a symlink to its folder", elsewhere / "folder" / "settings.db",
       [](const std::filesystem::path& store, const std::filesystem::path& second) {
         // The link stands at the folder, so the last part of the second path is an ordinary file
         // name and only resolving the whole path shows it is the same file.
         std::filesystem::create_directory_symlink(store.parent_path(), second.parent_path());
       }},
      {"a hard link", elsewhere / "settings.db",
       [](const std::filesystem::path& store, const std::filesystem::path& second) {
         // A hard link has no target to resolve: both names are equal entries for one file, so
         // comparing paths can't tell that they meet.
         std::filesystem::create_hard_link(store, second);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases use the same second path, and making a link fails where one already exists, so
    // each case starts from nothing. The results of the previous case were destroyed at the end of
    // its loop body, so no store is open here.
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::remove_all(elsewhere);
    SettingsOpenResult first = open();
    ASSERT_TRUE(first.settings) << first.error;
    first.settings->set_int("Gold", 120);
    ASSERT_TRUE(first.settings->commit());
    std::filesystem::create_directories(elsewhere);
    // The second name is made only after the first owner has taken its lock, so the lock can't
    // have been taken with that name in view.
    c.make(file, c.second_path);

    SettingsOpenResult second = Settings::open(c.second_path, clock, log);
    EXPECT_FALSE(second.settings);
    EXPECT_TRUE(second.in_use) << second.error;
    EXPECT_NE(second.error.find("is in use by another Wordwheel"), std::string::npos) << second.error;

    // The first owner's writes still land, and once it is gone the second path opens what it stored.
    first.settings->set_int("Gold", 130);
    ASSERT_TRUE(first.settings->commit());
    first.settings.reset();
    SettingsOpenResult after = Settings::open(c.second_path, clock, log);
    ASSERT_TRUE(after.settings) << after.error;
    // For the hard link this also needs the commit to write into the existing file. If it renamed
    // a new file into place, the second name would still show 120.
    EXPECT_EQ(after.settings->get_int("Gold"), 130);
  }
}

TEST_F(StoreLockTest, AFreshFileInADamagedOnesPlaceIsLockedToo) {
  {
    // The inner scope closes the store again, leaving a file on disk and no owner.
    SettingsOpenResult made = open();
    ASSERT_TRUE(made.settings) << made.error;
  }
  test::write_bytes(file, "a letter, not a settings store");
  SettingsOpenResult first = open();
  ASSERT_TRUE(first.settings) << first.error;
  // A path here means the damaged file was moved away and a fresh one took its name. A lock on the
  // damaged file alone would have gone with it.
  ASSERT_FALSE(first.moved_aside_to.empty());
  const std::filesystem::path hard_link = folder.path() / "hard-link.db";
  // Linking to the fresh file gives it a name the first open never saw, so the refusal has to come
  // from a lock that covers the new file itself.
  std::filesystem::create_hard_link(file, hard_link);
  SettingsOpenResult second = Settings::open(hard_link, clock, log);
  EXPECT_FALSE(second.settings);
  EXPECT_TRUE(second.in_use) << second.error;
}

TEST_F(StoreLockTest, AnOwnerKilledWithItsStoreOpenLeavesNoLockBehind) {
  // The pipe lets the parent wait until the child really owns the store, with no sleeping or
  // guessing.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    Log quiet;
    SettingsOpenResult owned = Settings::open(file, clock, quiet);
    // The child leaves through _exit() so that it runs neither the fixture's destructors nor the
    // rest of the test program, which belong to the parent.
    if (!owned.settings) ::_exit(3);
    owned.settings->set_int("frame", 7);
    if (!owned.settings->commit()) ::_exit(4);
    const char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(5);
    for (;;) ::pause();  // holds the store open until killed
  }
  ::close(ready[1]);
  char byte = 0;
  // The parent has closed its own write end, so if the child exits early the read returns 0 and
  // the test fails instead of hanging.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child could not open the store";
  ::close(ready[0]);

  SettingsOpenResult while_alive = open();
  EXPECT_TRUE(while_alive.in_use) << while_alive.error;
  // Here the owner is a different process, so the message must carry the child's id and not the
  // caller's.
  EXPECT_NE(while_alive.error.find("(process " + std::to_string(child) + ")"), std::string::npos)
      << while_alive.error;

  ::kill(child, SIGKILL);
  int status = 0;
  // Once waitpid() returns, the child is gone and the kernel has closed its files. SIGKILL can't
  // be caught, so no code of the child's had a chance to release the lock.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_TRUE(std::filesystem::exists(StoreLock::lock_path_for(file))) << "the file stays; its lock does not";
  SettingsOpenResult after = open();
  ASSERT_TRUE(after.settings) << after.error;
  EXPECT_EQ(after.settings->get_int("frame"), 7);
}

}  // namespace
}  // namespace engine
