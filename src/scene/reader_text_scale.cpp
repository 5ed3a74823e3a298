/*
 * Offers the reader's chosen text size to the world as a scale, from awake until destruction, and
 * follows the setting while enabled.
 */
#include "src/scene/reader_text_scale.h"

#include "engine/core/world.h"
#include "src/core/access_settings.h"

namespace wordwheel::scene {

void ReaderTextScale::awake() {
  world().provide<engine::TextScale>(scale_);
  Follow();
}

void ReaderTextScale::on_enable() {
  // Catches up on changes made while unsubscribed.
  Follow();
  changed_ = AccessSettings::Changed.subscribe([this] { Follow(); });
}

void ReaderTextScale::on_disable() { changed_.reset(); }

void ReaderTextScale::on_destroy() { world().withdraw<engine::TextScale>(scale_); }

void ReaderTextScale::Follow() { scale_.set_factor(AccessSettings::TextScale()); }

}  // namespace wordwheel::scene
