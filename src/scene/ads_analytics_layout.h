#pragma once
// The ad and analytics objects of the main scene: "ZunAD" (the ad front end and its SDK adapter),
// "ZunGA" (the analytics facade, the maker's service, attribution and the analytics packages)
// and "ZunReYunAPI" (REST reporting), with their ids and keys from the publisher settings. Built
// after the bridge's objects, so the platform is known when they are created.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildAdsAndAnalytics(engine::GameObject& root);

}  // namespace wordwheel::scene
