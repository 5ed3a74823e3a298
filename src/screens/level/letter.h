#pragma once
// Letter: one letter of the wheel. It takes the swipe's touches and keeps its part of the swipe:
//
//   press      starts a swipe (GameScene::Bo_ConnectWords) and chooses this letter;
//   enter      (the finger slides onto it) chooses it, or, when it is the letter chosen just before
//              the last, takes the last one back; any other chosen letter is left alone;
//   release    (delivered to the letter that took the press) marks the word display at once and
//              ends the swipe 0.12 s later; meanwhile (Bo_UpCD) slides do nothing.
//
// A chosen letter grows a little, shows the theme's chosen disc (Img_Select) behind it and turns
// white ("Letters_On/{letter}.png"), as the how-to-play pages draw it; unchosen, it is plain again.
//
// The letters take no touch outside play or while a shuffle runs (the raycast filter), and a letter
// takes touches only within its touch circle (SetTouchRadius, sized by the wheel). While
// active a letter listens to the board's teardown, the shuffle and the theme; each activation grows
// it from 0 to 1 over 0.5 s.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class Animation;
class Image;
class ParticleSystem;
}  // namespace engine

namespace wordwheel {

class Letter : public engine::Component,
               public engine::PointerDownHandler,
               public engine::PointerEnterHandler,
               public engine::PointerUpHandler,
               public engine::RaycastFilter {
 public:
  static constexpr float kAppearSec = 0.5f;
  static constexpr float kChosenScale = 1.13f;
  static constexpr float kChooseSec = 0.2f;
  static constexpr float kToCentreSec = 0.3f;
  static constexpr float kToPlaceSec = 0.15f;
  static constexpr float kSpinSec = 0.8f;
  static constexpr float kSpinOvershoot = 2.0f;

  // A release has happened and its judgement is pending.
  static inline bool Bo_UpCD = false;

  // --- set by the layout (on the letter template) ------------------------------------------------
  engine::Handle<engine::Image> Img_Latter;
  engine::Handle<engine::Animation> ShakeAnim;  // on Img_Latter's object
  engine::Handle<engine::Image> Img_Select;     // the chosen disc, behind Img_Latter; off until chosen
  // The star burst played when the letter is taken away: copied from this shared template then,
  // so that a wheel is quick to make.
  static inline engine::Handle<engine::GameObject> Pref_EfStar;

  std::string Content;

  void Set(std::string_view letter);
  void CheckTheme();
  // A refused word: the letter swings (ShakeAnim), or dims and comes back with reduced motion.
  void Shake();
  void Refresh() { SetBo_Choose(false); }
  bool Bo_Choose() const { return bo_choose_; }
  void SetBo_Choose(bool chosen);
  void Reorder();

  // The letter takes touches within `radius_units` of its centre, in its parent's (the wheel's)
  // units whatever its own scale, so the grow of a chosen letter or its pop-in does not change it;
  // its rectangle becomes the circle's square. 0 (the default): its whole rectangle.
  void SetTouchRadius(float radius_units);
  float TouchRadius() const { return touch_radius_units_; }

  bool IsRaycastLocationValid() const;
  bool is_raycast_location_valid(engine::Vec2 screen_px, const engine::Camera& camera) const override;
  void on_pointer_down(const engine::PointerEvent& event) override;
  void on_pointer_enter(const engine::PointerEvent& event) override;
  void on_pointer_up(const engine::PointerEvent& event) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  // In List_Btn_Letter: part of the word being spelled.
  bool IsListed() const;
  void Choose();
  void Unchoose();
  void Recovery();

  bool InTouchCircle(engine::Vec2 world_point) const;

  bool bo_choose_ = false;
  float touch_radius_units_ = 0;
  engine::Subscription recovery_;
  engine::Subscription reorder_;
  engine::Subscription theme_changed_;
};

}  // namespace wordwheel
