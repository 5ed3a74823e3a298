/*
 * Turns the query part of a page address into the argument list that parse_options reads.
 * args_from_page_query splits the query at each '&', decodes the key, and either sets an unknown
 * name aside or checks the value and appends arguments. The first bad pair ends the walk with an
 * error, so the caller gets a complete list or a message. Numbers and dates pass through as text,
 * unchecked here.
 */
#include "app/page_address.h"

#include <algorithm>
#include <array>
#include <optional>

namespace app {
namespace {

constexpr std::array<std::string_view, 5> kValueKeys = {"seed", "autoplay", "now", "speed", "seconds"};
// The desktop's options a page cannot follow: refused by name, so "?headless" says why it is not heard.
constexpr std::array<std::string_view, 12> kDesktopOnlyKeys = {
    "headless", "assets", "log",        "abtest", "config",       "analytics-log",
    "screen",   "window", "screenshot", "tour",   "quit-at-gate", "help"};

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A key must be listed here to reach the branches of args_from_page_query; otherwise it is set
// aside as ignored and raises no error.
bool is_game_key(std::string_view key) {
  return is_one_of(kValueKeys, key) || is_one_of(kDesktopOnlyKeys, key) || key == "daily" ||
         key == "settings";
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding of one key or value; none when a '%' is not followed by two hex digits.
std::optional<std::string> decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 fails it, while "%41"
      // passes and gives 4 * 16 + 1 = 65, 'A'.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::variant<PageArgs, OptionsError> args_from_page_query(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PageArgs page;
  std::vector<std::string>& args = page.args;
  std::vector<std::string> seen;
  bool dump = false;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;  // "?a=1&&b=2" and a trailing '&'
    const std::size_t eq = pair.find('=');
    const auto key = decoded(pair.substr(0, eq));
    // The key is judged before the value is decoded, so a foreign name with a broken escape in its
    // value is ignored, not refused. A key that cannot be decoded is ignored too.
    if (!key || !is_game_key(*key)) {
      page.ignored.emplace_back(pair.substr(0, eq));
      continue;
    }
    const auto value =
        eq == std::string_view::npos ? std::optional<std::string>() : decoded(pair.substr(eq + 1));
    // An empty value here can mean no '=' at all or a broken escape; testing eq tells them apart,
    // so a bare "daily" gets through.
    if (eq != std::string_view::npos && !value)
      return OptionsError{"the address has a broken %-escape in '" + std::string(pair) + "'"};
    // Compares decoded keys, so "%73eed=1&seed=2" counts as a repeat.
    if (std::find(seen.begin(), seen.end(), *key) != seen.end())
      return OptionsError{"the address gives '" + *key + "' twice"};
    seen.push_back(*key);
    if (is_one_of(kValueKeys, *key)) {
      if (!value || value->empty())
        return OptionsError{"the address gives '" + *key + "' without a value (" + *key + "=...)"};
      // Option and value go in as separate arguments: "seed=1&daily" gives "--seed", "1",
      // "--daily".
      args.push_back("--" + *key);
      args.push_back(*value);
    } else if (*key == "daily") {
      if (value && !value->empty() && *value != "1")
        return OptionsError{"'daily' takes no value (or 1), not '" + *value + "'"};
      args.emplace_back("--daily");
    } else if (*key == "settings") {
      if (!value || *value != "dump") return OptionsError{"'settings' takes the value dump (settings=dump)"};
      dump = true;
    } else {
      // Reached by the desktop-only keys, which is_game_key lets through so that they are refused
      // by name.
      return OptionsError{"the address names no option of the page: '" + *key + "'"};
    }
  }
  // Waits until the whole query is read, so settings=dump is refused beside another option in
  // either order. Ignored names do not count against it.
  if (dump) {
    if (!args.empty()) return OptionsError{"settings=dump takes no other option"};
    args = {"settings", "dump"};
  }
  return page;
}

std::string ignored_line(const std::vector<std::string>& ignored) {
  constexpr std::size_t kNamesShown = 8, kNameBytes = 40;
  std::string line = "Page = ignoring what the address holds that is not the game's:";
  for (std::size_t i = 0; i < ignored.size() && i < kNamesShown; ++i)
    line += (i ? ", " : " ") + ignored[i].substr(0, kNameBytes);
  // Ten names show eight, then " and 2 more".
  if (ignored.size() > kNamesShown) line += " and " + std::to_string(ignored.size() - kNamesShown) + " more";
  return line;
}

std::string page_query_help() {
  return "The page reads its options from the address: ?seed=N&autoplay=N&daily&speed=K&seconds=N"
         "&now=YYYY-MM-DDTHH:MM:SS, or ?settings=dump to print the stored settings.\n";
}

}  // namespace app
