#pragma once
// TextPageScene: a page to read in the game, on a dialog (panels Licences and Privacy): the
// licences opened from the settings, and the privacy page where no browser can show it
// (SettingsScene::PrivacyPolicy).
//
// The page is the baked text data/<PageName>.txt (page_text.h). At its first opening the panel
// lays it out into lines for its column, measured as the window draws them, and from then on
// shows them in a recycling list: only the lines in sight have cells, so a page of thousands of
// lines scrolls as lightly as a short one. Each opening starts at the top. A page missing from
// this copy of the game says so in its one line (and the log says which file). Close() plays
// sound 1 and closes.
//
// The references are what an editor would set (src/scene/text_page_layout.cpp): the list, a line
// template (an inactive object with a Text child named "Text"), the column; each may be empty.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"
#include "src/screens/page_text.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/scene_name.h"

namespace wordwheel {

class TextPageScene : public DialogCtrl {
 public:
  static constexpr int kCloseSound = 1;
  static constexpr const char* kMissingPage = "This page is missing from this copy of the game.";

  SceneName Name = SceneName::none;
  std::string PageName;
  PageColumn Column;
  engine::Handle<engine::RecyclingList> LSR_Lines;
  engine::Handle<engine::GameObject> Pref_Line;

  void Close();
  // The page's lines, laid out at the first opening (empty before it).
  const std::vector<PageLine>& Lines() const { return lines_; }

 protected:
  void on_enable() override;

 private:
  void LayOut();
  engine::GameObject& SpawnCell();
  void FillCell(engine::GameObject& cell, int index);
  void DespawnCell(engine::GameObject& cell);

  bool laid_out_ = false;
  std::vector<PageLine> lines_;
  std::vector<engine::Handle<engine::GameObject>> spare_cells_;
};

}  // namespace wordwheel
