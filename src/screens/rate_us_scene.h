#pragma once
// RateUsScene: the rate-us dialog (panel RateUs) with three boards — o1 the star rating, o2 the
// store-review request (five stars), o3 the feedback request (fewer).
//
// Opening pops board o1 up, stores "RateUs" = 1, shows the tap hint `ani`, disables the submit
// button and hides the lit stars: every opening starts from no choice. SelectStar(i) lights stars
// 0..i and enables submit; Submit1() stores "HasRate" = 1 and pops up o2 (five stars) or o3,
// leaving the dialog open. RateUS() and Go() open the store's review page, CallMail() the feedback
// mail (Android), each then closing the dialog; Close() only closes.
//
// The boards and the star rows are found by name below the panel at every opening ("o1", "o2",
// "o3", "Stars", "StarsBG", each star row holding five children).
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class RateUsScene : public DialogCtrl {
 public:
  static constexpr const char* kRateUsKey = "RateUs";
  static constexpr const char* kHasRateKey = "HasRate";
  static constexpr const char* kFiveStarRequest = " Give us a 5-star on store? ";
  static constexpr float kBoardPopSec = 0.2f;

  engine::Handle<engine::GameObject> o1, o2, o3;
  engine::Handle<engine::Button> rateBtn;
  engine::Handle<engine::Text> rateText;
  engine::Handle<engine::GameObject> ani;
  engine::Handle<engine::GameObject> starsRoot, starsBGRoot;
  std::vector<engine::Handle<engine::GameObject>> stars, starsBGs;
  int startCount = -1;

  void OpenScene() override;

  void SelectStar(int index);
  void Submit1();
  void RateUS();
  void Go();
  void CallMail();
  void Close();

 private:
  void FindParts();
  void PopUp(engine::GameObject& board);
  void ClosePanel();
};

}  // namespace wordwheel
