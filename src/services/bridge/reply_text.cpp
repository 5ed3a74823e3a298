/*
 * Cuts a native reply into fields and logs it. The fields are views that hold no text of their
 * own, so the reply must outlive them.
 */
#include "src/services/bridge/reply_text.h"

#include <string>

#include "src/services/bridge/native_bridge.h"
#include "src/services/text_fields.h"

namespace wordwheel {

std::vector<std::string_view> SplitReply(std::string_view text) { return SplitFields(text, '|'); }

std::string_view ReplyField(const std::vector<std::string_view>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view{};
}

void LogReply(std::string_view handler, std::string_view text) {
  NativeBridge::Log(std::string(handler) + " = " + std::string(text));
}

}  // namespace wordwheel
