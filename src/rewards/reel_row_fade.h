#pragma once
// ReelRowFade: a lucky-spin digit row that fades as it leaves the reel's window, so the rows above
// and below the window never show outside it (the runtime has no clipping masks). Full opacity at
// local height 0, none from `fade_out_height` on, linear between; set every late update.
//
// The reel rolls a row through Roll(height). With reduced motion (AccessSettings) the row stays
// in the window and only fades as it would at that height, so the digits cross-fade in place at
// the very beats they would roll by.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace wordwheel {

class ReelRowFade : public engine::Component {
 public:
  float fade_out_height = 0.9f;
  engine::Handle<engine::Text> digit;

  void Roll(float height);

 protected:
  void late_update() override;

 private:
  bool rolled_ = false;
  float roll_height_ = 0;
};

}  // namespace wordwheel
