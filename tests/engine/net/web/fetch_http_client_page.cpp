// The browser's HTTP client checked in a real browser: this page (fetch_check.html, built with the
// browser build) sends its requests to the server that serves it (scripts/web_page_driver.py, which
// answers POST /echo with "ok <bytes> <X-Game header>" and GET /slow with "late" after half a
// second) and prints one line per case to the console,
// "fetch check: ok NAME" or "fetch check: FAILED NAME: why", then "fetch check: done, N failed".
// The driver's fetch-check command opens it and fails on any FAILED line.
#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web/fetch_http_client.h"

namespace {

struct Case {
  std::string name;
  engine::HttpTicket ticket;
  int callbacks = 0;
  std::function<std::string(const engine::HttpResult&)> check;  // why it failed; empty when it held
};

struct Check {
  engine::FetchHttpClient http;
  // A client destroyed while its request is with the browser: the ticket must read done with an
  // error at once, and the reply arriving later must run no callback and break nothing.
  engine::HttpTicket orphan;
  int orphan_callbacks = 0;
  std::vector<std::unique_ptr<Case>> cases;
  double started_ms = 0;
  bool reported = false;
  int early_failures = 0;  // found while the cases were being set up
};

Check* check = nullptr;

void add(std::string name, engine::HttpRequest request,
         std::function<std::string(const engine::HttpResult&)> verdict) {
  auto c = std::make_unique<Case>();
  c->name = std::move(name);
  c->check = std::move(verdict);
  Case* raw = c.get();
  c->ticket = check->http.request(std::move(request), [raw](const engine::HttpResult&) { ++raw->callbacks; });
  check->cases.push_back(std::move(c));
}

std::string expect(bool holds, const std::string& why) { return holds ? std::string() : why; }

void on_frame() {
  check->http.poll();
  bool all_done = true;
  for (const auto& c : check->cases) all_done = all_done && c->ticket.done();
  const double age_ms = emscripten_get_now() - check->started_ms;
  const bool timed_out = age_ms > 15000;
  // The orphaned request's reply comes after half a second; wait past it.
  if ((!all_done && !timed_out) || age_ms < 1500 || check->reported) return;
  check->reported = true;
  check->http.poll();  // a second poll must not deliver anything again
  int failed = check->early_failures;
  for (const auto& c : check->cases) {
    std::string why;
    if (!c->ticket.done())
      why = "not finished after 15 s";
    else if (c->callbacks != 1)
      why = "its callback ran " + std::to_string(c->callbacks) + " times";
    else
      why = c->check(c->ticket.result());
    if (!why.empty()) ++failed;
    std::printf("fetch check: %s %s%s\n", why.empty() ? "ok" : "FAILED", c->name.c_str(),
                why.empty() ? "" : (": " + why).c_str());
  }
  const engine::HttpResult& orphan = check->orphan.result();
  const bool orphan_ok = orphan.done && orphan.error == "HTTP client closed before the request finished" &&
                         check->orphan_callbacks == 0;
  if (!orphan_ok) ++failed;
  std::printf("fetch check: %s a client closed mid-request marks it failed and runs no callback\n",
              orphan_ok ? "ok" : "FAILED");
  const int left = check->http.pending_count();
  if (left != 0) {
    ++failed;
    std::printf("fetch check: FAILED nothing pending at the end: %d left\n", left);
  }
  std::printf("fetch check: done, %d failed\n", failed);
  emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  check = new Check;  // as long as the page
  check->started_ms = emscripten_get_now();
  add("a GET gives the status and the whole body", {"GET", "fetch_check.html"},
      [](const engine::HttpResult& r) {
        return expect(r.succeeded() && r.status == 200 && r.body.find("<html") != std::string::npos,
                      "status " + std::to_string(r.status) + ", error '" + r.error + "'");
      });
  add("a missing page fails with its status", {"GET", "no-such-file.txt"}, [](const engine::HttpResult& r) {
    return expect(!r.succeeded() && r.status == 404 && r.error.find("HTTP status 404") == 0,
                  "error '" + r.error + "'");
  });
  engine::HttpRequest capped{"GET", "fetch_check.html"};
  capped.max_reply_bytes = 16;
  add("a reply past its cap fails with what fits", capped, [](const engine::HttpResult& r) {
    return expect(r.error == engine::reply_too_long_error(16) && r.body.size() == 16 && r.body.find("<") == 0,
                  "error '" + r.error + "', " + std::to_string(r.body.size()) + " bytes");
  });
  const std::string body("level\0five caf\xC3\xA9", 15);
  add("a POST sends its body byte for byte and its headers",
      {"POST", "echo", {{"Content-Type", "application/octet-stream"}, {"X-Game", "wordwheel"}}, body},
      [](const engine::HttpResult& r) {
        return expect(r.succeeded() && r.body == "ok 15 wordwheel",
                      "reply '" + r.body + "', error '" + r.error + "'");
      });
  add("a request that cannot be sent fails at the next poll", {"BAD METHOD", "fetch_check.html"},
      [](const engine::HttpResult& r) {
        return expect(r.error.find("bad method") != std::string::npos, "error '" + r.error + "'");
      });
  if (check->cases.back()->ticket.done()) {
    ++check->early_failures;
    std::printf("fetch check: FAILED a refused request is done inside request(), before any poll\n");
  }
  add("a server nobody answers fails with the browser's reason", {"GET", "http://127.0.0.1:9/"},
      [](const engine::HttpResult& r) {
        return expect(!r.succeeded() && r.status == 0 && r.error.find("could not reach") != std::string::npos,
                      "status " + std::to_string(r.status) + ", error '" + r.error + "'");
      });
  {
    engine::FetchHttpClient short_lived;
    check->orphan =
        short_lived.request({"GET", "slow"}, [](const engine::HttpResult&) { ++check->orphan_callbacks; });
  }
  emscripten_set_main_loop(on_frame, 0, 0);
  return 0;
}
