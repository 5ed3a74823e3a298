/*
 * Checks the way from a web page's query string to game options. args_from_page_query turns the
 * query into command line words plus a list of ignored names, or refuses it; parse_options then
 * applies the same rules as on the desktop. A refusal can therefore come from either stage, and
 * the two helpers run both in that order, one expecting success and the other returning the
 * reason.
 */
#include "app/page_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace app {
namespace {

// The address as the page reads it, through to the options the runner is given.
AppOptions options_from(const std::string& query) {
  auto args = args_from_page_query(query);
  // Either stage may fail. The failure is recorded without stopping the test, and default options
  // come back, so the query in the message shows where to look.
  if (auto* error = std::get_if<OptionsError>(&args)) {
    ADD_FAILURE() << query << ": " << error->message;
    return {};
  }
  auto parsed = parse_options(std::get<PageArgs>(args).args);
  if (auto* error = std::get_if<OptionsError>(&parsed)) {
    ADD_FAILURE() << query << ": " << error->message;
    return {};
  }
  return std::get<AppOptions>(parsed);
}

// Returns the message of whichever stage refuses first, or an empty string when both accept, so
// comparing with "" is a check that the query is valid.
std::string refusal_of(const std::string& query) {
  auto args = args_from_page_query(query);
  if (auto* error = std::get_if<OptionsError>(&args)) return error->message;
  auto parsed = parse_options(std::get<PageArgs>(args).args);
  if (auto* error = std::get_if<OptionsError>(&parsed)) return error->message;
  return {};
}

TEST(PageAddress, TheSmokeTestsAddressBecomesTheDesktopsOptions) {
  // %3A is an escaped colon and has to be decoded before the date is parsed.
  const AppOptions o = options_from("?seed=1&autoplay=2&now=2026-03-15T11%3A00%3A00&speed=3");
  EXPECT_EQ(o.command, Command::Play);
  EXPECT_TRUE(o.seed_given);
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.autoplay_levels, 2);
  ASSERT_TRUE(o.now);
  EXPECT_EQ(o.now->to_string(), "2026-03-15T11:00:00");
  EXPECT_EQ(o.frames_per_draw, 3);
  EXPECT_FALSE(o.headless);
}

TEST(PageAddress, NoQueryIsAPersonPlayingAndDailyAndSecondsAreRead) {
  const AppOptions plain = options_from("");
  EXPECT_EQ(plain.command, Command::Play);
  EXPECT_EQ(plain.autoplay_levels, 0);
  EXPECT_FALSE(plain.seed_given);
  // A lone "?" counts the same as no query at all.
  EXPECT_EQ(options_from("?").autoplay_levels, 0);

  // The leading "?" is optional, a trailing "&" adds no empty option, and daily works bare or as
  // "daily=1".
  const AppOptions daily = options_from("autoplay=1&daily&seconds=2.5&");
  EXPECT_TRUE(daily.autoplay_daily);
  ASSERT_TRUE(daily.seconds);
  EXPECT_DOUBLE_EQ(*daily.seconds, 2.5);
  EXPECT_TRUE(options_from("?autoplay=1&daily=1").autoplay_daily);
}

TEST(PageAddress, SettingsDumpIsTheDumpCommand) {
  auto args = args_from_page_query("?settings=dump");
  ASSERT_TRUE(std::holds_alternative<PageArgs>(args));
  // Looks at the words themselves: one pair in the address becomes the two words of the desktop
  // command, not a --settings path.
  EXPECT_EQ(std::get<PageArgs>(args).args, (std::vector<std::string>{"settings", "dump"}));
  EXPECT_EQ(options_from("?settings=dump").command, Command::SettingsDump);
}

TEST(PageAddress, AnAddressThePageCannotFollowIsRefusedWithItsReason) {
  struct Case {
    const char* query;
    const char* says;
  };
  // Most rows are stopped while reading the address and the last four by the desktop's parser,
  // which is why those messages spell the option with its dashes. A repeated option is refused
  // here, although on the command line the last one wins.
  const Case cases[] = {
      {"?headless", "no option of the page: 'headless'"},
      {"?settings=/etc/passwd", "settings=dump"},
      {"?screenshot=a.png", "no option of the page: 'screenshot'"},
      {"?seed=1&seed=2", "'seed' twice"},
      {"?seed", "'seed' without a value"},
      {"?seed=", "'seed' without a value"},
      {"?daily=yes", "'daily' takes no value"},
      {"?settings=dump&seed=1", "takes no other option"},
      {"?now=2026-03-15T11%3", "broken %-escape"},
      {"?now=%zz", "broken %-escape"},
      // The desktop's own rules and messages still apply to the values.
      {"?seed=-4", "--seed needs a whole number"},
      {"?autoplay=two", "--autoplay"},
      {"?now=yesterday", "--now needs a local date and time"},
      {"?seed=1+2", "--seed needs a whole number"},  // '+' is a space
  };
  for (const Case& c : cases) {
    const std::string refusal = refusal_of(c.query);
    EXPECT_NE(refusal.find(c.says), std::string::npos) << c.query << " gave: '" << refusal << "'";
  }
}

TEST(PageAddress, NamesTheGameDoesNotKnowAreIgnoredAndSaidOnceWhileItsOwnStillCount) {
  struct Case {
    const char* query;
    std::vector<std::string> ignored;
  };
  // Ignored names are expected in the order of the address, with repeats kept. In the last row the
  // name itself has a broken escape and is reported undecoded.
  const Case cases[] = {
      {"?fbclid=IwAR0abc", {"fbclid"}},
      {"?utm_source=news&utm_medium=email&seed=5", {"utm_source", "utm_medium"}},
      {"?seed=5&fbclid=a&fbclid=b", {"fbclid", "fbclid"}},  // repeated, still not the game's
      {"?seed=5&ref=%zz", {"ref"}},                         // a broken escape in a value nobody reads
      {"?seed=5&%zz=1", {"%zz"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    auto args = args_from_page_query(c.query);
    // The message is evaluated only when the assertion fails, and only then does the variant hold
    // an error to get.
    ASSERT_TRUE(std::holds_alternative<PageArgs>(args)) << std::get<OptionsError>(args).message;
    EXPECT_EQ(std::get<PageArgs>(args).ignored, c.ignored);
    EXPECT_EQ(refusal_of(c.query), "");
  }
  EXPECT_EQ(options_from("?utm_source=news&seed=5").seed, 5u);
  EXPECT_EQ(ignored_line({"fbclid", "utm_source"}),
            "Page = ignoring what the address holds that is not the game's: fbclid, utm_source");
  // Twenty names of 100 characters would take 2000 on their own. The line must stay under 8 * 42 +
  // 100 = 436, so long names are shortened as well as the list: 8 are shown and 20 - 8 = 12 are
  // counted.
  const std::vector<std::string> many(20, std::string(100, 'x'));
  EXPECT_LT(ignored_line(many).size(), 8 * 42 + 100u);
  EXPECT_NE(ignored_line(many).find("and 12 more"), std::string::npos);
}

TEST(PageAddress, AValueCannotSmuggleInAnotherOption) {
  // "--headless" as a value stays a value: the seed refuses it instead of the run turning headless.
  EXPECT_NE(refusal_of("?seed=--headless").find("--seed"), std::string::npos);
  // %26 is an escaped "&". Splitting has to come before decoding, so that the seed's value is the
  // whole "7&headless=1"; the other way round would give a valid seed 7 and a separate headless
  // option.
  EXPECT_NE(refusal_of("?seed=7%26headless=1").find("--seed needs a whole number"), std::string::npos);
}

}  // namespace
}  // namespace app
