#pragma once
// ExplanationScene: the how-to-play dialog (panel Explanation). Its pages depend on the panel it
// was opened over (SceneManager::LastScene) and, over the level, on the stored current level:
//
//   over Settings        the full tutorial: six pages (titles 0..5, pictures 1..6), six dots
//   over Daily           one page: "Daily Challenge" (title 6, picture 7)
//   over ExtraWords      two pages: "Prize Box" and "Extra Words" (titles 4, 5, pictures 5, 6)
//   otherwise, the first-play explanations the level panel opens:
//     1_1 while "Chapter1" < 2   two pages: "Form a word!", "Fill in the blocks" (pictures 1, 2)
//     1_3 while "Chapter1" < 4   one page: "Use Hint & Shuffle" (picture 3)
//     2_5 while "Chapter2" < 6   the prize-box pages
//     anything else              the full tutorial (the level panel opens none then)
//
// Each time the dialog becomes active it shows page 1. A page of several shows LeftArrow unless it
// is the first, RightArrow unless it is the last, and the dots, the page's own with Sp_Point; a
// one-page mode hides both arrows and the dots. FingerAnimObj shows on page 1 of the full tutorial
// and of the first level's pages only, and hides when the dialog goes. Pictures are loaded through
// SpriteManager ("Explanation/{n}.png") and sized to their pixels.
//
//   AddPage()     "Howtoplay_Next", sound 0, next page
//   ReducePage()  "Howtoplay_pre", sound 0, page before
//   Close()       "Howtoplay_CloseX", sound 1, closes
#include <array>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ExplanationScene : public DialogCtrl {
 public:
  static constexpr int kPageCount = 7;
  static constexpr int kDotCount = 6;
  static constexpr std::array<std::string_view, kPageCount> Array_Title = {
      "Form a word!", "Fill in the blocks", "Use Hint & Shuffle", "Change Themes",
      "Prize Box",    "Extra Words",        "Daily Challenge"};
  static constexpr std::array<std::string_view, kPageCount> Array_Explanation = {
      "Swipe the letters in any directions to form a word.\nFind out as many words as possible to pass the "
      "level and earn rewards!",
      "Fill in the blocks with correct words and get bonus by finding out star word!",
      "Use a hint or shuffle the letters to help you if the level is too difficult.",
      "Tap here to change themes for better in-game experience.",
      "Extra words do not belong to levels, but to Prize Box.The more extra words you find, the more coins you "
      "will get!",
      "Following words are excluded:\n- Abbreviations\n- Prefixes and suffixes\n- Offensive words",
      "Different word lengths mean different points.\nGet enough points to complete the challenge!"};

  engine::Handle<engine::Text> Text_Title;
  engine::Handle<engine::Text> Text_Explanation;
  engine::Handle<engine::Image> Img_Content;
  engine::Handle<engine::GameObject> LeftArrow;
  engine::Handle<engine::GameObject> RightArrow;
  engine::Handle<engine::GameObject> PointsObj;
  std::array<engine::Handle<engine::Image>, kDotCount> Array_Points;
  engine::Sprite Sp_Point;
  engine::Handle<engine::GameObject> FingerAnimObj;
  // Pixels of a page picture per canvas unit, for sizing it to its picture.
  float pixels_per_unit = 100.0f;

  int MaxPage = 1;

  int CurrentPage() const { return currentpage_; }
  // Shows page `page` (kept within 1..MaxPage of the mode in force).
  void SetCurrentPage(int page);

  void AddPage();
  void ReducePage();
  void Close();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  int currentpage_ = 1;
};

}  // namespace wordwheel
