#pragma once
// HttpClient: sends HTTP requests without ever making the frame loop wait.
//
//   CurlHttpClient http;                 // the real one; tests of the game use RecordingHttpClient
//   http.attach_to(world);               // provides HttpClient and polls at the start of each frame
//   HttpTicket t = http.request({"POST", url, {}, body}, [&](const HttpResult& r) { ... });
//   // a routine: wait until t.done(), then read t.result()
//
// Call order: request() only queues; the exchange makes progress and results are delivered in
// poll(), which never blocks. Polling at the Input stage lets routines and updates of the same
// frame see a reply that arrived. Each request finishes exactly once: its ticket turns done and
// its callback (if any) runs, inside poll(), in the order the exchanges finished. A callback may
// start new requests (they are delivered by a later poll), but must not destroy the client.
// Dropping a ticket does not cancel its request. A client destroyed with requests in flight
// marks them done with an error and runs no callbacks. Not thread-safe: one thread.
#include <functional>
#include <memory>

#include "engine/net/http_request.h"

namespace engine {

class World;

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  virtual ~HttpClient() = default;

  // A request that cannot be sent (see find_request_error) finishes at the next poll with that error.
  virtual HttpTicket request(HttpRequest request, Callback on_done = {}) = 0;
  virtual void poll() = 0;
  // Requests not yet finished.
  virtual int pending_count() const = 0;

  // Provides this client as the world's HttpClient and polls it in the Input stage of every frame.
  // The client must outlive the world.
  void attach_to(World& world);
};

// The machine's own client: libcurl's (curl_http_client.h) on the desktop, the browser's fetch
// (web/fetch_http_client.h) in the browser build. The build picks the file that defines it.
std::unique_ptr<HttpClient> make_system_http_client();

}  // namespace engine
