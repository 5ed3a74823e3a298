#pragma once
// ZunReYunAPI: app events reported straight to the ReYun analytics service over its REST
// collection interface. Each operation builds one small JSON body and posts it to the collection
// address followed by the event type:
//
//   ZunReYunAPI::Event("level_5");
//   // POST {Host}/receive/rest/event
//   // {"appid":"...","who":"<install id>","what":"level_5","context":{"deviceid":"<install id>"}}
//
// Bodies are compact, members in a fixed order, with every character outside printable ASCII
// written as a \u escape of four lower-case hex digits (bytes that are not UTF-8 become U+FFFD).
// No headers are added beyond the HTTP client's defaults.
//
// Nothing leaves the machine unless a host is set (the publisher setting "reyun.host"): with an
// empty host the component says so once in the log and sends nothing. Each request is a routine
// on the component that waits for the answer and logs it (the response text, or the error text
// as a warning, either cut to its first 200 bytes on one line); there is no retry and no queue.
// An answer past 64 KiB is not kept: the request fails with the HTTP client's "longer than" error. Operations
// while no component exists send nothing. Requests go through the world's engine::HttpClient.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace wordwheel {

class ZunReYunAPI : public engine::Component {
 public:
  static constexpr std::string_view kPath = "/receive/rest/";

  // Scene values from the publisher settings.
  std::string AppID;
  std::string Host;  // scheme and host, e.g. "https://log.example.com"; empty: nothing is sent

  static ZunReYunAPI* Instance() { return instance_; }
  // The device's unique identifier.
  static std::string Who();
  // The collection base address: Host followed by "/receive/rest/".
  std::string Url() const;

  static void Install();
  static void Startup();
  static void Register();
  static void Loggedin();
  static void Payment();
  static void Economy();
  static void Quest();
  static void Event(std::string_view id);
  static void Heartbeat();

  // The body of each operation, as sent.
  static std::string InstallBody(std::string_view app_id, std::string_view device_id);
  static std::string StartupBody(std::string_view app_id, std::string_view device_id);
  static std::string RegisterBody(std::string_view app_id, std::string_view who);
  static std::string LoggedinBody(std::string_view app_id, std::string_view who);
  static std::string PaymentBody(std::string_view app_id, std::string_view who);
  static std::string EconomyBody(std::string_view app_id, std::string_view who);
  static std::string QuestBody(std::string_view app_id, std::string_view who);
  static std::string EventBody(std::string_view app_id, std::string_view who, std::string_view what);
  static std::string HeartbeatBody(std::string_view app_id, std::string_view who);

  // Posts one body to Url() + api and logs the answer.
  engine::Routine Request(std::string api, std::string data);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  // Starts Request on the instance, or says once that nothing is sent.
  static void Send(std::string_view api, std::string body);

  static inline ZunReYunAPI* instance_ = nullptr;
  bool told_no_host_ = false;
};

}  // namespace wordwheel
