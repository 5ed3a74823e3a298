#pragma once
// Underline: underlines the text on its object with a row of "_" drawn over it.
//
// When its object starts it makes a child named "Underline" covering the text's rectangle, with a
// text of the same font size, font, colour, alignment and overflow modes, and fills it with
// m × n underscores: n = ⌈text width ÷ width of "_"⌉ and m = ⌈text height ÷ height of "_"⌉, the
// sizes being the texts' preferred sizes (the world's TextMeasurer, or the estimate). The front
// end wraps them into m lines under the n characters' width. Without a Text on its object, or when
// "_" measures nothing, there is no underline.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {

class Underline : public engine::Component {
 public:
  static constexpr const char* kChildName = "Underline";

  engine::GameObject* line() const { return line_.get(); }

 protected:
  void start() override;

 private:
  engine::Handle<engine::GameObject> line_;
};

}  // namespace wordwheel
