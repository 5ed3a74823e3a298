/*
 * Keeps a coin label on ShownGold::Value(): it is written on enabling and again on two events,
 * until disabling drops both subscriptions.
 */
#include "src/rewards/show_data.h"

#include <string>

#include "engine/core/game_object.h"

namespace wordwheel {

void ShowData::on_enable() {
  CheckData(Type);
  subscription_ = GameManager::CheckDataEvent.subscribe([this](DataType type) { CheckData(type); });
  shown_changed_ = ShownGold::Changed.subscribe([this] { CheckData(DataType::Gold); });
}

void ShowData::on_disable() {
  subscription_.reset();
  shown_changed_.reset();
}

void ShowData::CheckData(DataType type) {
  if (type != DataType::Gold) return;
  // Looked up when first needed and kept; without a Text the call does nothing.
  if (!_showtext.get())
    if (auto* text = game_object().get_component<engine::Text>()) _showtext = *text;
  if (auto* text = _showtext.get()) text->set_text(std::to_string(ShownGold::Value()));
}

}  // namespace wordwheel
