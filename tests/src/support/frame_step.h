#pragma once
// The step the game's suites advance a stepped clock by: one frame at 60 Hz.
namespace wordwheel {

inline constexpr float kFrameSec = 1.0f / 60.0f;

}  // namespace wordwheel
