#pragma once
// FetchHttpClient: the HttpClient of the browser build, on emscripten_fetch (the browser's own HTTP).
//
// The browser runs every exchange on its own and reports back between frames; the reports only
// mark a request finished, and poll() delivers results and callbacks in the order the exchanges
// finished, as the desktop's client does. What the browser decides stays the browser's: redirects
// are followed, the page's origin rules apply (a server must allow a cross-origin POST), and
// headers it forbids a page to set are dropped by it. The connect timeout cannot be set apart from
// the total one, so total_timeout_sec bounds the whole exchange. A reply longer than
// max_reply_bytes fails with what fits of it, as on the desktop.
#include <memory>

#include "engine/net/http_client.h"

namespace engine {

class FetchHttpClient final : public HttpClient {
 public:
  FetchHttpClient();
  ~FetchHttpClient() override;

  HttpTicket request(HttpRequest request, Callback on_done = {}) override;
  void poll() override;
  int pending_count() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
