#pragma once
// PLACEHOLDER of the chapter map: the start-up sequence publishes its instance; the map itself
// comes with its own work.
#include "src/screens/placeholder_panel.h"

namespace wordwheel {

class ChapterScene : public PlaceholderPanel {
 public:
  ChapterScene() : PlaceholderPanel(SceneName::Chapter) {}
  static inline ChapterScene* instance = nullptr;
};

}  // namespace wordwheel
