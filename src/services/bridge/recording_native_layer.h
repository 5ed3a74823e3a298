#pragma once
// RecordingNativeLayer: a native layer for tests and bots. It keeps every handle made and every
// call, in order, answers calls from a table the test fills, and sends replies as the native side
// would (queued, handed to the named handler at the start of the next frame).
//
//   RecordingNativeLayer native;
//   world.provide<NativeLayer>(native);               // with Application::platform = Android
//   native.Answer(java::kZunGooglePlay, "IsConnected", true);
//   ... play ...
//   EXPECT_EQ(native.CallsTo("Push")[0].args[0], NativeArg{std::int64_t{43200}});
//   native.Reply("ZunShareSDK_OnShareResult", id + "|onComplete");
//   Step();                                           // the handler runs now
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/services/bridge/native_layer.h"

namespace wordwheel {

class RecordingNativeLayer final : public NativeLayer {
 public:
  struct Opened {
    HandleKind kind;
    std::string java_class;
  };

  void open_handle(HandleKind kind, std::string_view java_class) override;
  NativeValue call(const NativeCall& call) override;
  void open_url(std::string_view url) override { urls_.emplace_back(url); }

  // What the call `method` (on any class, or the entry point of that name) answers from now on.
  void Answer(std::string_view target, std::string_view method, NativeValue value);
  void Answer(std::string_view entry_point, NativeValue value) { Answer("", entry_point, std::move(value)); }

  // The native side answering: queues `text` for the handler named `handler`.
  void Reply(std::string handler, std::string text);

  const std::vector<NativeCall>& calls() const { return calls_; }
  const std::vector<Opened>& handles() const { return handles_; }
  const std::vector<std::string>& opened_urls() const { return urls_; }
  // The recorded calls of one method (Java) or entry point (iPhone), in order.
  std::vector<NativeCall> CallsTo(std::string_view method) const;
  // Java calls made on a class whose handle was never opened: a real bridge would fail there.
  const std::vector<NativeCall>& calls_without_handle() const { return unopened_; }
  bool HasHandle(HandleKind kind, std::string_view java_class) const;
  // Forgets the calls made so far; the handles stay made, as in the running process.
  void Clear();
  // Forgets calls, handles and opened pages: a new process. The answers stay.
  void Reset();

 private:
  std::vector<NativeCall> calls_;
  std::vector<NativeCall> unopened_;
  std::vector<Opened> handles_;
  std::vector<std::string> urls_;
  std::map<std::pair<std::string, std::string>, NativeValue> answers_;
};

}  // namespace wordwheel
