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

// What a grown text keeps clear at each end of its box, in lines of the height it gained.
constexpr float kGrownTextClearLines = 0.6f;

// Wraps the estimate as a TextMeasurer, since fit_text needs one; the font key has no effect on
// it.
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
  TextFitRequest request{.text = text_,
                         .font = font_,
                         .font_size = font_size_,
                         .line_spacing = line_spacing_,
                         .box = box,
                         .wrap = fit_key_.wrap,
                         .limit_height = fit_key_.limit_height,
                         .best_fit = best_fit_,
                         .min_font_size = min_font_size_};
  fit_ = fit_text(request, m);
  if (key.scale > 1 && font_size_ > 0) {
    // Grown, one line stays within its box's height (a tight box is common), and the room the
    // text has around it was laid out for its own size: the height it gains is kept clear at
    // both ends inside its box. Where that leaves no room to grow, it keeps its laid-out fit, so
    // a larger text size never makes a text smaller.
    const float line_h_per_size = m.measure("X", font_, 1, line_spacing_).y;
    float grown = font_size_ * key.scale;
    if (box.y > 0 && line_h_per_size > 0) grown = std::min(grown, std::max(font_size_, box.y / line_h_per_size));
    const float kept_clear = 2 * kGrownTextClearLines * (grown - font_size_) * line_h_per_size;
    TextFitRequest larger = request;
    larger.font_size = grown;
    larger.min_font_size = min_font_size_ > 0 ? min_font_size_ : font_size_ * kBestFitDefaultMinFraction;
    if (box.x > 0) larger.box.x = box.x - kept_clear;
    if (grown > font_size_ && (box.x <= 0 || larger.box.x > 0)) {
      TextFit fit = fit_text(larger, m);
      if (fit.fits && fit.font_size > fit_.font_size) fit_ = std::move(fit);
    }
  }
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
