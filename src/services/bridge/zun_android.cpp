/*
 * Keeps key-value settings on the Java side and passes share, quit and metadata requests to it.
 * The save overloads meet in Save and the loads in Load; both leave early off Android and put the
 * application context first among the arguments. Each typed load then converts the returned
 * NativeValue to its own C++ type.
 */
#include "src/services/bridge/zun_android.h"

#include "src/services/bridge/native_bridge.h"

namespace wordwheel {
namespace {

// The Java application context, asked for at each data call as the native side expects.
NativeArg Context() {
  // A reply that holds no object becomes an empty NativeObject, so the argument list keeps its
  // shape, with the context first and the key second.
  const NativeValue ctx = NativeBridge::CallStatic(java::kZunAndroid, "ApplicationContext");
  if (const auto* object = std::get_if<NativeObject>(&ctx)) return *object;
  return NativeObject{};
}

void Save(std::string_view key, NativeArg value) {
  if (!NativeBridge::IsAndroid()) return;
  NativeBridge::CallStatic(java::kZunAndroid, "SaveData", {Context(), std::string(key), std::move(value)});
}

NativeValue Load(std::string_view method, std::string_view key) {
  // This empty value still passes through the caller's AsText, AsInt, AsFloat or AsBool, which
  // turns it into the default.
  if (!NativeBridge::IsAndroid()) return {};
  return NativeBridge::CallStatic(java::kZunAndroid, method, {Context(), std::string(key)});
}

}  // namespace

void ZunAndroid::awake() { NativeBridge::OpenJavaClass(java::kZunAndroid); }

void ZunAndroid::NativeShare(std::string_view image_path) {
  NativeBridge::CallStatic(java::kZunAndroid, "NativeShare", {std::string(image_path)});
}

void ZunAndroid::QuitDialog() { NativeBridge::CallStatic(java::kZunAndroid, "QuitDialog"); }

std::string ZunAndroid::GetMetaID(std::string_view key) {
  return AsText(NativeBridge::CallStatic(java::kZunAndroid, "GetMetaID", {std::string(key)}));
}

void ZunAndroid::SaveData(std::string_view key, std::string_view value) { Save(key, std::string(value)); }
// The braces refuse to compile if int is wider than 32 bits, so no value is cut silently.
void ZunAndroid::SaveData(std::string_view key, int value) { Save(key, std::int32_t{value}); }
void ZunAndroid::SaveData(std::string_view key, float value) { Save(key, value); }
void ZunAndroid::SaveData(std::string_view key, bool value) { Save(key, value); }

std::string ZunAndroid::LoadDataString(std::string_view key) { return AsText(Load("LoadDataString", key)); }
int ZunAndroid::LoadDataInt(std::string_view key) { return AsInt(Load("LoadDataInt", key)); }
float ZunAndroid::LoadDataFloat(std::string_view key) { return AsFloat(Load("LoadDataFloat", key)); }
bool ZunAndroid::LoadDataBoolean(std::string_view key) { return AsBool(Load("LoadDataBoolean", key)); }

}  // namespace wordwheel
