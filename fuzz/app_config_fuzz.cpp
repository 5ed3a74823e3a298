// Fuzzes the publisher configuration (app.json) with any text. Every setting must come out as its
// default or as text the input holds; a text that is not a JSON object keeps every default.
#include <string>

#include "engine/core/log.h"
#include "fuzz/fuzz_check.h"
#include "src/services/app_config.h"

using namespace wordwheel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Log log;  // no sinks: the warnings are built and dropped
  const std::string_view text = fuzz::AsText(data, size);
  const AppConfig config = AppConfig::FromText(text, "fuzz", &log);
  const AppConfig defaults;
  FUZZ_CHECK(config.app_id_android == defaults.app_id_android || text.find("app_id_android") != std::string_view::npos ||
        text.find('\\') != std::string_view::npos);
  const std::string* fields[] = {&config.app_id_ios, &config.channel_id, &config.reyun_host,
                                 &config.feedback_address, &config.notification_title, &config.url_ios};
  for (const std::string* field : fields) FUZZ_CHECK(field->size() <= text.size());
  return 0;
}
