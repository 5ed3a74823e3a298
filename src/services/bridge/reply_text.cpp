#include "src/services/bridge/reply_text.h"

#include <string>

#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

std::vector<std::string_view> SplitReply(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  while (true) {
    const std::size_t bar = text.find('|', begin);
    if (bar == std::string_view::npos) {
      fields.push_back(text.substr(begin));
      return fields;
    }
    fields.push_back(text.substr(begin, bar - begin));
    begin = bar + 1;
  }
}

std::string_view ReplyField(const std::vector<std::string_view>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view{};
}

void LogReply(std::string_view handler, std::string_view text) {
  NativeBridge::Log(std::string(handler) + " = " + std::string(text));
}

}  // namespace wordwheel
