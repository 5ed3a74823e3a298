#pragma once
// The browser build's command line: the page's address.
//
//   index.html?seed=1&autoplay=2&now=2026-03-15T11:00:00&speed=2     a bot plays two levels
//   index.html?settings=dump                                          print the stored settings
//
// args_from_page_query turns the query part of the address (with or without its leading '?') into
// the arguments the desktop's parse_options reads, so both builds share one set of rules and
// messages: `seed`, `autoplay`, `now`, `speed` and `seconds` become the options of those names with
// their values, `daily` (no value, or "1") becomes --daily, and `settings=dump` the `settings dump`
// command. Values are percent-decoded ('+' is a space). Options of the desktop that name files,
// windows or the headless loop have no meaning in a page and are refused, as are a repeated option
// and a value where none is taken: the message says which, for the caller to print with the page's
// help. Any other name is not the game's (a link shared through a social site or a campaign carries
// "fbclid", "utm_source" and the like): it is set aside in `ignored`, for one line in the console.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/options.h"

namespace app {

struct PageArgs {
  std::vector<std::string> args;     // for parse_options
  std::vector<std::string> ignored;  // names the game does not know, as the address spells them
};

std::variant<PageArgs, OptionsError> args_from_page_query(std::string_view query);

// The one console line that says what was ignored: "Page = the address's ... not the game's: fbclid".
// Names are cut to 40 bytes and the line to the first eight, so no address can flood the console.
std::string ignored_line(const std::vector<std::string>& ignored);

// The address keys the page reads, for its help line.
std::string page_query_help();

}  // namespace app
