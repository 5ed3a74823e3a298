/*
 * Runs ZunReYunAPI end to end against a small HTTP server on the loopback address. A static call
 * makes the component post a JSON body through the curl client, the server's thread records it and
 * answers, and the reply or the failure comes back as a log line while the world is stepped. The
 * tests then compare what the server saw with what the log captured. MakeScene has to run before a
 * call can send anything, and frames have to be stepped for a request to finish. The install id
 * and the log reach the API through global bindings that the fixture sets and removes.
 */
#include "src/services/reyun/zun_reyun_api.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/curl_http_client.h"
#include "engine/routine/routine_runner.h"
#include "engine/settings/memory_settings_backend.h"
#include "engine/settings/settings.h"
#include "src/core/util/player_prefs.h"
#include "src/services/analytics/log_system.h"
#include "tests/engine/net/local_server.h"

namespace wordwheel {
namespace {

constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

// A collection service on 127.0.0.1 that answers every event type and remembers what it got.
class CollectionServer {
 public:
  struct Seen {
    std::string path;
    std::string body;
    std::string content_type;
  };
  CollectionServer() {
    // The handler runs on the server's own threads, so it takes the lock before it touches seen_
    // or reply_, which the test thread uses as well.
    server_.Post(R"(/receive/rest/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.push_back({req.path, req.body, req.get_header_value("Content-Type")});
      res.set_content(reply_, "application/json");
    });
    server_.set_tcp_nodelay(true);        // a reply written in pieces must not wait on a delayed ACK
    server_.set_keep_alive_max_count(1);  // one request a connection, so stop() need not wait one out
    // Binding happens here, before the listening thread starts, so port_ is known by the time
    // host() is called. The system picks a free port, which keeps parallel runs from colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind() blocks until the server is stopped, hence the thread. The loop below
    // holds the constructor back until the server runs, so neither a request nor stop() can come
    // too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~CollectionServer() {
    // stop() has to come before join(), because it is what makes the listening thread return.
    server_.stop();
    thread_.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Hands out a copy made under the lock, so the caller can read it while further requests arrive.
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // What the service answers from now on.
  void answer_with(std::string reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
  std::string reply_ = R"({"status":0})";
};

class ReYunTest : public ::testing::Test {
 protected:
  ReYunTest()
      : lines(log.add_sink<engine::CaptureSink>()),
        settings(std::make_unique<engine::MemorySettingsBackend>(), log) {
    PlayerPrefs::Bind(&settings);
    // This id is what the bodies carry as "deviceid" and, where present, as "who".
    PlayerPrefs::SetString("InstallId", kDevice);
    LogSystem::Bind(&log);
  }
  ~ReYunTest() override {
    // The world goes first, while the log and the preferences are still bound, so a component torn
    // down here can still reach them.
    world.reset();
    LogSystem::Bind(nullptr);
    PlayerPrefs::Bind(nullptr);
  }
  // The log, the routines and the HTTP client are attached before the component is created. AppID
  // and Host are set right after it, before the first step.
  void MakeScene(const std::string& host) {
    world = std::make_unique<engine::World>();
    world->provide<engine::Log>(log);
    routines.attach(*world);
    http.attach_to(*world);
    auto& api = world->create("ZunReYunAPI").add_component<ZunReYunAPI>();
    api.AppID = "ww-app";
    api.Host = host;
  }
  // Frames until `done` holds, a few real seconds at most.
  template <class Done>
  void StepUntil(Done done) {
    // The limit is in real time because the server and curl work in real time, however fast the
    // frames are stepped. The steady clock is not moved by changes to the system time.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      world->step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "not within the bound";
  }
  // For showing that something does not happen: there is no condition to wait for, so a fixed
  // number of frames has to pass.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      world->step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before lines and settings, which are both initialized from it; members are built in
  // the order of declaration and destroyed in reverse.
  engine::Log log;
  engine::CaptureSink& lines;
  engine::Settings settings;
  engine::CurlHttpClient http;
  engine::RoutineRunner routines;
  std::unique_ptr<engine::World> world;
};

TEST_F(ReYunTest, EveryOperationPostsItsBodyToItsEventType) {
  CollectionServer server;
  MakeScene(server.host());
  const std::string d = kDevice;
  struct Case {
    // A plain function pointer is enough, since the lambdas capture nothing and the operations are
    // static.
    void (*send)();
    const char* path;
    std::string body;
  };
  // Bodies are compared as exact text, so key order and the absence of spaces count. Install and
  // startup carry no "who". Payment, economy and quest are called without arguments, and their
  // fields are still sent, as empty strings.
  const std::vector<Case> cases = {
      {[] { ZunReYunAPI::Install(); }, "/receive/rest/install",
       R"({"appid":"ww-app","context":{"deviceid":")" + d + R"("}})"},
      {[] { ZunReYunAPI::Startup(); }, "/receive/rest/startup",
       R"({"appid":"ww-app","context":{"deviceid":")" + d + R"("}})"},
      {[] { ZunReYunAPI::Register(); }, "/receive/rest/register",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d + R"("}})"},
      {[] { ZunReYunAPI::Loggedin(); }, "/receive/rest/loggedin",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d + R"("}})"},
      {[] { ZunReYunAPI::Payment(); }, "/receive/rest/payment",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d +
           R"(","currencyAmount":"","currencytype":"","iapamount":"","iapname":"","paymenttype":"","transactionid":"","virtualcoinamount":""}})"},
      {[] { ZunReYunAPI::Economy(); }, "/receive/rest/economy",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d +
           R"(","itemamount":"","itemname":"","itemtotalprice":""}})"},
      {[] { ZunReYunAPI::Quest(); }, "/receive/rest/quest",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d +
           R"(","questid":"","queststatus":"","questtype":""}})"},
      {[] { ZunReYunAPI::Event("level_5"); }, "/receive/rest/event",
       R"({"appid":"ww-app","who":")" + d + R"(","what":"level_5","context":{"deviceid":")" + d + R"("}})"},
      {[] { ZunReYunAPI::Heartbeat(); }, "/receive/rest/heartbeat",
       R"({"appid":"ww-app","who":")" + d + R"(","context":{"deviceid":")" + d + R"("}})"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    cases[i].send();
    // Waiting for both the arrival and the end of the request keeps one request in flight at a
    // time, so entry i of seen() belongs to case i.
    StepUntil([&] { return server.seen().size() == i + 1 && http.pending_count() == 0; });
    const CollectionServer::Seen seen = server.seen()[i];
    EXPECT_EQ(seen.path, cases[i].path);
    EXPECT_EQ(seen.body, cases[i].body);
  }
  // No header of ours: the client's default label for a posted body.
  EXPECT_EQ(server.seen()[0].content_type, "application/x-www-form-urlencoded");
  EXPECT_TRUE(lines.contains(R"(ZunReYunAPI event = {"status":0})"));
}

TEST_F(ReYunTest, TextOutsidePrintableAsciiIsEscapedWithFourLowerCaseHexDigits) {
  const std::string body = ZunReYunAPI::EventBody("ww", "me", "caf\xc3\xa9\t\"\xf0\x9f\x8e\x89\x7f\xff");
  EXPECT_EQ(
      body,
      R"({"appid":"ww","who":"me","what":"caf\u00e9\t\"\ud83c\udf89\u007f\ufffd","context":{"deviceid":"me"}})");
}

TEST_F(ReYunTest, AFailedRequestIsLoggedOnceAndNotRepeated) {
  const int port = engine::test::closed_port();
  MakeScene("http://127.0.0.1:" + std::to_string(port) + "/");  // a trailing slash is not doubled
  ZunReYunAPI::Event("level_5");
  StepUntil([&] { return lines.count(engine::LogLevel::Warning) > 0; });
  // Thirty more frames, half a second of game time, in which a repeated request would add a second
  // warning.
  StepFrames(30);
  ASSERT_EQ(lines.count(engine::LogLevel::Warning), 1);
  std::string warning;
  for (const auto& line : lines.lines())
    if (line.level == engine::LogLevel::Warning) warning = line.text;
  // rfind with position 0 can match only at the start, so this tests the prefix. The next check
  // wants some reason after it without fixing its wording.
  EXPECT_EQ(warning.rfind("ZunReYunAPI event = ", 0), 0u) << warning;
  EXPECT_GT(warning.size(), std::string("ZunReYunAPI event = ").size());
  EXPECT_EQ(http.pending_count(), 0);
}

TEST_F(ReYunTest, ALongAnswerIsLoggedAsAShortPrefixOnOneLineAndAFloodIsRefused) {
  CollectionServer server;
  MakeScene(server.host());
  // A line break inside the first 200 bytes, and the 200th byte in the middle of an "é".
  const std::string head = "{\"status\":0,\"note\":\"";
  // The head is 20 bytes, the line break makes 21 and the x's 199, so the two bytes of "é" are the
  // 200th and 201st. A cut at 200 would split the character, so the logged prefix ends after the
  // x's, at 199 bytes. The size shown is that of the whole answer, 10203 bytes.
  const std::string long_answer =
      head + "\n" + std::string(178, 'x') + "\u00e9" + std::string(10'000, 'y') + "\"}";
  const std::string flood(5 << 20, 'z');
  struct Case {
    const char* what;
    std::string answer;
    engine::LogLevel level;
    std::string expected_line;
  };
  const std::string prefix = "ZunReYunAPI event = ";
  // Each \r or \n becomes one space, so \r\n leaves two and a reply cannot start a log line of its
  // own. The flood is 5 MiB against a limit of 65536 bytes, so none of it is logged, only a
  // warning.
  const std::vector<Case> cases = {
      {"a long answer", long_answer, engine::LogLevel::Log,
       prefix + head + " " + std::string(178, 'x') + " ... (" + std::to_string(long_answer.size()) +
           " bytes)"},
      {"a short answer with a line break", "{\"a\":1}\r\nX: forged", engine::LogLevel::Log,
       prefix + "{\"a\":1}  X: forged"},
      {"a flood", flood, engine::LogLevel::Warning,
       prefix + "HTTP reply: longer than the 65536 bytes this request accepts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    server.answer_with(c.answer);
    ZunReYunAPI::Event("level_5");
    StepUntil([&] { return !lines.lines().empty() && http.pending_count() == 0; });
    ASSERT_EQ(lines.lines().size(), 1u);
    EXPECT_EQ(lines.lines()[0].level, c.level);
    EXPECT_EQ(lines.lines()[0].text, c.expected_line);
  }
}

TEST_F(ReYunTest, WithoutAHostNothingIsSentAndTheLogSaysSoOnce) {
  MakeScene("");
  ZunReYunAPI::Startup();
  ZunReYunAPI::Event("level_5");
  StepFrames(5);
  EXPECT_EQ(http.pending_count(), 0);
  // Counted over both calls above: the second one must not repeat the message.
  int said = 0;
  for (const auto& line : lines.lines())
    if (line.text.find("ZunReYunAPI = no host configured") != std::string::npos) ++said;
  EXPECT_EQ(said, 1);
}

TEST_F(ReYunTest, BeforeTheComponentExistsNothingIsSent) {
  // MakeScene has not run, so there is no world and no component; the call has to return quietly,
  // without even a log line.
  ZunReYunAPI::Event("level_5");
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_EQ(http.pending_count(), 0);
}

}  // namespace
}  // namespace wordwheel
