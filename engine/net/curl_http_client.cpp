/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller. request()
 * checks and configures a Transfer and returns a ticket made from its result; poll() moves the
 * transfers along, fills in the results of those that ended and then calls their callbacks. A
 * request that fails before it starts takes the same way out: it waits in refused until the next
 * poll(). A result becomes done only in poll() or, with an error, in the destructor.
 */
#include "engine/net/curl_http_client.h"

#include "engine/net/curl_library.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Never gives 0, which libcurl reads as "no limit" for the total timeout and as its own default
// for the connect timeout. 0.0004 s rounds to 0 and becomes 1 ms; 2.5 s becomes 2500 ms.
long to_milliseconds(float sec) { return std::max(1L, std::lround(static_cast<double>(sec) * 1000.0)); }

// Ignores case, as HTTP header names do, so a caller's "expect" counts as "Expect".
bool has_header(const CurlLibrary& curl, const HttpRequest& request, const char* name) {
  return std::any_of(request.headers.begin(), request.headers.end(),
                     [&](const HttpHeader& h) { return curl.strequal(h.name.c_str(), name) != 0; });
}

}  // namespace

// running is keyed by easy handle because that is what libcurl's completion messages carry.
// Transfers sit behind unique_ptr so that their addresses stay fixed: libcurl is given pointers to
// the transfer and to its error_text.
struct CurlHttpClient::Impl {
  // One request on its way. Lives until its result is delivered.
  struct Transfer {
    const CurlLibrary* curl = nullptr;  // set once the library is open
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpResult> result = std::make_shared<HttpResult>();
    Callback on_done;
    std::string body;
    std::size_t max_reply_bytes = kDefaultMaxReplyBytes;
    bool reply_too_long = false;
    std::string status_line;  // of the last reply (after redirects and interim replies)
    char error_text[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
      if (!curl) return;
      // The easy handle goes first, because it still refers to the header list, which libcurl does
      // not copy.
      if (easy) curl->easy_cleanup(easy);
      curl->slist_free_all(headers);
    }
  };

  const CurlLibrary* curl = nullptr;  // opened with the first request
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> refused;  // finished before they started; delivered by poll
  bool polling = false;

  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // body never grows past max_reply_bytes, so this cannot wrap below zero. With a limit of 10
    // and 8 bytes kept, room is 2: a chunk of 2 fits exactly, while a chunk of 5 adds 2 bytes and
    // stops the transfer.
    const std::size_t room = t.max_reply_bytes - t.body.size();
    if (length > room) {
      // Keeping what fits tells the caller what the reply began with; a short count ends the transfer.
      t.body.append(data, room);
      t.reply_too_long = true;
      return 0;
    }
    t.body.append(data, length);
    return length;
  }

  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    std::string_view line(data, size * count);
    // libcurl passes one complete header line per call, status lines included; ordinary headers
    // are accepted and dropped.
    if (line.starts_with("HTTP/")) {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
      static_cast<Transfer*>(user)->status_line = std::string(line);
    }
    return size * count;
  }

  // Sets the transfer up; an error text when libcurl refuses an option.
  static std::string configure(Transfer& t, const HttpRequest& request) {
    const CurlLibrary& curl = *t.curl;
    CURL* e = t.easy;
    CURLcode code = CURLE_OK;
    // Keeps the first failure. Later options are still set, but their codes no longer change the
    // outcome.
    auto set = [&code](CURLcode c) {
      if (code == CURLE_OK) code = c;
    };
    set(curl.easy_setopt(e, CURLOPT_PRIVATE, &t));
    set(curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t.error_text));
    set(curl.easy_setopt(e, CURLOPT_URL, request.url.c_str()));
    set(curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, to_milliseconds(request.connect_timeout_sec)));
    set(curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, to_milliseconds(request.total_timeout_sec)));
    set(curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl.easy_setopt(e, CURLOPT_MAXREDIRS, 10L));
    set(curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &on_body));
    set(curl.easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, &on_header));
    set(curl.easy_setopt(e, CURLOPT_HEADERDATA, &t));
    // A reply that announces its length is refused before its body arrives; one that does not is
    // cut by on_body.
    t.max_reply_bytes = request.max_reply_bytes;
    set(curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_reply_bytes)));

    const std::string& method = request.method;
    // HEAD is tested first, so a body given with it is not sent.
    if (method == "HEAD") {
      set(curl.easy_setopt(e, CURLOPT_NOBODY, 1L));
    } else if (method == "POST" || method == "PUT" || method == "PATCH" || !request.body.empty()) {
      // The size goes first so that COPYPOSTFIELDS copies that many bytes, NULs included; the copy
      // frees the caller from keeping the body alive.
      set(curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
      set(curl.easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str()));
      // Post fields make libcurl send POST, so another verb has to be named here, be it PUT, PATCH
      // or a GET that carries a body.
      if (method != "POST") set(curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str()));
    } else if (method != "GET") {
      set(curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str()));
    }

    for (const HttpHeader& h : request.headers) {
      // "Name;" is libcurl's way to send a header with an empty value.
      const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
      // slist_append copies the text, so line may go out of scope.
      t.headers = curl.slist_append(t.headers, line.c_str());
    }
    // libcurl would hold back a large body for up to a second waiting for "100 Continue".
    if (!has_header(curl, request, "Expect")) t.headers = curl.slist_append(t.headers, "Expect:");
    set(curl.easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
    return code == CURLE_OK ? std::string() : std::string("HTTP request: ") + curl.easy_strerror(code);
  }

  // Needs the easy handle still alive, for the status. Status and body are filled in even beside
  // an error, so a caller can read the page that came with a 404. The status stays 0 when no reply
  // arrived.
  static void fill_result(Transfer& t, CURLcode code) {
    HttpResult& r = *t.result;
    long status = 0;
    t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    r.body = std::move(t.body);
    // Tested before the general case, because the short count from on_body reaches here as a plain
    // write error.
    if (t.reply_too_long || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = reply_too_long_error(t.max_reply_bytes);
    } else if (code != CURLE_OK) {
      // error_text is the more specific message, but libcurl may leave it empty.
      r.error = t.error_text[0] != '\0' ? std::string(t.error_text) : std::string(t.curl->easy_strerror(code));
    } else if (r.status >= 400) {
      r.error = t.status_line.empty() ? "HTTP status " + std::to_string(r.status) : t.status_line;
    }
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}

// Ends the unfinished requests with an error and without calling their callbacks. Each easy handle
// leaves the multi handle first, clear() then destroys the easy handles, and the multi handle is
// cleaned up last.
CurlHttpClient::~CurlHttpClient() {
  auto close = [](Impl::Transfer& t) {
    t.result->done = true;
    t.result->error = "HTTP client closed before the request finished";
  };
  for (auto& [easy, transfer] : impl_->running) {
    impl_->curl->multi_remove_handle(impl_->multi, easy);
    close(*transfer);
  }
  for (auto& transfer : impl_->refused) close(*transfer);
  impl_->running.clear();
  if (impl_->multi) impl_->curl->multi_cleanup(impl_->multi);
}

// Opens libcurl for the first request and returns at once after that. impl_ changes only when both
// steps have worked, so after a failure the next request tries again.
std::string CurlHttpClient::open_curl() {
  if (impl_->multi) return {};
  std::string error;
  const CurlLibrary* curl = curl_library(error);
  if (!curl) return "HTTP request: " + error;
  CURLM* multi = curl->multi_init();
  if (!multi) return "HTTP request: libcurl could not make a multi handle";
  impl_->curl = curl;
  impl_->multi = multi;
  return {};
}

// Each step runs only while error is still empty, so the first failure is the one reported.
// on_done is never called from here, which lets a caller store the ticket before its callback can
// run.
HttpTicket CurlHttpClient::request(HttpRequest request, Callback on_done) {
  auto transfer = std::make_unique<Impl::Transfer>();
  transfer->on_done = std::move(on_done);
  HttpTicket ticket(transfer->result);
  std::string error = find_request_error(request);
  if (error.empty()) error = open_curl();
  if (error.empty()) {
    transfer->curl = impl_->curl;
    transfer->easy = impl_->curl->easy_init();
    if (!transfer->easy) error = "HTTP request: libcurl could not make a transfer";
  }
  if (error.empty()) error = Impl::configure(*transfer, request);
  if (error.empty()) {
    if (CURLMcode code = impl_->curl->multi_add_handle(impl_->multi, transfer->easy); code != CURLM_OK)
      error = std::string("HTTP request: ") + impl_->curl->multi_strerror(code);
  }
  if (!error.empty()) {
    // done stays unset until poll(), so a refused request looks pending just like one that is
    // running.
    transfer->result->error = std::move(error);
    impl_->refused.push_back(std::move(transfer));
    return ticket;
  }
  CURL* easy = transfer->easy;
  impl_->running.emplace(easy, std::move(transfer));
  return ticket;
}

void CurlHttpClient::poll() {
  if (impl_->polling) return;  // a callback polling again: the outer poll delivers
  impl_->polling = true;
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear_flag{impl_->polling};  // also when a callback throws
  // Emptied before any callback runs: a request refused inside a callback lands in the fresh list
  // and waits for the next poll().
  std::vector<std::unique_ptr<Impl::Transfer>> finished = std::exchange(impl_->refused, {});
  if (!impl_->running.empty()) {
    int still_running = 0;
    impl_->curl->multi_perform(impl_->multi, &still_running);
    int queued = 0;
    while (CURLMsg* message = impl_->curl->multi_info_read(impl_->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = impl_->running.find(message->easy_handle);
      if (it == impl_->running.end()) continue;
      // Taken over before the erase, which would otherwise destroy the transfer along with its map
      // entry.
      std::unique_ptr<Impl::Transfer> transfer = std::move(it->second);
      impl_->running.erase(it);
      impl_->curl->multi_remove_handle(impl_->multi, transfer->easy);
      Impl::fill_result(*transfer, message->data.result);
      finished.push_back(std::move(transfer));
    }
  }
  // Results become visible before any callback runs, so a callback may look at other tickets.
  for (auto& transfer : finished) transfer->result->done = true;
  // The list is local, so a callback may call request() without disturbing this loop. Refused
  // requests come first, since finished began with them.
  for (auto& transfer : finished) {
    if (transfer->on_done) transfer->on_done(*transfer->result);
  }
}

// Inside a callback, the requests delivered by the same poll() are no longer counted, as they have
// left both containers.
int CurlHttpClient::pending_count() const {
  return static_cast<int>(impl_->running.size() + impl_->refused.size());
}

std::unique_ptr<HttpClient> make_system_http_client() { return std::make_unique<CurlHttpClient>(); }

}  // namespace engine
