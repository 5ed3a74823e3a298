#include "engine/net/recording_http_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

class RecordingHttpClientTest : public ::testing::Test {
 protected:
  // Both members exist by the time the body runs. The world is declared last and so is destroyed
  // first, while the client attached to it is still alive.
  RecordingHttpClientTest() { http.attach_to(world); }
  RecordingHttpClient http;
  World world;
};

TEST_F(RecordingHttpClientTest, KeepsRequestsAndDeliversAnswersAtTheNextFrame) {
  std::vector<std::string> delivered;
  auto note = [&delivered](const HttpResult& r) { delivered.push_back(r.error.empty() ? r.body : r.error); };
  HttpTicket event =
      http.request({"POST", "https://example.test/receive/rest/event", {}, "{\"what\":1}"}, note);
  HttpTicket install = http.request({"POST", "https://example.test/receive/rest/install", {}, "{}"}, note);
  ASSERT_EQ(http.requests().size(), 2u);
  EXPECT_EQ(http.requests()[0].body, "{\"what\":1}");

  world.step(1.0f / 60);
  EXPECT_FALSE(event.done()) << "unanswered requests stay pending";
  // Answered in reverse, the second request before the first, to show that delivery follows the
  // order of the requests and not of the answers.
  http.fail(1, "Couldn't connect to server");
  http.reply(0, 200, "ok");
  EXPECT_FALSE(event.done()) << "answers arrive with the next poll, as for real";
  // An answered request counts as pending until a poll has delivered it.
  EXPECT_EQ(http.pending_count(), 2);

  world.step(1.0f / 60);
  EXPECT_TRUE(event.result().succeeded());
  EXPECT_EQ(event.result().status, 200);
  EXPECT_EQ(install.result().error, "Couldn't connect to server");
  EXPECT_EQ(delivered, (std::vector<std::string>{"ok", "Couldn't connect to server"})) << "in request order";
  world.step(1.0f / 60);
  EXPECT_EQ(delivered.size(), 2u);
  EXPECT_EQ(http.pending_count(), 0);
}

TEST_F(RecordingHttpClientTest, AnErrorStatusAndABadRequestCarryErrorText) {
  HttpTicket missing = http.request({"GET", "https://example.test/missing"});
  HttpTicket bad = http.request({"GET", ""});
  http.reply(0, 404, "no such page");
  world.step(1.0f / 60);
  EXPECT_EQ(missing.result().body, "no such page");
  EXPECT_FALSE(missing.result().error.empty());
  EXPECT_TRUE(bad.done()) << "refused requests need no answer from the test";
  // A refused request carries the very text the shared request check gives.
  EXPECT_EQ(bad.result().error, find_request_error(HttpRequest{"GET", ""}));
}

TEST_F(RecordingHttpClientTest, AnAnswerPastTheRequestsCapFailsAsTheRealClientWould) {
  HttpRequest small{"GET", "https://example.test/a"};
  small.max_reply_bytes = 4;
  HttpTicket over = http.request(small);
  HttpTicket at_cap = http.request(small);
  // Five bytes against a cap of four: the request fails, yet the first four bytes are kept. The
  // other reply is exactly four long and succeeds, so the cap itself is still allowed.
  http.reply(0, 200, "12345");
  http.reply(1, 200, "1234");
  world.step(1.0f / 60);
  EXPECT_EQ(over.result().error, reply_too_long_error(4));
  EXPECT_EQ(over.result().body, "1234");
  EXPECT_TRUE(at_cap.result().succeeded());
}

TEST_F(RecordingHttpClientTest, ACallbackMayMakeTheNextRequest) {
  HttpTicket second;
  // The returned ticket is dropped, and the callback must run all the same.
  http.request({"GET", "https://example.test/a"}, [&](const HttpResult&) {
    second = http.request({"GET", "https://example.test/b"});
  });
  http.reply(0, 200, "a");
  world.step(1.0f / 60);
  // Stops the test here if the callback made no request, since index 1 would then not exist to be
  // answered.
  ASSERT_EQ(http.requests().size(), 2u);
  http.reply(1, 200, "b");
  world.step(1.0f / 60);
  EXPECT_EQ(second.result().body, "b");
}

TEST(RecordingHttpClientDeath, AnsweringTwiceIsAFaultOfTheTest) {
  RecordingHttpClient http;
  http.request({"GET", "https://example.test/"});
  http.reply(0, 200, "");
  // The death test runs its statement in a child process, so this client still holds just its
  // first answer. No step has come between: a second answer is refused even before the first is
  // delivered.
  EXPECT_DEATH(http.reply(0, 200, ""), "already answered");
  EXPECT_DEATH(http.fail(5, "x"), "does not exist");
}

}  // namespace
}  // namespace engine
