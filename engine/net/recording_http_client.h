#pragma once
// RecordingHttpClient: an HttpClient for tests of the game. It sends nothing: it keeps every
// request and lets the test answer each one when it likes, as a server far away would.
//
//   RecordingHttpClient http;
//   http.attach_to(world);
//   ... the game posts an analytics event ...
//   ASSERT_EQ(http.requests().size(), 1u);
//   EXPECT_EQ(http.requests()[0].body, R"({"appid":...})");
//   http.fail(0, "Couldn't connect to server");   // or http.reply(0, 200, "ok")
//   world.step(1.0f / 60);                         // delivered at the next poll, as for real
//
// A request stays pending until answered. Answering an index twice, or one that does not exist,
// is a fault of the test and fails loudly (abort with a message). Requests that cannot be sent
// (find_request_error) are recorded and finish at the next poll with that error, as for real.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

class RecordingHttpClient final : public HttpClient {
 public:
  HttpTicket request(HttpRequest request, Callback on_done = {}) override;
  void poll() override;
  int pending_count() const override;

  // Every request made, in order, answered or not.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  // The server answers request `index`; a status of 400 or above also sets the error text, and a
  // body past the request's max_reply_bytes fails it as the real client does.
  void reply(std::size_t index, int status, std::string body);
  // Request `index` gets no reply, with this error text (a timeout, a refused connection...).
  void fail(std::size_t index, std::string error);

 private:
  struct Exchange {
    std::shared_ptr<HttpResult> result;
    Callback on_done;
    std::size_t max_reply_bytes = kDefaultMaxReplyBytes;  // of the request
    bool answered = false;                                // by the test; delivered at the next poll
    bool delivered = false;
  };
  Exchange& unanswered(std::size_t index);

  std::vector<HttpRequest> requests_;
  std::vector<Exchange> exchanges_;  // parallel to requests_
  bool polling_ = false;
};

}  // namespace engine
