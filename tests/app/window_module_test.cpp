// The executable loads the window front end, and libcurl, only when a run needs them: a headless
// start, --help and `settings dump` load neither, and a window run without its module says so.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/app_process.h"

namespace {

namespace fs = std::filesystem;

using app::testing::AppRun;
using app::testing::run_process;

class WindowModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ww_module_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// The dynamic loader names every library it opens ("find library=NAME") under LD_DEBUG=libs.
TEST_F(WindowModuleTest, RunsWithoutAWindowLoadNeitherTheWindowFrontEndNorSdlNorCurl) {
  const std::string db = (dir / "s.db").string();
  const std::vector<std::vector<std::string>> runs = {
      {"--help"},
      {"--headless", "--quit-at-gate", "--settings", db},
      {"settings", "dump", "--settings", db},
  };
  for (const auto& args : runs) {
    std::vector<std::string> argv = {"env", "LD_DEBUG=libs", WW_APP_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    AppRun r = run_process(argv);
    ASSERT_EQ(r.exit_code, 0) << args[0] << "\n" << r.output;
    EXPECT_NE(r.output.find("find library=libc.so.6"), std::string::npos) << "LD_DEBUG not heard:\n" << r.output;
    for (const char* library : {"wordwheel-window.so", "libSDL2", "libcurl"})
      EXPECT_EQ(r.output.find(library), std::string::npos) << args[0] << " loaded " << library << "\n" << r.output;
  }
}

TEST_F(WindowModuleTest, AWindowRunWithoutAWorkingModuleBesideTheExecutableSaysSoAndExitsWithSeven) {
  // A lone copy of the executable in a folder of its own; the module is neither there nor taken
  // from the current folder or the library path, though both hold it.
  const fs::path built = fs::path(WW_APP_EXE).parent_path();
  const fs::path lone_dir = built.parent_path() / ("ww_lone_exe_" + std::to_string(::getpid()));
  fs::remove_all(lone_dir);
  fs::create_directories(lone_dir);
  const fs::path lone = lone_dir / "wordwheel";
  std::error_code ec;
  fs::create_hard_link(WW_APP_EXE, lone, ec);
  if (ec) fs::copy_file(WW_APP_EXE, lone);
  const std::string db = (dir / "s.db").string();

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--window", "200x300", "--seconds", "0.1", "--settings", db},
        std::vector<std::string>{"--tour", (dir / "tour").string()}}) {
    std::vector<std::string> argv = {"env", "-C", built.string(), "LD_LIBRARY_PATH=" + built.string(),
                                     "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", lone.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    AppRun r = run_process(argv);
    EXPECT_EQ(r.exit_code, 7) << r.output;
    EXPECT_NE(r.output.find("the window front end is missing: no " + (lone_dir / "wordwheel-window.so").string()),
              std::string::npos)
        << r.output;
  }
  EXPECT_FALSE(fs::exists(db)) << "nothing is stored for a run that never began";
  // A file of that name that is no module (a broken copy) is refused with the loader's reason.
  std::ofstream(lone_dir / "wordwheel-window.so") << "not a module";
  AppRun broken = run_process({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", lone.string(), "--window",
                               "200x300", "--seconds", "0.1", "--settings", db});
  EXPECT_EQ(broken.exit_code, 7) << broken.output;
  EXPECT_NE(broken.output.find("the window front end " + (lone_dir / "wordwheel-window.so").string() +
                               " cannot be loaded: "),
            std::string::npos)
      << broken.output;
  fs::remove(lone_dir / "wordwheel-window.so");
  // The same lone executable still runs headless.
  AppRun headless = run_process({lone.string(), "--headless", "--seconds", "0.1", "--settings", db});
  EXPECT_EQ(headless.exit_code, 0) << headless.output;
  fs::remove_all(lone_dir);
}

}  // namespace
