/*
 * Runs the curl-based HTTP client against real sockets on the loopback interface. A request
 * returns a ticket at once; polling moves the transfer along, fills in the ticket's result and
 * runs the callback. Most tests therefore start a request, poll until its ticket is done, and then
 * compare the result with what the local server recorded or is known to answer. Others use a
 * server that stays silent, a closed port or a request that cannot be sent, to see that failures
 * arrive by the same route.
 */
#include "engine/net/curl_http_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/engine/net/local_server.h"

namespace engine {
namespace {

using test::poll_until_done;

// The client is declared after the server and so is destroyed first, which ends its transfers
// before the server stops and joins its thread.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  test::LocalServer server;
  CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, APostReachesTheServerWithTheExactBodyAndHeaders) {
  static constexpr char kBody[] = "{\"what\":\"level_5\",\"note\":\"caf\xC3\xA9\"}\0tail";
  // The explicit length keeps the bytes after the embedded NUL, where a plain C string conversion
  // would stop; the minus one drops the literal's own terminator.
  const std::string body(kBody, sizeof kBody - 1);  // UTF-8 and a NUL, all to be sent
  int calls = 0;
  HttpResult seen_by_callback;
  HttpTicket ticket = http.request({"POST",
                                    server.url("/receive/rest/event"),
                                    {{"Content-Type", "application/json"}, {"X-Game", "wordwheel"}},
                                    body},
                                   [&](const HttpResult& r) {
                                     ++calls;
                                     seen_by_callback = r;
                                   });
  EXPECT_FALSE(ticket.done()) << "nothing is delivered before a poll";

  poll_until_done(http, ticket);
  // A copy taken under the server's lock, since the handler fills the record on the server's
  // thread.
  const test::SeenRequest seen = server.last_seen();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/receive/rest/event");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/json");
  EXPECT_EQ(seen.headers.find("X-Game")->second, "wordwheel");

  const HttpResult& result = ticket.result();
  EXPECT_TRUE(result.succeeded());
  EXPECT_EQ(result.status, 200);
  // The server answers with the number of body bytes it received, so this confirms the length from
  // the far side.
  EXPECT_EQ(result.body, "ok " + std::to_string(body.size()));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen_by_callback.body, result.body);
  http.poll();
  EXPECT_EQ(calls, 1) << "a result is delivered once";
  EXPECT_EQ(http.pending_count(), 0);
}

TEST_F(CurlHttpClientTest, ALargeBodyGoesOutWholeWithoutWaitingForAContinue) {
  std::string body(3 << 20, '\0');
  // The pattern repeats every 251 bytes, a prime, so it never lines up with power-of-two buffers:
  // a lost, doubled or swapped block shows up as a difference. It also covers NUL and bytes above
  // 127.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 131 % 251);
  HttpRequest request{"PUT", server.url("/echo"), {{"Content-Type", "application/octet-stream"}}, body};
  request.max_reply_bytes = body.size();  // the echo is as long as the body: exactly at the cap
  HttpTicket ticket = http.request(request);
  poll_until_done(http, ticket);
  EXPECT_EQ(ticket.result().status, 200);
  // Compared inside EXPECT_TRUE so that a mismatch prints the size and not three megabytes of
  // binary.
  EXPECT_TRUE(ticket.result().body == body) << "echoed " << ticket.result().body.size() << " bytes";
  // Left to itself, libcurl adds "Expect: 100-continue" to large uploads and waits for the
  // server's go-ahead before sending the body.
  EXPECT_EQ(server.last_seen().headers.count("Expect"), 0u);
}

// An announced length lets a client see at the outset that a reply is too long; a chunked one
// shows it only as the bytes add up. Both must end in the same error.
TEST_F(CurlHttpClientTest, AReplyPastTheCallersCapFailsWithAClearErrorAndKeepsNoMoreThanTheCap) {
  struct Case {
    const char* what;
    const char* path;  // /bytes announces its length, /stream does not
    std::size_t reply_bytes;
    std::size_t cap_bytes;  // 0: the default cap
    bool fits;
  };
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const Case cases[] = {
      {"a short reply under the default cap", "/bytes", 1000, 0, true},
      {"a reply of exactly the default cap", "/bytes", kMiB, 0, true},
      {"an announced reply one byte past the default cap", "/bytes", kMiB + 1, 0, false},
      {"a streamed reply past the default cap", "/stream", 3 * kMiB, 0, false},
      {"a streamed reply under a raised cap", "/stream", 3 * kMiB, 4 * kMiB, true},
      {"a streamed reply past a small cap", "/stream", 200'000, 100'000, false},
      {"an announced reply past a small cap", "/bytes", 200'000, 100'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpRequest request{"GET", server.url(std::string(c.path) + "?n=" + std::to_string(c.reply_bytes))};
    if (c.cap_bytes != 0) request.max_reply_bytes = c.cap_bytes;
    // Read back from the request so that the cases with cap 0 expect the default's number in the
    // error text.
    const std::size_t cap = request.max_reply_bytes;
    HttpTicket ticket = http.request(request);
    poll_until_done(http, ticket);
    const HttpResult& result = ticket.result();
    if (c.fits) {
      EXPECT_TRUE(result.succeeded()) << result.error;
      EXPECT_EQ(result.body.size(), c.reply_bytes);
    } else {
      EXPECT_FALSE(result.succeeded());
      EXPECT_EQ(result.error,
                "HTTP reply: longer than the " + std::to_string(cap) + " bytes this request accepts");
      EXPECT_LE(result.body.size(), cap);
    }
  }
  EXPECT_EQ(http.pending_count(), 0);
}

// A 404 is a complete exchange: status and body are kept, but it does not count as success, and
// the error holds the status line.
TEST_F(CurlHttpClientTest, AnErrorStatusComesBackWithItsBodyAndStatusLine) {
  HttpTicket ticket = http.request({"GET", server.url("/missing")});
  poll_until_done(http, ticket);
  EXPECT_EQ(ticket.result().status, 404);
  EXPECT_EQ(ticket.result().body, "no such page");
  EXPECT_EQ(ticket.result().error, "HTTP/1.1 404 Not Found");
  EXPECT_FALSE(ticket.result().succeeded());
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersTimesOutWithoutBlockingAPoll) {
  test::SilentServer silent;
  HttpRequest request{"POST", silent.url("/receive/rest/event"), {}, "{}"};
  // Longer than the total on purpose: the kernel completes the connection at once, so the 0.3
  // second total limit is what must end the request.
  request.connect_timeout_sec = 2.0f;
  request.total_timeout_sec = 0.3f;
  HttpTicket ticket = http.request(request);
  const int polls = poll_until_done(http, ticket);
  // Polls are about a millisecond apart, so 0.3 seconds gives many of them; a poll that waited for
  // the transfer would leave just one or two.
  EXPECT_GT(polls, 2) << "a poll returned only when the request ended";
  EXPECT_EQ(ticket.result().status, 0);
  EXPECT_NE(ticket.result().error.find("timed out"), std::string::npos) << ticket.result().error;
}

TEST_F(CurlHttpClientTest, ARefusedConnectionGivesErrorText) {
  HttpTicket ticket = http.request({"GET", "http://127.0.0.1:" + std::to_string(test::closed_port()) + "/"});
  poll_until_done(http, ticket);
  EXPECT_EQ(ticket.result().status, 0);
  // The missing first letter lets the text match "Connect" as well as "connect".
  EXPECT_NE(ticket.result().error.find("onnect"), std::string::npos) << ticket.result().error;
}

TEST_F(CurlHttpClientTest, ARequestThatCannotBeSentFinishesAtTheNextPoll) {
  struct Case {
    const char* what;
    HttpRequest request;
    const char* error_part;
  };
  // In the timeout case the last two values are the connect and total limits, so it is the zero
  // total that gets refused.
  const std::vector<Case> cases{
      {"no url", {"GET", ""}, "no URL"},
      {"header injection", {"GET", server.url("/hello"), {{"X-A", "1\r\nX-B: 2"}}}, "line break"},
      {"no timeout", {"GET", server.url("/hello"), {}, {}, 1.0f, 0.0f}, "timeouts"},
      {"method with a space", {"GE T", server.url("/hello")}, "method"},
      {"not http", {"GET", "file:///etc/passwd"}, "rotocol"},
  };
  for (const Case& c : cases) {
    bool called = false;
    HttpTicket ticket = http.request(c.request, [&](const HttpResult&) { called = true; });
    EXPECT_FALSE(called) << c.what << ": never from inside request()";
    poll_until_done(http, ticket);
    EXPECT_TRUE(called) << c.what;
    EXPECT_NE(ticket.result().error.find(c.error_part), std::string::npos)
        << c.what << ": " << ticket.result().error;
  }
  // The /hello handler counts its requests, so a malformed one that slipped out to it would show
  // here.
  EXPECT_EQ(server.request_count(), 0);
}

TEST_F(CurlHttpClientTest, RequestsInFlightTogetherEachFinishOnce) {
  std::vector<HttpTicket> tickets;
  std::vector<int> calls(4, 0);
  // The index is captured by value because the callbacks run after the loop variable is gone.
  for (int i = 0; i < 4; ++i)
    tickets.push_back(http.request({"GET", server.url(i == 3 ? "/missing" : "/hello")},
                                   [&calls, i](const HttpResult&) { ++calls[i]; }));
  EXPECT_EQ(http.pending_count(), 4);
  // Polling for one ticket moves all transfers along, so later tickets may already be done and
  // need no further poll.
  for (const HttpTicket& t : tickets) poll_until_done(http, t);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(tickets[0].result().body, "hello");
  EXPECT_EQ(tickets[3].result().status, 404);
  EXPECT_EQ(http.pending_count(), 0);
}

TEST_F(CurlHttpClientTest, ACallbackMayStartTheNextRequest) {
  HttpTicket second;
  HttpTicket first = http.request({"GET", server.url("/hello")}, [&](const HttpResult&) {
    // Assigned while the first request's result is being delivered. Had the callback not run,
    // second would still be an empty ticket, which reads as done, and the body check below would
    // fail.
    second = http.request({"POST", server.url("/receive/rest/event"), {}, "after"});
  });
  poll_until_done(http, first);
  poll_until_done(http, second);
  EXPECT_EQ(second.result().body, "ok 5");
}

TEST_F(CurlHttpClientTest, TheFrameLoopPollsOnceAttached) {
  World world;
  http.attach_to(world);
  EXPECT_EQ(&world.service<HttpClient>(), &http);
  HttpTicket ticket = http.request({"GET", server.url("/hello")});
  // At least 10,000 pauses of a millisecond bound the wait to some ten seconds, so a client that
  // is never polled fails the test and does not hang it.
  for (int frame = 0; frame < 10'000 && !ticket.done(); ++frame) {
    world.step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(ticket.result().body, "hello");
}

// The inner scope destroys the client with the request still open. The ticket outlives it and must
// read as done with an error, so that code waiting on it does not wait forever.
TEST(CurlHttpClient, ClosingWithARequestInFlightEndsItWithoutCallingBack) {
  test::SilentServer silent;
  bool called = false;
  HttpTicket ticket;
  {
    CurlHttpClient http;
    ticket = http.request({"GET", silent.url("/")}, [&](const HttpResult&) { called = true; });
    http.poll();
  }
  EXPECT_TRUE(ticket.done());
  EXPECT_FALSE(ticket.result().error.empty());
  EXPECT_FALSE(called);
}

// Being done from the start means a loop that waits on an unassigned ticket ends at once.
TEST(HttpTicket, AnEmptyTicketIsDoneWithAnError) {
  const HttpTicket none;
  EXPECT_TRUE(none.done());
  EXPECT_FALSE(none.result().succeeded());
}

}  // namespace
}  // namespace engine
