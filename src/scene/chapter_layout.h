#pragma once
// The chapter map's layout: the themed background, a top bar with Back and Home over the list,
// the recycling list of chapter entries (its template "Chapter" under the list's content) and the
// level row template the entries unfold into.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildChapter(engine::GameObject& panel);

}  // namespace wordwheel::scene
