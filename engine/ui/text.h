#pragma once
// Text: a string drawn in the object's rectangle with a font size, a colour (alpha included, which
// fades tween) and one of nine alignments.
//
// preferred_size() is how big the string wants to be, unwrapped: measured by the world's
// TextMeasurer service when there is one, estimated otherwise (see text_measurer.h). Layout groups
// and content size fitters read it. Units: the object's local units; font_size is about a line's
// height in them.
//
// fitted() is how the text stands in its rectangle: broken into lines and, with best fit (on by
// default), shrunk until it fits (text_fit.h holds the rule). The front end draws exactly those
// lines at that size, so no word is ever lost. A text that cannot fit even at its smallest size
// logs one error naming the object (and again whenever it changes); late_update checks it every
// frame, so a headless run or test catches it without drawing. Both grow with the world's
// TextScale, when it has one (text_scale.h): font_size() stays the laid-out size. Wrap means lines break at spaces
// to keep within the width; Truncate means the lines must stand in the height (nothing is cut:
// a text too tall for its box is the error above). Layout (preferred_size) ignores both.
//
//   auto& title = obj.add_component<Text>("Chapter 3", 0.5f);
//   title.set_alignment(Alignment::MiddleCenter);
#include <string>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_fit.h"

namespace engine {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text, float font_size = kDefaultFontSize) : text_(std::move(text)), font_size_(font_size) {}

  static constexpr float kDefaultFontSize = 0.3f;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  float font_size() const { return font_size_; }
  // Negative sizes read as 0.
  void set_font_size(float size) { font_size_ = size > 0 ? size : 0; }
  // Font key for the front end; empty is its default font.
  const std::string& font() const { return font_; }
  void set_font(std::string font) { font_ = std::move(font); }
  float line_spacing() const { return line_spacing_; }
  void set_line_spacing(float spacing) { line_spacing_ = spacing; }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a) { alignment_ = a; }
  HorizontalOverflow horizontal_overflow() const { return horizontal_overflow_; }
  void set_horizontal_overflow(HorizontalOverflow o) { horizontal_overflow_ = o; }
  VerticalOverflow vertical_overflow() const { return vertical_overflow_; }
  void set_vertical_overflow(VerticalOverflow o) { vertical_overflow_ = o; }

  // Best fit: shrink the font to fit the box, down to min_font_size (0: half the font size).
  bool best_fit() const { return best_fit_; }
  void set_best_fit(bool on) { best_fit_ = on; }
  float min_font_size() const { return min_font_size_; }
  void set_min_font_size(float size) { min_font_size_ = size > 0 ? size : 0; }

  // The lines and the font size the text is drawn with, in its current rectangle.
  const TextFit& fitted() const;

  Vec2 preferred_size() const;
  float preferred_width() const { return preferred_size().x; }
  float preferred_height() const { return preferred_size().y; }

 private:
  std::string text_;
  float font_size_ = kDefaultFontSize;
  std::string font_;
  float line_spacing_ = 1;
  Alignment alignment_ = Alignment::UpperLeft;
  HorizontalOverflow horizontal_overflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vertical_overflow_ = VerticalOverflow::Truncate;
  bool best_fit_ = true;
  float min_font_size_ = 0;

 protected:
  void late_update() override { fitted(); }

 private:
  // What the cached fit was made from; a change makes it again (and may log again).
  struct FitKey {
    float font_size = -1, line_spacing = 0, min_font_size = 0, scale = 1;
    Vec2 box;
    bool wrap = false, limit_height = false, best_fit = false;
    bool operator==(const FitKey&) const = default;
  };
  float scale() const;
  mutable FitKey fit_key_;
  mutable std::string fit_text_, fit_font_;
  mutable TextFit fit_;
};

}  // namespace engine
