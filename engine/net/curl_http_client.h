#pragma once
// CurlHttpClient: the HttpClient of the real game, on the libcurl multi interface.
//
// libcurl is opened with the first request (engine/net/curl_library.h), so a run that sends none
// never loads it; when it cannot be opened, every request finishes with an error saying why.
//
// Every exchange runs inside poll() without blocking: libcurl's multi interface only does the work
// that is ready, and Debian's libcurl resolves host names on a helper thread, so even the first
// poll of a request to an unknown host returns at once. Each transfer sets both timeouts explicitly
// (libcurl's total timeout defaults to none) and never uses signals (a game has other threads).
// Redirects are followed (at most 10), and only http and https are spoken.
//
// Beyond the caller's headers, libcurl's defaults go out (a POST body is labelled
// application/x-www-form-urlencoded unless a Content-Type is given), except that the client never
// waits for a "100 Continue" before sending a body.
#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  HttpTicket request(HttpRequest request, Callback on_done = {}) override;
  void poll() override;
  int pending_count() const override;

 private:
  // Opens libcurl and the multi handle on first use; an error text when it cannot.
  std::string open_curl();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
