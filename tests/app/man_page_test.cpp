// The installed manual page (packaging/wordwheel.6) documents the program's real options: every
// option --help lists has its entry there, and the page names no option the program lacks; and
// its keys are the keys --help lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/options.h"

namespace {

std::string ReadManPage() {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  if (!source_dir) return {};
  std::ifstream in(std::string(source_dir) + "/packaging/wordwheel.6");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The long options at the start of the lines of `text` ("  --seed N  ..." in --help).
std::set<std::string> HelpOptions(const std::string& text) {
  std::set<std::string> names;
  const std::regex option(R"(^  (--[a-z][a-z-]*))");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, option)) names.insert(m[1]);
  }
  return names;
}

// The options of the page's entries: the heading line after each ".TP" (roff escapes its dashes).
std::set<std::string> ManPageEntries(const std::string& page) {
  std::set<std::string> names;
  const std::regex option(R"(\\-\\-([a-z][a-z\\-]*))");
  std::istringstream lines(page);
  bool heading = false;
  for (std::string line; std::getline(lines, line);) {
    if (heading) {
      for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it) {
        std::string name = (*it)[1];
        for (std::size_t at; (at = name.find("\\-")) != std::string::npos;) name.replace(at, 2, "-");
        names.insert("--" + name);
      }
    }
    heading = line == ".TP";
  }
  return names;
}

// The first word of each key row of --help ("  Backspace    take the last ..."), from its keys heading on.
std::set<std::string> HelpKeys(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream lines(text.substr(text.find("playing with the keyboard")));
  const std::regex row(R"(^  (\S+)(?: to \S+)? {2,})");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) keys.insert(m[1]);
  }
  return keys;
}

// The first word of each entry's heading in the page's KEYS section (".B Backspace", ".BR a \" to \" z").
std::set<std::string> ManPageKeys(const std::string& page) {
  std::set<std::string> keys;
  const auto from = page.find("\n.SH KEYS\n");
  if (from == std::string::npos) return keys;
  std::istringstream lines(page.substr(from + 1, page.find("\n.SH ", from + 1) - from - 1));
  const std::regex heading(R"(^\.BR? (\S+))");
  bool after_tp = false;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (after_tp && std::regex_search(line, m, heading)) keys.insert(m[1]);
    after_tp = line == ".TP";
  }
  return keys;
}

TEST(ManPage, HasAnEntryForEveryOptionOfHelpAndNoOther) {
  const std::string page = ReadManPage();
  ASSERT_FALSE(page.empty()) << "packaging/wordwheel.6 not read (WW_SOURCE_DIR unset?)";
  const std::set<std::string> help = HelpOptions(app::usage_text());
  ASSERT_GT(help.size(), 15u) << app::usage_text();
  std::set<std::string> entries = ManPageEntries(page);
  // An example's heading names options too; those must be real ones, which the second loop checks.
  for (const std::string& name : help) EXPECT_TRUE(entries.count(name)) << "no entry for " << name;
  for (const std::string& name : entries) EXPECT_TRUE(help.count(name)) << "the page names " << name << ", which --help does not";
}

TEST(ManPage, NamesTheKeysHelpNames) {
  const std::set<std::string> help = HelpKeys(app::usage_text());
  ASSERT_GE(help.size(), 5u) << app::usage_text();
  EXPECT_EQ(ManPageKeys(ReadManPage()), help);
}

}  // namespace
