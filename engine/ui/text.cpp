#include "engine/ui/text.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/text_scale.h"

namespace engine {
namespace {

class EstimatingMeasurer : public TextMeasurer {
 public:
  Vec2 measure(std::string_view text, std::string_view, float font_size, float line_spacing) const override {
    return estimate_text_size(text, font_size, line_spacing);
  }
};

}  // namespace

float Text::scale() const {
  const World* w = game_object().world();
  const TextScale* s = w ? w->find_service<TextScale>() : nullptr;
  return s ? s->factor() : 1;
}

Vec2 Text::preferred_size() const {
  const World* w = game_object().world();
  const float size = font_size_ * scale();
  if (const TextMeasurer* m = w ? w->find_service<TextMeasurer>() : nullptr)
    return m->measure(text_, font_, size, line_spacing_);
  return estimate_text_size(text_, size, line_spacing_);
}

const TextFit& Text::fitted() const {
  const Transform& t = game_object().transform();
  const Vec2 box = t.has_rect() ? t.size() : Vec2{};
  const FitKey key{font_size_,
                   line_spacing_,
                   min_font_size_,
                   scale(),
                   box,
                   horizontal_overflow_ == HorizontalOverflow::Wrap,
                   vertical_overflow_ == VerticalOverflow::Truncate,
                   best_fit_};
  // Checked every frame: compared in place, nothing is copied unless the text changed.
  if (key == fit_key_ && text_ == fit_text_ && font_ == fit_font_) return fit_;
  fit_key_ = key;
  fit_text_ = text_;
  fit_font_ = font_;
  const World* w = game_object().world();
  static const EstimatingMeasurer estimate;
  const TextMeasurer* measurer = w ? w->find_service<TextMeasurer>() : nullptr;
  const TextMeasurer& m = measurer ? *measurer : estimate;
  // Grown, one line stays within its box's height (a tight box is common), but never below the
  // laid-out size; best fit may still go as small as it would at the laid-out size.
  float font_size = font_size_;
  float min_font_size = min_font_size_;
  if (key.scale > 1 && font_size_ > 0) {
    font_size = font_size_ * key.scale;
    const float line_h_per_size = m.measure("X", font_, 1, line_spacing_).y;
    if (box.y > 0 && line_h_per_size > 0) font_size = std::min(font_size, std::max(font_size_, box.y / line_h_per_size));
    if (best_fit_ && min_font_size <= 0) min_font_size = font_size_ * kBestFitDefaultMinFraction;
  }
  TextFitRequest request{.text = text_,
                         .font = font_,
                         .font_size = font_size,
                         .line_spacing = line_spacing_,
                         .box = box,
                         .wrap = fit_key_.wrap,
                         .limit_height = fit_key_.limit_height,
                         .best_fit = best_fit_,
                         .min_font_size = min_font_size};
  fit_ = fit_text(request, m);
  if (!fit_.fits)
    if (Log* log = w ? w->find_service<Log>() : nullptr) {
      char size[96];
      std::snprintf(size, sizeof size, " (%.2f x %.2f units) even at font size %.2f", box.x, box.y,
                    fit_.font_size);
      log->error("Text = \"" + text_ + "\" does not fit its box " + game_object().name() + size);
    }
  return fit_;
}

}  // namespace engine
