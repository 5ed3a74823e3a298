// What the window's browser hands over and what it refuses, without starting one: a shipped page
// becomes a file address any path can be written in, and only a web address from outside is
// taken (a script, a local file or an option-like word never reaches xdg-open).
#include "app/sdl/sdl_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace app::sdl {
namespace {

TEST(SdlBrowser, AShippedPagesPathBecomesAFileAddressWithEveryOddByteEscaped) {
  EXPECT_EQ(file_url("/usr/share/wordwheel/pages/privacy.html"), "file:///usr/share/wordwheel/pages/privacy.html");
  EXPECT_EQ(file_url("/home/ann/My Games/#1 50%/\xC3\xBC.html"),
            "file:///home/ann/My%20Games/%231%2050%25/%C3%BC.html");
}

TEST(SdlBrowser, OnlyWebAddressesAreTakenFromOutsideAndAMissingPageIsNotOpened) {
  struct Case {
    const char* url;
    bool web;
  };
  for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
                        Case{"http://", false}, Case{"javascript:alert(1)", false},
                        Case{"file:///etc/passwd", false}, Case{"--help", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(engine::is_web_address(c.url), c.web);
  }
  engine::Log log;
  auto& lines = log.add_sink<engine::CaptureSink>();
  const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "browser_assets";
  std::filesystem::create_directories(empty);
  engine::Assets assets(empty, log);
  SdlBrowser browser(assets, log);
  EXPECT_FALSE(browser.open_url("javascript:alert(1)"));
  EXPECT_TRUE(lines.contains("Browser = not a web address, not opened: javascript:alert(1)"));
  EXPECT_FALSE(browser.open_shipped_page("privacy.html")) << "no pages/privacy.html in these assets";
  EXPECT_FALSE(lines.contains("Browser = opened"));
}

TEST(SdlBrowser, XdgOpenIsLookedForInEveryFolderOfThePath) {
  const std::filesystem::path bin = std::filesystem::path(::testing::TempDir()) / "browser_bin";
  std::filesystem::create_directories(bin);
  const std::filesystem::path program = bin / "xdg-open";
  std::ofstream(program) << "#!/bin/sh\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::string folder = bin.string();
  EXPECT_TRUE(has_program_on_path("xdg-open", "/nonexistent::" + folder));
  EXPECT_FALSE(has_program_on_path("xdg-open", "/nonexistent:"));
  std::filesystem::permissions(program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(has_program_on_path("xdg-open", folder)) << "not executable";
}

}  // namespace
}  // namespace app::sdl
