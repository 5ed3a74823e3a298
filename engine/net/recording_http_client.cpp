/*
 * Stores each request beside an exchange record that shares its result with the caller's ticket.
 * The test's answer fills in that result, but done stays false until poll marks it and runs the
 * callback. Records are never removed, so an index stays valid for the client's life.
 */
#include "engine/net/recording_http_client.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

HttpTicket RecordingHttpClient::request(HttpRequest request, Callback on_done) {
  Exchange exchange{std::make_shared<HttpResult>(), std::move(on_done), request.max_reply_bytes};
  if (std::string error = find_request_error(request); !error.empty()) {
    exchange.result->error = std::move(error);
    // Counts as answered already, so a later reply or fail on this index aborts.
    exchange.answered = true;
  }
  HttpTicket ticket(exchange.result);
  requests_.push_back(std::move(request));
  exchanges_.push_back(std::move(exchange));
  return ticket;
}

// The reference holds only until the next request, which may move the vector's elements.
RecordingHttpClient::Exchange& RecordingHttpClient::unanswered(std::size_t index) {
  if (index >= exchanges_.size() || exchanges_[index].answered) {
    std::fprintf(stderr, "RecordingHttpClient: request %zu does not exist or was already answered\n", index);
    std::abort();
  }
  return exchanges_[index];
}

void RecordingHttpClient::reply(std::size_t index, int status, std::string body) {
  Exchange& exchange = unanswered(index);
  exchange.answered = true;
  exchange.result->status = status;
  // With a cap of 4, "abcd" passes whole, while "abcdef" is cut to "abcd" and gets the length
  // error, even if the status is 404.
  if (body.size() > exchange.max_reply_bytes) {
    body.resize(exchange.max_reply_bytes);  // as the real client keeps what arrived up to the cap
    exchange.result->error = reply_too_long_error(exchange.max_reply_bytes);
  } else if (status >= 400) {
    exchange.result->error = "HTTP status " + std::to_string(status);
  }
  exchange.result->body = std::move(body);
}

void RecordingHttpClient::fail(std::size_t index, std::string error) {
  Exchange& exchange = unanswered(index);
  exchange.answered = true;
  exchange.result->error = error.empty() ? "request failed" : std::move(error);
}

void RecordingHttpClient::poll() {
  // A callback that polls again returns here, and the outer loop goes on delivering.
  if (polling_) return;
  polling_ = true;
  // Callbacks may make requests, which grows exchanges_: collect first, deliver after.
  std::vector<std::size_t> ready;
  for (std::size_t i = 0; i < exchanges_.size(); ++i) {
    Exchange& e = exchanges_[i];
    if (e.answered && !e.delivered) {
      // Marking everything before the first callback lets callbacks see the other finished
      // tickets. An answer given inside a callback waits for the next poll.
      e.delivered = true;
      e.result->done = true;
      ready.push_back(i);
    }
  }
  for (std::size_t i : ready) {
    // Copies: a callback that makes a request may move exchanges_ in memory.
    const std::shared_ptr<HttpResult> result = exchanges_[i].result;
    const Callback on_done = std::move(exchanges_[i].on_done);
    if (on_done) on_done(*result);
  }
  polling_ = false;
}

int RecordingHttpClient::pending_count() const {
  int pending = 0;
  // An answered exchange still counts until poll delivers it.
  for (const Exchange& e : exchanges_) pending += e.delivered ? 0 : 1;
  return pending;
}

}  // namespace engine
