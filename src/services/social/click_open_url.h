#pragma once
// ClickOpenUrl: a tappable element that opens a web page in the system browser — url_android on
// Android, url_ios on iPhone (publisher settings, set by the scene); nothing elsewhere.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace wordwheel {

class ClickOpenUrl : public engine::Component, public engine::PointerClickHandler {
 public:
  std::string url_android;
  std::string url_ios;

  void Click();
  void on_pointer_click(const engine::PointerEvent&) override { Click(); }
};

}  // namespace wordwheel
