/*
 * Exercises the round trip of a clean-close mark: a file is written, marked, disturbed in some
 * way, and then the mark is taken. Taking it answers whether the file can still be vouched for,
 * and also removes the mark, so a second take must say no. Writing a mark is refused, and leaves
 * nothing behind, when the file is missing or has a log beside it.
 */
#include "engine/settings/clean_close_mark.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/settings/settings_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(CleanCloseMarkTest, VouchesOnlyForAFileLeftExactlyAsItWasWhenMarked) {
  struct Case {
    const char* name;
    void (*after_the_mark)(const fs::path& file);
    bool vouches;
  };
  const Case cases[] = {
      {"left alone", [](const fs::path&) {}, true},
      // Within the same tick of the file system's clock, with the size unchanged: only the change
      // time can tell, and the mark is written after the file's last one.
      {"rewritten at once, same size", [](const fs::path& file) { test::write_bytes(file, "the stord"); },
       false},
      {"replaced by another file",
       [](const fs::path& file) {
         // The bytes and the size equal the original's, so comparing contents would not notice the
         // swap.
         test::write_bytes(file.string() + ".new", "the store");
         fs::rename(file.string() + ".new", file);
       },
       false},
      {"a log beside it", [](const fs::path& file) { test::write_bytes(file.string() + "-wal", "changes"); },
       false},
      {"mark garbled", [](const fs::path& file) { test::write_bytes(clean_close_mark_path(file), "12 34"); },
       false},
      {"mark missing", [](const fs::path& file) { fs::remove(clean_close_mark_path(file)); }, false},
      {"file gone", [](const fs::path& file) { fs::remove(file); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case keeps a leftover log or mark from deciding the next one.
    test::ScratchFolder folder;
    const fs::path file = folder.path() / "settings.db";
    test::write_bytes(file, "the store");
    ASSERT_TRUE(write_clean_close_mark(file));
    c.after_the_mark(file);
    EXPECT_EQ(take_clean_close_mark(file), c.vouches);
    EXPECT_FALSE(fs::exists(clean_close_mark_path(file))) << "a mark is used up by the start that reads it";
    // Even the untouched file, vouched for a moment ago, gets no second yes.
    EXPECT_FALSE(take_clean_close_mark(file));
  }
}

TEST(CleanCloseMarkTest, NoMarkIsLeftWhileALogStillHoldsChangesOrTheFileIsMissing) {
  test::ScratchFolder folder;
  const fs::path file = folder.path() / "settings.db";
  // The file does not exist yet at this point.
  EXPECT_FALSE(write_clean_close_mark(file));
  test::write_bytes(file, "the store");
  test::write_bytes(file.string() + "-wal", "changes");
  EXPECT_FALSE(write_clean_close_mark(file));
  EXPECT_FALSE(fs::exists(clean_close_mark_path(file)));
}

}  // namespace
}  // namespace engine
