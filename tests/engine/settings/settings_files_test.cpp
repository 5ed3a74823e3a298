/*
 * Checks the two pure naming helpers: one builds the settings path from the application's name and
 * two environment values passed in as strings, the other turns a date and time into a stamp for
 * file names.
 */
#include "engine/settings/settings_files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SettingsPathTest, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    const char* expected;
  };
  // A relative XDG_DATA_HOME counts as unset, as the XDG rules ask. With no home folder either,
  // the result is an empty path, not one relative to the working folder.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/wordwheel/settings.db"},
      {"", "/home/ann", "/home/ann/.local/share/wordwheel/settings.db"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/wordwheel/settings.db"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings_path_for("wordwheel", c.xdg_data_home, c.home), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.xdg_data_home << " HOME=" << c.home;
  }
  // The folder is the application's to name.
  EXPECT_EQ(settings_path_for("levels", "/data", "/home/ann"), std::filesystem::path("/data/levels/settings.db"));
  EXPECT_EQ(settings_path_for("levels", "", "/home/ann"),
            std::filesystem::path("/home/ann/.local/share/levels/settings.db"));
}

// Fields are zero-padded, so 4:02:09 gives 040209 and stamps sort by time.
TEST(SettingsPathTest, StampsNameTheLocalSecond) {
  EXPECT_EQ(file_stamp(DateTime::from_fields(2024, 3, 5, 4, 2, 9)), "20240305-040209");
  EXPECT_EQ(file_stamp(DateTime::from_fields(1999, 12, 31, 23, 59, 59)), "19991231-235959");
}

}  // namespace
}  // namespace engine
