#pragma once
// CallBackInfo and CallBackManager: how an asynchronous native or ad result reaches the code that
// asked for it.
//
// A request builds a callback set, adds an action for each result it cares about, registers the
// set and passes the returned id text to the native side, which echoes it in its reply; the reply
// handler looks the id up and runs the set with the mapped result.
//
//   auto cbi = std::make_shared<CallBackInfo>();
//   cbi->Add(CallBackManager::ShareResult::成功, [] { pay(); });
//   std::string id = CallBackManager::Set(cbi);            // "id" + the set's number
//   NativeBridge::CallStatic("com.zun.sdk.ZunShareSDK", "Share", {id, ...});
//   ... later, from the reply:  CallBackManager::Get(id)->Run(CallBackManager::ShareResult::成功);
//
// Sets are shared: the request's closure and the registry both hold one, so a set lives until the
// last reply has been dispatched. A set whose request never gets a reply stays registered for the
// rest of the process. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwheel {

class CallBackInfo;

class CallBackManager {
 public:
  // Result of one ad request.
  enum class ADResult {
    点击 = 0,      // the player clicked the ad
    关闭 = 1,      // the ad was closed
    开始展示 = 2,  // display started (rewarded ad opened)
    展示结束 = 3,  // display finished (interstitial shown)
    没有广告 = 4,  // no ad available; nothing was shown
    发放奖励 = 5,  // grant the reward
    不发奖励 = 6,  // withhold the reward (the player abandoned the ad)
  };
  enum class ShareResult { 成功 = 0, 失败 = 1 };
  enum class ConnectResult { 成功 = 0, 失败 = 1 };

  // Registers `info` (a new empty set when null) under its id text and returns that id.
  static std::string Set(std::shared_ptr<CallBackInfo> info);
  // The set registered under `id`, removed from the registry when `clear`; a new empty set when
  // the id is unknown (so running it does nothing and the registry is unchanged).
  static std::shared_ptr<CallBackInfo> Get(std::string_view id, bool clear = true);

  static bool IsPending(std::string_view id);
  static std::size_t PendingCount();
  // A new process: tests start with an empty registry.
  static void ResetForTests();

 private:
  static std::map<std::string, std::shared_ptr<CallBackInfo>, std::less<>>& CallBacks();
};

using ADResult = CallBackManager::ADResult;
using ShareResult = CallBackManager::ShareResult;
using ConnectResult = CallBackManager::ConnectResult;

class CallBackInfo {
 public:
  using Action = std::function<void()>;

  CallBackInfo();

  // The id text the registry keys this set by: "id" followed by the set's number.
  const std::string& IdText() const { return id_text_; }

  // Replaces the chain stored for `result` by `action` alone.
  template <class Result>
  void Set(Result result, Action action) {
    auto& chain = callbacks_[Key(result)];
    chain.clear();
    if (action) chain.push_back(std::move(action));
  }
  // Appends `action` to the chain for `result`; chained actions run in the order added.
  template <class Result>
  void Add(Result result, Action action) {
    if (action) callbacks_[Key(result)].push_back(std::move(action));
  }
  // The chain stored for `result` as one action, or an empty action when there is none.
  template <class Result>
  Action Get(Result result) const {
    auto it = callbacks_.find(Key(result));
    if (it == callbacks_.end() || it->second.empty()) return {};
    return [chain = it->second] {
      for (const auto& action : chain) action();
    };
  }
  // Runs the chain for `result`; nothing when there is none. The chain is copied first, so an
  // action that changes this set does not disturb the run.
  template <class Result>
  void Run(Result result) const {
    if (Action action = Get(result)) action();
  }

 private:
  // Results of different enumerations with the same number are different keys.
  using ResultKey = std::pair<int, int>;
  static ResultKey Key(ADResult r) { return {0, static_cast<int>(r)}; }
  static ResultKey Key(ShareResult r) { return {1, static_cast<int>(r)}; }
  static ResultKey Key(ConnectResult r) { return {2, static_cast<int>(r)}; }

  std::string id_text_;
  std::map<ResultKey, std::vector<Action>> callbacks_;
};

}  // namespace wordwheel
