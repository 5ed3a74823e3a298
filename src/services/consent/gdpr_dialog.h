#pragma once
// GDPRDialog: the game's own consent dialog, shown to players in the European Union while the ad
// SDK's consent status is not settled. Made from the "GDPRDialog" template by the consent check,
// which adds to `callback` what to do with the answer; the dialog destroys itself when it closes.
//
//   Show()   closes at once when the player asked not to see it again ("GDPRDialog.DontShowAgain"
//            is "True"); otherwise sets the "don't show again" toggle (stored value, else on),
//            shows the Android or iPhone content (the editor picks one at random; any other
//            platform closes at once) and fills the permission rows.
//   Yes()    stores "GDPRDialog.Result" = "True" and closes; No() stores "False" and closes.
//   Close()  stores the toggle into "GDPRDialog.DontShowAgain", runs `callback` with the stored
//            result (true when never answered) and destroys the dialog.
//
// Both keys hold the words "True" or "False".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"  // toggle.h keeps a handle to one

namespace wordwheel {

class PermissionRow : public engine::Component {
 public:
  engine::Handle<engine::Text> info1, info2, info3;
  void Set(std::string s1, std::string s2, std::string s3);
};

class GDPRDialog : public engine::Component {
 public:
  static constexpr const char* kDontShowAgainKey = "GDPRDialog.DontShowAgain";
  static constexpr const char* kResultKey = "GDPRDialog.Result";

  engine::Handle<engine::GameObject> iosView;
  engine::Handle<engine::GameObject> androidView;
  engine::Handle<engine::Toggle> dontShowToggle;
  engine::Handle<PermissionRow> rowTemplate;  // an inactive row, copied once per line
  engine::Handle<engine::GameObject> rowsContent;
  std::optional<std::string> permissionFile;  // the table's text; none: no rows
  std::vector<std::function<void(bool)>> callback;

  void AddCallback(std::function<void(bool)> cb);
  void Show();
  void Yes();
  void No();
  void Close();

  bool IsClosed() const { return closed_; }

 private:
  void BuildRows();
  engine::Routine RefreshRows();
  bool closed_ = false;
};

}  // namespace wordwheel
