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
// command. Values are percent-decoded ('+' is a space). Options that name files, windows or the
// headless loop have no meaning in a page and are refused, as is any other name, a repeated name and
// a value where none is taken: the message says which, for the caller to print with the page's help.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/options.h"

namespace app {

std::variant<std::vector<std::string>, OptionsError> args_from_page_query(std::string_view query);

// The address keys the page reads, for its help line.
std::string page_query_help();

}  // namespace app
