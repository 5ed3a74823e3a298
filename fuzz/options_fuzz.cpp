// Fuzzes the command line: the input, cut at its NUL bytes, is the list of arguments after the
// program name. Parsing must give options or a message, never throw; what it accepts must hold
// what the arguments said (a --now date reads back as the text given, sizes stay in range).
// The rest of the input also goes to the date parser alone, which takes outside text too.
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "engine/core/date_time.h"
#include "fuzz/fuzz_check.h"


namespace {

// Every text given to --now, inline (--now=V) or as the next argument: the one the parser took
// is among them, whichever it keeps when the option comes twice.
std::vector<std::string> NowValues(const std::vector<std::string>& args) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--now" && i + 1 < args.size()) values.push_back(args[i + 1]);
    if (args[i].rfind("--now=", 0) == 0) values.push_back(args[i].substr(6));
  }
  return values;
}

// The wall-clock text the date reads back as, 'T' between date and time whichever was given.
std::string Plain(std::string text) {
  if (text.size() == 19) text[10] = 'T';
  return text;
}

void CheckDate(std::string_view text) {
  const std::optional<engine::DateTime> when = engine::DateTime::parse(text);
  if (!when) return;
  FUZZ_CHECK(when->to_string() == Plain(std::string(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::vector<std::string> args;
  std::string_view rest = text;
  while (true) {
    const std::size_t nul = rest.find('\0');
    args.emplace_back(rest.substr(0, nul));
    CheckDate(args.back());
    if (nul == std::string_view::npos) break;
    rest.remove_prefix(nul + 1);
  }

  const auto parsed = app::parse_options(args);
  if (const auto* error = std::get_if<app::OptionsError>(&parsed)) {
    FUZZ_CHECK(!error->message.empty());
    return 0;
  }
  const app::AppOptions& options = std::get<app::AppOptions>(parsed);
  if (options.command == app::Command::Help) return 0;
  FUZZ_CHECK(!options.seconds || *options.seconds >= 0);
  FUZZ_CHECK(options.window_width >= 64 && options.window_height >= 64);
  FUZZ_CHECK(options.screen_width_px >= 1 && options.screen_height_px >= 1);
  FUZZ_CHECK(options.autoplay_levels >= 0 && options.frames_per_draw >= 1);
  if (options.now) {
    bool found = false;
    for (const std::string& given : NowValues(args)) found = found || options.now->to_string() == Plain(given);
    FUZZ_CHECK(found);
  }
  return 0;
}
