#pragma once
// KeyboardPlay: what the keys mean in the game, heard from the runtime's Keyboard service.
//
//   a..z       on the level panel with no dialog over it: chooses the next free wheel copy of the
//              letter (GameScene::TypeLetter)
//   Backspace  unchooses the last chosen letter          Enter  submits the word
//   Space      shuffles the wheel (GameScene::Reorder, which refuses while a word is spelled)
//   ?          presses the level's hint button
//   Escape     closes the top dialog as its close button would; on the level panel with nothing
//              over it, opens the pause menu (GameScene::OpenMenu)
//   Enter      on a dialog, presses its one button besides the close button (dialog_keys.h)
//
// Every key is ignored while the pointer is down, so a swipe and the keyboard never mix. A world
// without a Keyboard (the headless runner with no keys) simply hears nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key_source.h"

namespace wordwheel {

class KeyboardPlay : public engine::Component {
 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void OnKey(const engine::KeyPress& key);

  engine::Subscription keys_;
};

}  // namespace wordwheel
