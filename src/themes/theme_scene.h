#pragma once
// ThemeScene: the theme chooser (panel Theme), a full-screen panel with the base fade, opened
// from the pause menu and from the theme announcement.
//
// Five tiles, one per theme. Themes 1 and 5 are always there; themes 2, 3 and 4 unlock when the
// current chapter (the stored "Chapter", 1 when absent) reaches 7, 17 and 25. Every time the
// panel becomes active it greys the tiles of themes 2..5 (Array_ThemeImg, index theme - 2) to
// (90, 90, 90) and shows their lock labels (Array_UnlockTip), then lights up and unlocks those the
// chapter allows; it follows GameManager::CheckTheme while active, and at the end of the frame in
// which it was shown (once the layout has placed the tiles) puts the marker `Choose` on the
// current theme's tile.
//
// Buttons report their event, play their sound, then act:
//   ChooseTheme(id)    tiles 1..4: while theme id shows its lock, only the toast "Meadow opens at
//                      chapter 17" (no event, no sound); else "Theme_{id}",
//                      sound 0, stores ThemeID = id (every themed element redraws at once), and
//                      closes Theme and the pause menu under it
//   ChooseLastTheme()  tile 5: "Theme_5", no sound, ThemeID = 5, closes Theme and Menu
//   Close()            sound 1, closes Theme
//
// A stored theme that the chapter would lock stays chosen.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ThemeScene : public SceneCtrl {
 public:
  static constexpr int kThemeCount = 5;
  static constexpr int kLockedGrey = 90;  // of 255, on every channel

  engine::Handle<engine::GameObject> Choose;
  std::array<engine::Handle<engine::GameObject>, kThemeCount> Tran_Theme;
  std::array<engine::Handle<engine::Image>, kThemeCount - 1> Array_ThemeImg;
  std::array<engine::Handle<engine::GameObject>, kThemeCount - 1> Array_UnlockTip;

  // The first chapter in which `theme` may be chosen (1 for the themes that are always there).
  static int UnlockChapter(int theme);
  // The name the theme's tile carries ("Meadow"); empty outside 1..5.
  static std::string_view ThemeName(int theme);
  static int CurrentChapter();

  void ChooseTheme(int id);
  void ChooseLastTheme();
  void Check();
  void Close();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine PlaceMarkerAtEndOfFrame();
  bool ShowsLock(int theme) const;
  void Select(int id, bool with_sound);

  engine::Subscription theme_changed_;
};

}  // namespace wordwheel
