// The test rules of cmake/modules.cmake, seen as CTest sees them in the configured build.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/app_process.h"

namespace {

// A hung test would hold up the whole run (and CI) until a person noticed: every test CTest knows,
// discovered from a GoogleTest suite or added by hand, must carry a time-out of its own.
TEST(BuildTests, EveryTestCTestRunsHasATimeOut) {
  app::testing::AppRun listed =
      app::testing::run_process({WW_CTEST_EXE, "--test-dir", WW_BUILD_DIR, "--show-only=json-v1"});
  ASSERT_EQ(listed.exit_code, 0) << listed.output;
  const nlohmann::json listing = nlohmann::json::parse(listed.output, nullptr, false);
  ASSERT_TRUE(listing.is_object()) << listed.output.substr(0, 400);
  const nlohmann::json tests = listing.value("tests", nlohmann::json::array());
  ASSERT_GT(tests.size(), 100u) << listed.output.substr(0, 400);
  int without = 0;
  for (const auto& test : tests) {
    double timeout_sec = 0;
    for (const auto& property : test.value("properties", nlohmann::json::array()))
      if (property.value("name", "") == "TIMEOUT") timeout_sec = property.value("value", 0.0);
    if (timeout_sec <= 0 && ++without <= 5) ADD_FAILURE() << test.value("name", "?") << " has no time-out";
  }
  EXPECT_EQ(without, 0);
}

}  // namespace
