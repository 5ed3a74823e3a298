#pragma once
// ZunAPP: the app's store identities, and the two app-level native requests every platform has
// a form of: a short on-screen message and the store's review page. The scene sets the ids from
// the publisher settings; without a ZunAPP in the scene the settings answer directly.
//
//   ZunAPP::ShowMessage("Please Sign in to Google Play");   // nothing on the desktop
//   ZunAPP::ReviewApp();                                     // the store page for rating
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace wordwheel {

class ZunAPP : public engine::Component {
 public:
  std::string AppId_android;
  std::string AppId_ios;  // digits

  static ZunAPP* Instance() { return instance_.get(); }

  // Android (and every platform but iPhone): AppId_android; iPhone: AppId_ios.
  static std::string AppId();
  static void ShowMessage(std::string_view msg);
  static void ReviewApp();

 protected:
  void awake() override;

 private:
  static inline engine::Handle<ZunAPP> instance_;
};

}  // namespace wordwheel
