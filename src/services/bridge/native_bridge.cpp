/*
 * Forwards the game's native calls to the bound layer when the running platform matches the kind
 * of call. The three public call methods each build a NativeCall and name the platform it belongs
 * to, and Call makes the decision for them. Handles and URLs check the platform themselves. All of
 * it reads the three static pointers set by Bind, which are borrowed and must stay valid until
 * they are replaced or unbound.
 */
#include "src/services/bridge/native_bridge.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace wordwheel {

void NativeBridge::Bind(const engine::Application* application, NativeLayer* layer, engine::Log* log) {
  application_ = application;
  layer_ = layer;
  log_ = log;
}

engine::RuntimePlatform NativeBridge::Platform() {
  // Read on each call rather than cached, so a change to the bound application's platform takes
  // effect at once.
  return application_ ? application_->platform : engine::RuntimePlatform::Other;
}

void NativeBridge::OpenJavaClass(std::string_view java_class) {
  if (IsAndroid() && layer_) layer_->open_handle(NativeLayer::HandleKind::JavaClass, java_class);
}

void NativeBridge::OpenJavaObject(std::string_view java_class) {
  if (IsAndroid() && layer_) layer_->open_handle(NativeLayer::HandleKind::JavaObject, java_class);
}

NativeValue NativeBridge::CallStatic(std::string_view java_class, std::string_view method, NativeArgs args) {
  return Call(engine::RuntimePlatform::Android,
              {NativeCall::Kind::JavaStatic, std::string(java_class), std::string(method), std::move(args)});
}

NativeValue NativeBridge::CallInstance(std::string_view java_class, std::string_view method,
                                       NativeArgs args) {
  return Call(engine::RuntimePlatform::Android, {NativeCall::Kind::JavaInstance, std::string(java_class),
                                                 std::string(method), std::move(args)});
}

NativeValue NativeBridge::CallEntry(std::string_view entry_point, NativeArgs args) {
  return Call(engine::RuntimePlatform::IPhonePlayer,
              {NativeCall::Kind::IosEntry, std::string(), std::string(entry_point), std::move(args)});
}

NativeValue NativeBridge::Call(engine::RuntimePlatform platform, NativeCall call) {
  // The empty value returned here holds monostate, which readers such as AsBool turn into their
  // fallback, so callers need no platform check of their own.
  if (Platform() != platform || !layer_) return {};
  return layer_->call(call);
}

void NativeBridge::OpenUrl(std::string_view url) {
  if ((IsAndroid() || IsIPhone()) && layer_) layer_->open_url(url);
}

void NativeBridge::Log(std::string_view text) {
  if (log_) log_->log(text);
}

}  // namespace wordwheel
