/*
 * Checks a request before it is sent, words an error for overlong replies, and gives a ticket
 * without a request a fixed result. The checks run in order and the first failure is the one
 * reported.
 */
#include "engine/net/http_request.h"

#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Bytes are compared unsigned, so anything outside ASCII is refused along with controls and
// spaces: "Content-Type" passes, "Content Type" and "Host:" do not.
bool is_token(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (c <= ' ' || c >= 0x7F || c == ':' || c == '(' || c == ')' || c == ',' || c == ';' || c == '"')
      return false;
  }
  return true;
}

// NUL too: headers and the URL reach the transfer library as C strings.
bool has_break_or_nul(const std::string& text) {
  // The explicit length 3 keeps the NUL in the set; without it the view would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// NaN and infinity fail isfinite.
bool is_positive_seconds(float sec) { return std::isfinite(sec) && sec > 0.0f; }

}  // namespace

std::string find_request_error(const HttpRequest& request) {
  if (!is_token(request.method)) return "HTTP request: bad method \"" + request.method + "\"";
  if (request.url.empty()) return "HTTP request: no URL";
  if (has_break_or_nul(request.url)) return "HTTP request: line break or NUL in the URL";
  for (const HttpHeader& header : request.headers) {
    if (!is_token(header.name)) return "HTTP request: bad header name \"" + header.name + "\"";
    if (has_break_or_nul(header.value))
      return "HTTP request: line break or NUL in the value of header " + header.name;
  }
  if (!is_positive_seconds(request.connect_timeout_sec) || !is_positive_seconds(request.total_timeout_sec))
    return "HTTP request: timeouts must be positive seconds";
  return {};
}

std::string reply_too_long_error(std::size_t max_reply_bytes) {
  return "HTTP reply: longer than the " + std::to_string(max_reply_bytes) + " bytes this request accepts";
}

const HttpResult& HttpTicket::result() const {
  // Done is true here, so code waiting on an empty ticket stops at once.
  static const HttpResult kNoRequest{true, 0, {}, "no request was made"};
  return result_ ? *result_ : kNoRequest;
}

}  // namespace engine
