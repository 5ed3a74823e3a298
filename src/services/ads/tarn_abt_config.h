#pragma once
// Remotely tuned configurations, one object per configuration id, refreshed on every use.
//
// Callers ask Get(id) at each use and never keep the object across frames:
//
//   if (!InsertAbt::Get("levelclear_int").open) return;
//   if (GameStartAbt::Get("game_start").haveConfig()) open_the_gate();
//
// Get makes the object on first use (with the class's initial values), then refreshes it: it
// asks the ad SDK (ZunBrio::GetAbtConfig; AbTestService while no SDK is connected) for the id's
// JSON text and stores every member's value, as text, in `configs` (numbers in their JSON form,
// strings as they are, null as ""). A later fetch overwrites the keys it holds and leaves the
// others, so whatever arrived once stays until the process ends. Nothing, an empty text, or a text that is
// not a JSON object changes nothing. Then every known key is parsed from `configs` as a decimal integer
// (surrounding blanks and a sign allowed, 32-bit range); an absent or non-integer value ("1.5", "true", "")
// gives the key's default. "open" is the exception: such a value leaves `open` as it was.
//
// Objects live for the whole process, in one registry per concrete class. Log lines go to the log
// given to SetLog (none: silent).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace wordwheel {

class TarnAbtConfigBase {
 public:
  virtual ~TarnAbtConfigBase() = default;
  TarnAbtConfigBase(const TarnAbtConfigBase&) = delete;
  TarnAbtConfigBase& operator=(const TarnAbtConfigBase&) = delete;

  std::string adid;  // the configuration id; also the ad placement id and the counters' prefix
  std::map<std::string, std::string, std::less<>> configs;  // every key seen in any fetch
  bool open = true;

  // Refreshes from the service and parses. Concrete classes run this first, then their own keys.
  virtual void GetConfig();

  static void SetLog(engine::Log* log) { log_ = log; }
  // Forgets every configuration object of every class: for tests.
  static void ResetAll();

 protected:
  explicit TarnAbtConfigBase(std::string id) : adid(std::move(id)) {}

  // configs[key] as a decimal integer; nullopt when absent or not one.
  std::optional<int> ConfigInt(std::string_view key) const;

  static void WriteLog(std::string_view text) {
    if (log_) log_->log(text);
  }
  static void OnResetAll(std::function<void()> reset);

 private:
  static inline engine::Log* log_ = nullptr;
};

// The registry and Get of one concrete class T (T derives from TarnAbtConfig<T>).
template <class T>
class TarnAbtConfig : public TarnAbtConfigBase {
 public:
  using Registry = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  static T& Get(std::string_view id) {
    const std::string id_text(id);
    WriteLog("Get id = " + id_text);
    Registry& abts = ABTs();
    auto it = abts.find(id);
    if (it == abts.end()) it = abts.emplace(id_text, std::unique_ptr<T>(new T(id_text))).first;
    WriteLog("Get id 49 = " + id_text);
    T& abt = *it->second;
    WriteLog("Get id 52 = " + id_text);
    abt.GetConfig();
    WriteLog("Get id 54 = " + id_text);
    return abt;
  }

  // Every object of this class made so far, by id.
  static Registry& ABTs() {
    static Registry registry;
    static const bool hooked = (OnResetAll([] { registry.clear(); }), true);
    (void)hooked;
    return registry;
  }

 protected:
  using TarnAbtConfigBase::TarnAbtConfigBase;
};

}  // namespace wordwheel
