#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text_measurer.h"

namespace engine {

Vec2 Text::preferred_size() const {
  const World* w = game_object().world();
  if (const TextMeasurer* m = w ? w->find_service<TextMeasurer>() : nullptr)
    return m->measure(text_, font_, font_size_, line_spacing_);
  return estimate_text_size(text_, font_size_, line_spacing_);
}

}  // namespace engine
