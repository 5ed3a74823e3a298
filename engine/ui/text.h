#pragma once
// Text: a string drawn in the object's rectangle with a font size, a colour (alpha included, which
// fades tween) and one of nine alignments.
//
// preferred_size() is how big the string wants to be, unwrapped: measured by the world's
// TextMeasurer service when there is one, estimated otherwise (see text_measurer.h). Layout groups
// and content size fitters read it. Units: the object's local units; font_size is about a line's
// height in them.
//
// The overflow modes are kept for the front end (which wraps and clips); layout does not use them.
//
//   auto& title = obj.add_component<Text>("Chapter 3", 0.5f);
//   title.set_alignment(Alignment::MiddleCenter);
#include <string>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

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
};

}  // namespace engine
