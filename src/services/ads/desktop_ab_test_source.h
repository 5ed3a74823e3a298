#pragma once
// The A/B configuration service on the desktop: the answers come from a local JSON file, an
// object from configuration id to that id's configuration object, e.g.
//
//   { "game_start": { "open": 1 }, "levelclear_int": { "cdSeconds": 30, "percent": 50 } }
//
// The file is read once, when the source is made (it is the service's local cache). A missing
// file is no fault, it only means no remote configuration: every id answers nothing. A file that
// is not such an object logs an error and answers nothing; an entry whose value is not an object
// logs a warning and is left out.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "src/services/ads/ab_test_source.h"

namespace wordwheel {

class DesktopAbTestSource final : public AbTestSource {
 public:
  // The shipped file, relative to the assets folder.
  static constexpr std::string_view kShippedFile = "config/abtest.json";

  DesktopAbTestSource() = default;
  static DesktopAbTestSource FromFile(const std::filesystem::path& path, engine::Log& log);
  // `origin` names the text in log lines (a file name).
  static DesktopAbTestSource FromText(std::string_view json_text, std::string_view origin, engine::Log& log);

  std::optional<std::string> config_text(std::string_view id) override;

 private:
  std::map<std::string, std::string, std::less<>> texts_;  // id -> the configuration's JSON text
};

}  // namespace wordwheel
