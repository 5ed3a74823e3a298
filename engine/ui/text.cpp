/*
 * Measures a Text and caches how it breaks and shrinks into its rectangle. Both paths ask the
 * world's TextMeasurer and fall back to the estimate without a world or service. fitted() hands
 * the work to fit_text and redoes it only when the text, font or a FitKey value differs from the
 * cached one.
 */
#include "engine/ui/text.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text_measurer.h"

namespace engine {
namespace {

// Wraps the estimate as a TextMeasurer, since fit_text needs one; the font key has no effect on
// it.
class EstimatingMeasurer : public TextMeasurer {
 public:
  Vec2 measure(std::string_view text, std::string_view, float font_size, float line_spacing) const override {
    return estimate_text_size(text, font_size, line_spacing);
  }
};

}  // namespace

Vec2 Text::preferred_size() const {
  const World* w = game_object().world();
  if (const TextMeasurer* m = w ? w->find_service<TextMeasurer>() : nullptr)
    return m->measure(text_, font_, font_size_, line_spacing_);
  return estimate_text_size(text_, font_size_, line_spacing_);
}

const TextFit& Text::fitted() const {
  const Transform& t = game_object().transform();
  // Without a rectangle the box is 0 x 0, and a side of 0 sets no limit, so the text fits at its
  // full size.
  const Vec2 box = t.has_rect() ? t.size() : Vec2{};
  const FitKey key{font_size_,
                   line_spacing_,
                   min_font_size_,
                   box,
                   horizontal_overflow_ == HorizontalOverflow::Wrap,
                   vertical_overflow_ == VerticalOverflow::Truncate,
                   best_fit_};
  // Checked every frame: compared in place, nothing is copied unless the text changed.
  if (key == fit_key_ && text_ == fit_text_ && font_ == fit_font_) return fit_;
  // The key is stored before fitting, so a text that fails is not fitted or logged again until
  // something changes. The returned reference is to this cache, and the next refit overwrites it.
  fit_key_ = key;
  fit_text_ = text_;
  fit_font_ = font_;
  const World* w = game_object().world();
  static const EstimatingMeasurer estimate;
  const TextMeasurer* measurer = w ? w->find_service<TextMeasurer>() : nullptr;
  // The request only views text_ and font_; the resulting lines are strings of their own.
  TextFitRequest request{.text = text_,
                         .font = font_,
                         .font_size = font_size_,
                         .line_spacing = line_spacing_,
                         .box = box,
                         .wrap = fit_key_.wrap,
                         .limit_height = fit_key_.limit_height,
                         .best_fit = best_fit_,
                         .min_font_size = min_font_size_};
  fit_ = fit_text(request, measurer ? *measurer : estimate);
  if (!fit_.fits)
    if (Log* log = w ? w->find_service<Log>() : nullptr) {
      // Only the numbers go through the fixed buffer; text and name are appended as strings,
      // whatever their length.
      char size[96];
      std::snprintf(size, sizeof size, " (%.2f x %.2f units) even at font size %.2f", box.x, box.y,
                    fit_.font_size);
      log->error("Text = \"" + text_ + "\" does not fit its box " + game_object().name() + size);
    }
  return fit_;
}

}  // namespace engine
