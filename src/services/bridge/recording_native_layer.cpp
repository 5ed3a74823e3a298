/*
 * Stands in for the phone by logging what the game asks of it and answering from a prepared table.
 * Each call is recorded first, then checked against the opened handles, then answered. Replies
 * take the real NativeReplies queue, so handlers run only on delivery.
 */
#include "src/services/bridge/recording_native_layer.h"

#include "src/services/bridge/native_replies.h"

namespace wordwheel {

void RecordingNativeLayer::open_handle(HandleKind kind, std::string_view java_class) {
  handles_.push_back({kind, std::string(java_class)});
}

bool RecordingNativeLayer::HasHandle(HandleKind kind, std::string_view java_class) const {
  for (const Opened& h : handles_)
    if (h.kind == kind && h.java_class == java_class) return true;
  return false;
}

NativeValue RecordingNativeLayer::call(const NativeCall& call) {
  calls_.push_back(call);
  if (call.kind != NativeCall::Kind::IosEntry) {
    // A static call needs a class handle and an instance call an object handle; one does not
    // satisfy the other. A call lacking its handle is noted but still answered.
    const HandleKind needed =
        call.kind == NativeCall::Kind::JavaStatic ? HandleKind::JavaClass : HandleKind::JavaObject;
    if (!HasHandle(needed, call.target)) unopened_.push_back(call);
  }
  // Entry points carry an empty target, which matches the key stored by the two-argument Answer.
  auto it = answers_.find({call.target, call.method});
  return it == answers_.end() ? NativeValue{} : it->second;
}

void RecordingNativeLayer::Answer(std::string_view target, std::string_view method, NativeValue value) {
  answers_[{std::string(target), std::string(method)}] = std::move(value);
}

void RecordingNativeLayer::Reply(std::string handler, std::string text) {
  NativeReplies::Post(std::move(handler), std::move(text));
}

std::vector<NativeCall> RecordingNativeLayer::CallsTo(std::string_view method) const {
  std::vector<NativeCall> found;
  for (const NativeCall& c : calls_)
    if (c.method == method) found.push_back(c);
  return found;
}

void RecordingNativeLayer::Clear() {
  calls_.clear();
  unopened_.clear();
  urls_.clear();
}

void RecordingNativeLayer::Reset() {
  // Clear leaves the handles alone, so they are dropped separately here.
  Clear();
  handles_.clear();
}

}  // namespace wordwheel
