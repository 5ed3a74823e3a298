#pragma once
// TextScale: how much larger than laid out the texts of a world are drawn, for a reader who asks
// for bigger type. A world service: whoever owns the reader's choice provides one
// (world.provide<TextScale>(scale)) and sets its factor; without one every text is drawn at its
// laid-out size.
//
// A text grows by the factor as far as its box has room: one line no taller than its box (never
// smaller than its own size for that), several lines shrunk by best fit as ever, and best fit may
// still go down to the smallest size the text allows at factor 1, so a text that fits at 1 fits
// at any factor. Layout (preferred_size) grows by the whole factor, so a box sized to its text
// grows with it.
//
//   engine::TextScale scale;
//   world.provide<engine::TextScale>(scale);
//   scale.set_factor(1.5f);   // every text refits in its next late_update
namespace engine {

class TextScale {
 public:
  float factor() const { return factor_; }
  // Factors below 1 read as 1: the laid-out size is the smallest a reader gets.
  void set_factor(float factor) { factor_ = factor > 1 ? factor : 1; }

 private:
  float factor_ = 1;
};

}  // namespace engine
