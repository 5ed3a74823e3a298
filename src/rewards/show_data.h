#pragma once
// ShowData: a text label that always shows the player's coin balance. While active it follows
// GameManager::CheckDataEvent and rewrites itself on every balance write; while inactive it misses
// changes and catches up when it is activated again. Put it on the object carrying the Text.
//
// It shows ShownGold::Value(): during a payout the coins still flying are not on it yet, and it
// counts them in with the coin flight's own counter, frame for frame (shown_gold.h).

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/shown_gold.h"

namespace wordwheel {

class ShowData : public engine::Component {
 public:
  DataType Type = DataType::Gold;

  void CheckData(DataType type);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Handle<engine::Text> _showtext;
  engine::Subscription subscription_;
  engine::Subscription shown_changed_;
};

}  // namespace wordwheel
