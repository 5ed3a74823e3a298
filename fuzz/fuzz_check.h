#pragma once
// What every fuzz target here uses to state a property of the code under test. A broken property
// prints where it broke and aborts, so libFuzzer keeps the input that broke it as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void Fail(const char* property, const char* file, int line) {
  std::fprintf(stderr, "fuzz property broken at %s:%d: %s\n", file, line, property);
  std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

// A macro, not a function, so the report names the line (clang 14 has no std::source_location).
#define FUZZ_CHECK(property) ((property) ? void() : ::fuzz::Fail(#property, __FILE__, __LINE__))
