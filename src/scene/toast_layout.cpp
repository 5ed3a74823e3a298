#include "src/scene/toast_layout.h"

#include "engine/ui/canvas_group.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/screen_fit.h"
#include "src/scene/ui_builders.h"
#include "src/screens/toast.h"

namespace wordwheel::scene {
namespace {

// Along the foot of the screen, below the home screen's gift box and the theme chooser's last tile,
// off the dialog boards: it covers nothing a player is reading.
constexpr engine::Vec2 kPillPos{0, -5.92f};
constexpr engine::Vec2 kPillSize{5.6f, 0.72f};
// A margin all round inside the pill's rounded ends: one line, shrunk to fit the longest message
// rather than wrapped.
constexpr engine::Vec2 kTextSize{kPillSize.x - 0.7f, 0.44f};
constexpr float kFontSize = 0.34f;
constexpr float kLeastFontSize = 0.2f;
const engine::Color kPillPlain{0, 0, 0, 0.8f};

}  // namespace

Toast& BuildToast(engine::GameObject& canvas) {
  engine::GameObject& holder = MakeStretched(canvas, "Toast");
  auto& toast = holder.add_component<Toast>();
  engine::GameObject& pill = MakeRect(holder, "Pill", kPillPos, kPillSize);
  toast.Tran_Tip = pill.add_component<engine::CanvasGroup>();
  toast.Tran_Tip->set_alpha(0);
  toast.Tran_Tip->set_blocks_raycasts(false);
  auto& back = pill.add_component<engine::Image>();
  back.set_color(kPillPlain);
  back.set_raycast_target(false);
  SetPicture(back, "Toast.png");
  engine::Text& text = MakeText(pill, "Text_Tip", {0, 0}, kTextSize, "", kFontSize);
  text.set_min_font_size(kLeastFontSize);
  toast.Text_Tip = text;

  auto& fit = holder.add_component<ScreenFit>();
  fit.AddControl(pill);
  fit.Refit();
  return toast;
}

}  // namespace wordwheel::scene
