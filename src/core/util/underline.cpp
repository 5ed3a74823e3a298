#include "src/core/util/underline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace wordwheel {

void Underline::start() {
  const engine::Text* text = game_object().get_component<engine::Text>();
  if (!text) return;
  engine::GameObject& child = world().create(kChildName, &game_object());
  child.transform().stretch_to_parent();
  auto& line = child.add_component<engine::Text>("_", text->font_size());
  line.set_font(text->font());
  line.set_color(text->color());
  line.set_alignment(text->alignment());
  line.set_horizontal_overflow(text->horizontal_overflow());
  line.set_vertical_overflow(text->vertical_overflow());
  line_ = &child;

  const engine::Vec2 mark = line.preferred_size();
  const engine::Vec2 whole = text->preferred_size();
  if (mark.x <= 0 || mark.y <= 0) {
    line.set_text("");
    return;
  }
  // Both sizes come from the same font model, so a text of five characters is five marks wide up
  // to float rounding; that rounding must not add a sixth.
  auto marks = [](float length, float mark_length) {
    return static_cast<std::size_t>(std::max(0.0f, std::ceil(length / mark_length - 1e-4f)));
  };
  const std::size_t m = marks(whole.y, mark.y);
  const std::size_t n = marks(whole.x, mark.x);
  line.set_text(std::string(m * n, '_'));
}

}  // namespace wordwheel
