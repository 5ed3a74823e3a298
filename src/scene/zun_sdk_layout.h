#pragma once
// The "ZunSDK" object of the main scene: the native bridge's host and the bridge components the
// native side addresses its replies to, with the store ids from the publisher settings, and the
// share, leaderboard and daily-reminder front ends. Built first, so the platform and the native
// layer are known before any other creation hook runs.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

engine::GameObject& BuildZunSdk(engine::GameObject& root);

}  // namespace wordwheel::scene
