/*
 * Reads typed answers out of a NativeValue and renders arguments and calls as text. The readers
 * match the exact stored type and convert nothing. The call form of Describe builds on the
 * argument form, marking types so that values of different types stay distinguishable.
 */
#include "src/services/bridge/native_layer.h"

#include <cstdio>

namespace wordwheel {

std::string AsText(const NativeValue& value, std::string fallback) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return fallback;
}

bool AsBool(const NativeValue& value, bool fallback) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return fallback;
}

std::int32_t AsInt(const NativeValue& value, std::int32_t fallback) {
  // A std::int64_t answer does not match here: a stored 7L gives the fallback, not 7.
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  return fallback;
}

float AsFloat(const NativeValue& value, float fallback) {
  if (const auto* number = std::get_if<float>(&value)) return *number;
  return fallback;
}

std::string Describe(const NativeArg& arg) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
    std::string operator()(float f) const {
      char buffer[32];
      // %g drops trailing zeros, so 1.5 prints as 1.5f and 2.0 as 2f.
      std::snprintf(buffer, sizeof buffer, "%gf", static_cast<double>(f));
      return buffer;
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const NativeObject& o) const { return "<" + o.name + ">"; }
  };
  return std::visit(Visitor{}, arg);
}

std::string Describe(const NativeCall& call) {
  std::string text;
  // A dot marks a static call and # an instance call; an entry point has no target to show. A
  // static Push with one long argument reads com.zun.sdk.ZunNotification.Push(43200L).
  switch (call.kind) {
    case NativeCall::Kind::JavaStatic: text = call.target + "." + call.method; break;
    case NativeCall::Kind::JavaInstance: text = call.target + "#" + call.method; break;
    case NativeCall::Kind::IosEntry: text = call.method; break;
  }
  text += "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i) text += ", ";
    text += Describe(call.args[i]);
  }
  return text + ")";
}

}  // namespace wordwheel
