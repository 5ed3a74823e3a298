/*
 * Builds small JSON bodies and posts them as events. An operation checks that a component exists,
 * builds its body from that component's AppID and the device id, and passes it to Send. Send stops
 * at an empty host or starts Request, which posts the body, waits for the ticket and logs the
 * outcome. The static operations reach the component through instance_, set in awake and cleared
 * in on_destroy, so calls made outside that span do nothing.
 */
#include "src/services/reyun/zun_reyun_api.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/routine/routine_runner.h"
#include "src/services/analytics/log_system.h"
#include "src/services/bridge/device_id.h"

namespace wordwheel {
namespace {

using Json = nlohmann::ordered_json;

// "context": the device id first, then the operation's own members, all sent empty.
Json Context(std::string_view device_id, std::initializer_list<const char*> empty_members = {}) {
  // Members go out in the order they are inserted because Json is ordered_json; plain
  // nlohmann::json would sort them by name.
  Json context;
  context["deviceid"] = std::string(device_id);
  for (const char* member : empty_members) context[member] = "";
  return context;
}

// The service answers a few bytes of JSON; anything far longer is not worth keeping.
constexpr std::size_t kMaxReplyBytes = 64 << 10;
// How much of an answer or an error text reaches the log.
constexpr std::size_t kLoggedPrefixBytes = 200;

// The start of `text` as one log line: control characters become spaces (a reply must not be able
// to begin a log line of its own), the cut falls between UTF-8 characters, and a cut says how long
// the whole was.
std::string LogExcerpt(std::string_view text) {
  std::size_t length = text.size();
  if (length > kLoggedPrefixBytes) {
    // text[length] is the first byte left out; while it is a UTF-8 continuation byte the cut moves
    // back. A three-byte character at bytes 199 to 201 has a continuation byte at 200, so the cut
    // falls to 199 and the character is dropped whole.
    length = kLoggedPrefixBytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::string excerpt(text.substr(0, length));
  for (char& c : excerpt) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test for below
    // 0x20, turning UTF-8 text into spaces; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  if (length < text.size()) excerpt += " ... (" + std::to_string(text.size()) + " bytes)";
  return excerpt;
}

// With the default error handler dump throws on text that is not valid UTF-8; replace lets such an
// id or event name through with substitutes. The indent of -1 gives the compact form.
std::string Serialise(const Json& body) {
  return body.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

std::string WithoutWho(std::string_view app_id, std::string_view device_id) {
  Json body;
  body["appid"] = std::string(app_id);
  body["context"] = Context(device_id);
  return Serialise(body);
}

// The same id goes out twice, as who and as the context's deviceid.
std::string WithWho(std::string_view app_id, std::string_view who,
                    std::initializer_list<const char*> context_members = {}) {
  Json body;
  body["appid"] = std::string(app_id);
  body["who"] = std::string(who);
  body["context"] = Context(who, context_members);
  return Serialise(body);
}

std::string AppId() { return ZunReYunAPI::Instance() ? ZunReYunAPI::Instance()->AppID : std::string(); }

}  // namespace

std::string ZunReYunAPI::Who() { return DeviceId::Get(); }

std::string ZunReYunAPI::Url() const {
  // kPath begins with a slash, so those at the end of the host are removed first; "host//" still
  // gives "host/receive/rest/".
  std::string host = Host;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + std::string(kPath);
}

std::string ZunReYunAPI::InstallBody(std::string_view app_id, std::string_view device_id) {
  return WithoutWho(app_id, device_id);
}

std::string ZunReYunAPI::StartupBody(std::string_view app_id, std::string_view device_id) {
  return WithoutWho(app_id, device_id);
}

std::string ZunReYunAPI::RegisterBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who);
}

std::string ZunReYunAPI::LoggedinBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who);
}

std::string ZunReYunAPI::PaymentBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who,
                 {"currencyAmount", "currencytype", "iapamount", "iapname", "paymenttype", "transactionid",
                  "virtualcoinamount"});
}

std::string ZunReYunAPI::EconomyBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who, {"itemamount", "itemname", "itemtotalprice"});
}

std::string ZunReYunAPI::QuestBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who, {"questid", "queststatus", "questtype"});
}

std::string ZunReYunAPI::EventBody(std::string_view app_id, std::string_view who, std::string_view what) {
  Json body;
  body["appid"] = std::string(app_id);
  body["who"] = std::string(who);
  body["what"] = std::string(what);
  body["context"] = Context(who);
  return Serialise(body);
}

std::string ZunReYunAPI::HeartbeatBody(std::string_view app_id, std::string_view who) {
  return WithWho(app_id, who);
}

// The test stands here, as in the operations below, because Send dereferences instance_ unchecked.
void ZunReYunAPI::Install() {
  if (instance_) Send("install", InstallBody(AppId(), Who()));
}
void ZunReYunAPI::Startup() {
  if (instance_) Send("startup", StartupBody(AppId(), Who()));
}
void ZunReYunAPI::Register() {
  if (instance_) Send("register", RegisterBody(AppId(), Who()));
}
void ZunReYunAPI::Loggedin() {
  if (instance_) Send("loggedin", LoggedinBody(AppId(), Who()));
}
void ZunReYunAPI::Payment() {
  if (instance_) Send("payment", PaymentBody(AppId(), Who()));
}
void ZunReYunAPI::Economy() {
  if (instance_) Send("economy", EconomyBody(AppId(), Who()));
}
void ZunReYunAPI::Quest() {
  if (instance_) Send("quest", QuestBody(AppId(), Who()));
}
void ZunReYunAPI::Event(std::string_view id) {
  if (instance_) Send("event", EventBody(AppId(), Who(), id));
}
void ZunReYunAPI::Heartbeat() {
  if (instance_) Send("heartbeat", HeartbeatBody(AppId(), Who()));
}

void ZunReYunAPI::Send(std::string_view api, std::string body) {
  ZunReYunAPI& self = *instance_;
  if (self.Host.empty()) {
    // exchange returns the old flag, so the first call logs and later ones stay quiet; the flag
    // belongs to the component, so a new one logs again.
    if (!std::exchange(self.told_no_host_, true))
      LogSystem::Log("ZunReYunAPI = no host configured (reyun.host); nothing is sent");
    return;
  }
  engine::start_routine(self, self.Request(std::string(api), std::move(body)));
}

// Takes its strings by value: the routine is suspended while it waits, and references to Send's
// arguments would be dangling by then.
engine::Routine ZunReYunAPI::Request(std::string api, std::string data) {
  auto* http = world().find_service<engine::HttpClient>();
  if (!http) {
    LogSystem::LogWarning("ZunReYunAPI " + api + " = no HTTP client; not sent");
    co_return;
  }
  engine::HttpRequest request{"POST", Url() + api, {}, std::move(data)};
  request.max_reply_bytes = kMaxReplyBytes;
  const engine::HttpTicket ticket = http->request(std::move(request));
  auto answered = [ticket] { return ticket.done(); };
  co_await engine::wait_until(answered);
  const engine::HttpResult& result = ticket.result();
  if (!result.error.empty())
    LogSystem::LogWarning("ZunReYunAPI " + api + " = " + LogExcerpt(result.error));
  else
    LogSystem::Log("ZunReYunAPI " + api + " = " + LogExcerpt(result.body));
}

void ZunReYunAPI::awake() { instance_ = this; }

void ZunReYunAPI::on_destroy() {
  // A newer component may have taken over instance_ in its awake, so only the current holder
  // clears it.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace wordwheel
