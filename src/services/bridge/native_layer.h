#pragma once
// NativeLayer: the phone's native side as the game sees it — the maker's Java classes in
// "com.zun.sdk" on Android and the native entry points linked into the iPhone app. Bridge classes
// (the Zun* family) are the only callers; they go through NativeBridge, which decides by platform
// and passes one NativeCall per operation.
//
// Arguments carry their native types, so a call reads as the contract states it:
//   NativeCall{NativeCall::Kind::JavaStatic, "com.zun.sdk.ZunNotification", "Push",
//              {std::int64_t{43200}, std::string("Wordwheel"), std::string("...")}}
// text is std::string, int is std::int32_t, long std::int64_t, float, bool, and the Java
// application context an opaque NativeObject handed back by an earlier call.
//
// The phone build links a layer that reaches Java (JNI) or the entry points; tests use
// RecordingNativeLayer; the desktop has none and every bridge operation takes its local fallback.
// Calls have no error channel: a layer that cannot make a call drops it and answers nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wordwheel {

// A value the native side made and the game only passes back (the Java application context).
struct NativeObject {
  std::string name;
  bool operator==(const NativeObject&) const = default;
};

using NativeArg = std::variant<std::string, std::int32_t, std::int64_t, float, bool, NativeObject>;
using NativeArgs = std::vector<NativeArg>;
// What a call answers; monostate for a call that returns nothing (or was dropped).
using NativeValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, bool, NativeObject>;

struct NativeCall {
  enum class Kind {
    JavaStatic,    // static method `method` on the Java class `target`
    JavaInstance,  // method `method` on the object made from `target` with its no-argument constructor
    IosEntry,      // native entry point `method`; `target` is empty
  };
  Kind kind = Kind::JavaStatic;
  std::string target;
  std::string method;
  NativeArgs args;
  bool operator==(const NativeCall&) const = default;
};

class NativeLayer {
 public:
  enum class HandleKind { JavaClass, JavaObject };
  virtual ~NativeLayer() = default;
  // A bridge makes its handle once, when its component is created (Android only); handles live
  // for the whole process.
  virtual void open_handle(HandleKind kind, std::string_view java_class) = 0;
  virtual NativeValue call(const NativeCall& call) = 0;
  // Opens `url` in the system browser (the engine's own service on a phone, not a "com.zun.sdk"
  // call). A layer without a browser ignores it.
  virtual void open_url(std::string_view url) { (void)url; }
};

// Readers for answers; a missing or differently typed answer gives the fallback.
std::string AsText(const NativeValue& value, std::string fallback = {});
bool AsBool(const NativeValue& value, bool fallback = false);
std::int32_t AsInt(const NativeValue& value, std::int32_t fallback = 0);
float AsFloat(const NativeValue& value, float fallback = 0.0f);

// "text", 7, 7L, 1.5f, true, <ctx>: the form tests and log lines show a call's arguments in.
std::string Describe(const NativeArg& arg);
std::string Describe(const NativeCall& call);

}  // namespace wordwheel
