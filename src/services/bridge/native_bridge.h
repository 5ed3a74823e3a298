#pragma once
// NativeBridge: the one door from the game to the phone's native layer. Every bridge class asks
// it which platform is running (read from engine::Application at the moment of the call) and
// makes its calls through it; the calls only go out on their own platform — Java calls on
// Android, entry points on iPhone — so a bridge written as
//
//   if (NativeBridge::IsAndroid()) NativeBridge::CallStatic(kZunAndroid, "ShowMessage", {msg});
//   else if (NativeBridge::IsIPhone()) NativeBridge::CallEntry("ZuniOS_ShowMessage", {msg});
//
// does nothing on the desktop. Unbound (no scene yet, tests that build none) the platform is
// Other and every call answers nothing.
//
// The scene's NativeBridgeHost binds it from the world's services (engine::Application, the
// NativeLayer when one is provided, engine::Log) when the scene is created, and unbinds when it
// goes. Main thread only.
#include <string_view>

#include "engine/core/application.h"
#include "src/services/bridge/native_layer.h"

namespace engine {
class Log;
}

namespace wordwheel {

class NativeBridge {
 public:
  static void Bind(const engine::Application* application, NativeLayer* layer, engine::Log* log);
  static void Unbind() { Bind(nullptr, nullptr, nullptr); }

  static engine::RuntimePlatform Platform();
  static bool IsAndroid() { return Platform() == engine::RuntimePlatform::Android; }
  static bool IsIPhone() { return Platform() == engine::RuntimePlatform::IPhonePlayer; }
  static bool IsEditor() { return Platform() == engine::RuntimePlatform::Editor; }

  // Handles, made once by a bridge component when it is created; Android only.
  static void OpenJavaClass(std::string_view java_class);
  static void OpenJavaObject(std::string_view java_class);
  // Java calls; Android only, otherwise nothing is called and nothing answers.
  static NativeValue CallStatic(std::string_view java_class, std::string_view method, NativeArgs args = {});
  static NativeValue CallInstance(std::string_view java_class, std::string_view method, NativeArgs args = {});
  // A native entry point; iPhone only.
  static NativeValue CallEntry(std::string_view entry_point, NativeArgs args = {});

  // The system browser; Android and iPhone only.
  static void OpenUrl(std::string_view url);

  // The engine log lines of the bridge ("ZunShareSDK_OnShareResult = ..."); dropped when unbound.
  static void Log(std::string_view text);
  static engine::Log* BoundLog() { return log_; }

  // The running application's description (version, device), or null when unbound.
  static const engine::Application* BoundApplication() { return application_; }

 private:
  static NativeValue Call(engine::RuntimePlatform platform, NativeCall call);

  static inline const engine::Application* application_ = nullptr;
  static inline NativeLayer* layer_ = nullptr;
  static inline engine::Log* log_ = nullptr;
};

// The Java classes of "com.zun.sdk" the game calls.
namespace java {
inline constexpr std::string_view kZunAndroid = "com.zun.sdk.ZunAndroid";
inline constexpr std::string_view kZunAppReceiver = "com.zun.sdk.ZunAppReceiver";
inline constexpr std::string_view kZunShareSDK = "com.zun.sdk.ZunShareSDK";
inline constexpr std::string_view kZunGooglePlay = "com.zun.sdk.ZunGooglePlay";
inline constexpr std::string_view kZunNotification = "com.zun.sdk.ZunNotification";
inline constexpr std::string_view kZunTarnAnalysis = "com.zun.sdk.ZunTarnAnalysis";
inline constexpr std::string_view kZunAppsFlyer = "com.zun.sdk.ZunAppsFlyer";
inline constexpr std::string_view kZunOPPOMobAd = "com.zun.sdk.ZunOPPOMobAd";
}  // namespace java

}  // namespace wordwheel
