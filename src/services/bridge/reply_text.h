#pragma once
// The text of a native reply: fields separated by "|" — the request's id text first (where the
// request had one), then the fields naming the event.
#include <string_view>
#include <vector>

namespace wordwheel {

std::vector<std::string_view> SplitReply(std::string_view text);
// The field at `index`, or empty when the reply has fewer fields.
std::string_view ReplyField(const std::vector<std::string_view>& fields, std::size_t index);
// Every reply handler first writes its own name, " = " and the reply text to the log.
void LogReply(std::string_view handler, std::string_view text);

}  // namespace wordwheel
