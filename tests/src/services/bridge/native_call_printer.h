#pragma once
// Lets GoogleTest print native calls and their arguments as the bridge's log shows them.
#include <ostream>

#include "src/services/bridge/native_layer.h"

namespace wordwheel {

inline void PrintTo(const NativeCall& call, std::ostream* os) { *os << Describe(call); }
inline void PrintTo(const NativeArg& arg, std::ostream* os) { *os << Describe(arg); }

}  // namespace wordwheel
