// A full disk as the player meets it: progress kept, and one message that says so.
#include "src/screens/disk_full_notice.h"

#include <gtest/gtest.h>

#include "src/core/game_manager.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

class DiskFullNoticeTest : public GameFixture {
 protected:
  void StartAtHome() {
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(2.5);
  }
};

TEST_F(DiskFullNoticeTest, AFullDiskIsToldOnceWhileItLastsAndAgainOnlyAfterASaveWorked) {
  StartAtHome();
  EXPECT_EQ(ToastSays(), "");

  stored->set_disk_full(true);
  GameManager::AddGold(10);  // a change that cannot be saved
  RunSeconds(0.7);
  EXPECT_EQ(ToastSays(), DiskFullNotice::kMessage);
  RunSeconds(5.0);  // the saves keep failing; the message is not repeated
  EXPECT_EQ(ToastSays(), "");

  stored->set_disk_full(false);
  RunSeconds(5.0);
  EXPECT_EQ(stored->committed().at("Gold"), engine::SettingValue{GameManager::Gold()});
  EXPECT_EQ(ToastSays(), "");

  stored->set_disk_full(true);
  GameManager::AddGold(10);
  RunSeconds(0.7);
  EXPECT_EQ(ToastSays(), DiskFullNotice::kMessage);
}

TEST_F(DiskFullNoticeTest, AStoreFailingForAnotherReasonSaysNothingToThePlayer) {
  StartAtHome();
  stored->set_failing(true, "database is locked");
  GameManager::AddGold(10);
  RunSeconds(2.0);
  EXPECT_EQ(ToastSays(), "");
}

}  // namespace
}  // namespace wordwheel::testing
