#pragma once
// What an HTTP exchange is made of: the request a caller fills in, the result it reads back, and
// the ticket that ties the two together while the request is in flight.
//
//   HttpTicket ticket = http.request({"POST", url, {{"Content-Type", "application/json"}}, body});
//   ...                                  // frames pass; HttpClient::poll runs once per frame
//   if (ticket.done()) log.log(ticket.result().error.empty() ? ticket.result().body : ticket.result().error);
//
// Timeouts are in seconds and must be positive: connect_timeout_sec bounds finding the server and
// connecting, total_timeout_sec the whole exchange, reply included. Headers go out exactly as given
// (a name, no CR or LF anywhere); a body is sent byte for byte, NULs included.
//
// A reply's body is kept in memory, so it is capped: a reply longer than max_reply_bytes ends the
// exchange as a failed request ("HTTP reply: longer than the 1048576 bytes this request accepts")
// with what arrived up to the cap, instead of growing without bound. Raise it for a download that
// is known to be big; the default is 1 MiB.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

inline constexpr std::size_t kDefaultMaxReplyBytes = std::size_t{1} << 20;

struct HttpRequest {
  std::string method = "GET";  // "GET", "POST", "PUT", "DELETE", "HEAD", ...
  std::string url{};
  std::vector<HttpHeader> headers{};
  std::string body{};
  float connect_timeout_sec = 10.0f;
  float total_timeout_sec = 30.0f;
  std::size_t max_reply_bytes = kDefaultMaxReplyBytes;
};

// The error of a reply whose body went past `max_reply_bytes`.
std::string reply_too_long_error(std::size_t max_reply_bytes);

// Empty when the request can be sent; otherwise says what is wrong with it.
std::string find_request_error(const HttpRequest& request);

struct HttpResult {
  bool done = false;
  int status = 0;     // the server's status code; 0 when no reply came
  std::string body;   // the reply's body (what arrived of it, when the exchange failed midway;
                      // never more than the request's max_reply_bytes)
  std::string error;  // empty on success; set when no reply came (timeout, refused, bad request...)
                      // or the reply's status is 400 or above ("HTTP/1.1 404 Not Found")

  bool succeeded() const { return done && error.empty(); }
};

// A caller's view of one request. Copies share the same result. The result is final once done()
// reads true, which happens inside HttpClient::poll, never inside request(). A default-made ticket
// stands for no request: it is done, with an error.
class HttpTicket {
 public:
  HttpTicket() = default;
  explicit HttpTicket(std::shared_ptr<const HttpResult> result) : result_(std::move(result)) {}

  bool done() const { return result().done; }
  const HttpResult& result() const;

 private:
  std::shared_ptr<const HttpResult> result_;
};

}  // namespace engine
