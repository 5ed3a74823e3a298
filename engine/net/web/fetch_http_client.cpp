#include "engine/net/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct FetchHttpClient::Impl {
  // One request on its way; lives until its result is delivered.
  struct Transfer {
    Impl* owner = nullptr;
    emscripten_fetch_t* fetch = nullptr;
    std::shared_ptr<HttpResult> result = std::make_shared<HttpResult>();
    Callback on_done;
    std::size_t max_reply_bytes = kDefaultMaxReplyBytes;
    // Kept alive while the browser may still read them.
    std::string method, url, body;
    std::vector<std::string> header_texts;
    std::vector<const char*> header_list;
    bool finished = false;
    bool closing = false;  // the client is gone; the browser's report only cleans up
  };

  std::vector<std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> finished;  // in the order they finished; delivered by poll
  bool polling = false;

  static void on_report(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (!t || t->finished) return;
    if (t->closing) {
      // The client went while the browser was still busy with it: only now may the fetch be
      // closed (closing it earlier would not stop the browser writing its reply into the freed
      // fetch), and the transfer the client left behind goes with it.
      emscripten_fetch_close(fetch);
      delete t;
      return;
    }
    fill_result(*t, *fetch);
    t->fetch = nullptr;
    emscripten_fetch_close(fetch);
    t->owner->move_to_finished(t);
  }

  static void fill_result(Transfer& t, const emscripten_fetch_t& fetch) {
    HttpResult& r = *t.result;
    r.status = fetch.status;
    const auto size = static_cast<std::size_t>(fetch.numBytes);
    r.body.assign(fetch.data ? fetch.data : "", fetch.data ? std::min(size, t.max_reply_bytes) : 0);
    if (size > t.max_reply_bytes) {
      r.error = reply_too_long_error(t.max_reply_bytes);
    } else if (fetch.status == 0) {
      r.error = "HTTP request: the browser could not reach " + t.url +
                (fetch.statusText[0] != '\0' ? std::string(" (") + fetch.statusText + ")" : std::string());
    } else if (fetch.status >= 400) {
      r.error = "HTTP status " + std::to_string(fetch.status) +
                (fetch.statusText[0] != '\0' ? std::string(" ") + fetch.statusText : std::string());
    }
  }

  void move_to_finished(Transfer* t) {
    t->finished = true;
    auto it = std::find_if(running.begin(), running.end(), [t](const auto& p) { return p.get() == t; });
    if (it == running.end()) return;
    finished.push_back(std::move(*it));
    running.erase(it);
  }
};

FetchHttpClient::FetchHttpClient() : impl_(std::make_unique<Impl>()) {}

FetchHttpClient::~FetchHttpClient() {
  auto close = [](Impl::Transfer& t) {
    t.result->done = true;
    if (t.result->error.empty()) t.result->error = "HTTP client closed before the request finished";
  };
  for (auto& t : impl_->running) {
    close(*t);
    // Still with the browser: its report closes the fetch and deletes the transfer, running no callback.
    if (t->fetch) {
      t->closing = true;
      t.release();
    }
  }
  for (auto& t : impl_->finished) close(*t);
}

HttpTicket FetchHttpClient::request(HttpRequest request, Callback on_done) {
  auto transfer = std::make_unique<Impl::Transfer>();
  Impl::Transfer& t = *transfer;
  t.owner = impl_.get();
  t.on_done = std::move(on_done);
  HttpTicket ticket(t.result);
  if (std::string error = find_request_error(request); !error.empty()) {
    t.result->error = std::move(error);
    t.finished = true;
    impl_->finished.push_back(std::move(transfer));
    return ticket;
  }
  t.method = std::move(request.method);
  t.url = std::move(request.url);
  t.body = std::move(request.body);
  t.max_reply_bytes = request.max_reply_bytes;
  for (HttpHeader& h : request.headers) {
    t.header_texts.push_back(std::move(h.name));
    t.header_texts.push_back(std::move(h.value));
  }
  for (const std::string& text : t.header_texts) t.header_list.push_back(text.c_str());
  t.header_list.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  const std::size_t method_room = sizeof attr.requestMethod - 1;
  std::strncpy(attr.requestMethod, t.method.c_str(), method_room);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = &Impl::on_report;
  attr.onerror = &Impl::on_report;
  attr.userData = &t;
  attr.requestHeaders = t.header_list.data();
  if (!t.body.empty() || t.method == "POST" || t.method == "PUT" || t.method == "PATCH") {
    attr.requestData = t.body.data();
    attr.requestDataSize = t.body.size();
  }
  attr.timeoutMSecs =
      static_cast<unsigned long>(std::max(1.0, std::round(request.total_timeout_sec * 1000.0)));
  impl_->running.push_back(std::move(transfer));
  if (t.method.size() > method_room) {  // longer than any method the browser knows
    t.result->error = "HTTP request: bad method \"" + t.method + "\"";
    impl_->move_to_finished(&t);
    return ticket;
  }
  t.fetch = emscripten_fetch(&attr, t.url.c_str());
  return ticket;
}

void FetchHttpClient::poll() {
  if (impl_->polling) return;  // a callback polling again: the outer poll delivers
  impl_->polling = true;
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear_flag{impl_->polling};
  std::vector<std::unique_ptr<Impl::Transfer>> finished = std::exchange(impl_->finished, {});
  // Results become visible before any callback runs, so a callback may look at other tickets.
  for (auto& t : finished) t->result->done = true;
  for (auto& t : finished) {
    if (t->on_done) t->on_done(*t->result);
  }
}

int FetchHttpClient::pending_count() const {
  return static_cast<int>(impl_->running.size() + impl_->finished.size());
}

std::unique_ptr<HttpClient> make_system_http_client() { return std::make_unique<FetchHttpClient>(); }

}  // namespace engine
