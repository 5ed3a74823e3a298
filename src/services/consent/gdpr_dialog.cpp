/*
 * Runs the consent dialog from opening to answer. Show either closes at once or prepares the view,
 * then builds the permission rows and starts a routine that switches their container off and on.
 * Yes and No store the answer and go on to Close, which reads it back from PlayerPrefs, hands it
 * to the callbacks and destroys the object. The closed_ flag lets Close take effect once, so
 * callbacks have to be added before it runs.
 */
#include "src/services/consent/gdpr_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "src/core/util/player_prefs.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/consent/permission_table.h"

namespace wordwheel {
namespace {

const char* Word(bool value) { return value ? "True" : "False"; }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

}  // namespace

void PermissionRow::Set(std::string s1, std::string s2, std::string s3) {
  if (auto* t = info1.get()) t->set_text(std::move(s1));
  if (auto* t = info2.get()) t->set_text(std::move(s2));
  if (auto* t = info3.get()) t->set_text(std::move(s3));
}

void GDPRDialog::AddCallback(std::function<void(bool)> cb) {
  // An empty function is dropped here, since calling one in Close would throw
  // std::bad_function_call.
  if (cb) callback.push_back(std::move(cb));
}

void GDPRDialog::Show() {
  if (PlayerPrefs::GetString(kDontShowAgainKey, "False") == "True") {
    Close();
    return;
  }
  // Past the check above a stored value is never "True", so the toggle starts on when nothing is
  // stored and off otherwise.
  if (auto* toggle = dontShowToggle.get())
    toggle->set_is_on(
        PlayerPrefs::HasKey(kDontShowAgainKey) ? PlayerPrefs::GetString(kDontShowAgainKey) == "True" : true);
  SetActive(iosView, false);
  SetActive(androidView, false);
  switch (NativeBridge::Platform()) {
    case engine::RuntimePlatform::Android: SetActive(androidView, true); break;
    case engine::RuntimePlatform::IPhonePlayer: SetActive(iosView, true); break;
    case engine::RuntimePlatform::Editor: {
      auto* random = world().find_service<engine::Random>();
      const bool ios = random ? random->range(0, 2) == 1 : false;
      SetActive(ios ? iosView : androidView, true);
      break;
    }
    default: Close(); return;
  }
  if (permissionFile) BuildRows();
  engine::start_routine(*this, RefreshRows());
}

// Show calls this only when permissionFile holds text; it is dereferenced here without another
// test.
void GDPRDialog::BuildRows() {
  const PermissionRow* row_template = rowTemplate.get();
  engine::GameObject* content = rowsContent.get();
  if (!row_template || !content) return;
  int sibling = 0;
  for (const PermissionRowTexts& texts : ParsePermissionTable(*permissionFile)) {
    engine::GameObject& copy = world().instantiate(row_template->game_object(), content, false);
    if (auto* row = copy.get_component<PermissionRow>()) row->Set(texts[0], texts[1], texts[2]);
    copy.set_sibling_index(sibling++);
    copy.set_active(true);
  }
}

// The list lays its rows out when it is switched back on, a frame after they were added.
engine::Routine GDPRDialog::RefreshRows() {
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  SetActive(rowsContent, false);
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  SetActive(rowsContent, true);
}

void GDPRDialog::Yes() {
  if (closed_) return;
  PlayerPrefs::SetString(kResultKey, "True");
  Close();
}

void GDPRDialog::No() {
  if (closed_) return;
  PlayerPrefs::SetString(kResultKey, "False");
  Close();
}

void GDPRDialog::Close() {
  // The buttons stay clickable until the end of the frame; the answer is given once.
  if (closed_) return;
  // Set before the callbacks run, so one that calls Close, Yes or No again returns at once instead
  // of repeating the chain.
  closed_ = true;
  const engine::Toggle* toggle = dontShowToggle.get();
  PlayerPrefs::SetString(kDontShowAgainKey, Word(toggle && toggle->is_on()));
  const bool result = PlayerPrefs::GetString(kResultKey, "True") == "True";
  // The loop walks a copy, so a callback that calls AddCallback cannot invalidate the iteration;
  // what it adds is not run.
  const auto chain = callback;
  for (const auto& cb : chain) cb(result);
  world().destroy(game_object());
}

}  // namespace wordwheel
