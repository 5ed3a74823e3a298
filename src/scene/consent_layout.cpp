#include "src/scene/consent_layout.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/toggle.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/services/app_config.h"
#include "src/services/consent/consent_check.h"
#include "src/services/consent/gdpr_dialog.h"
#include "src/services/social/click_open_url.h"
#include "src/services/ui/width_fit.h"

namespace wordwheel::scene {
namespace {

// A permission's row, a shade darker than the board it lies on.
const engine::Color kRow{0.92f, 0.88f, 0.8f, 1};
const engine::Color kLinkInk{0.1f, 0.3f, 0.7f, 1};
constexpr engine::Vec2 kBoardSize{6.6f, 9.6f};
// Tall enough for the three lines of the longest purpose at the rows' type size.
constexpr engine::Vec2 kRowSize{6.0f, 1.05f};
// The columns: what is used and who uses it are a few words, what it is for is a sentence.
constexpr float kShortColumnWidth = 1.5f;
// The purpose column ends short of the row's right edge, so its wrapped lines do not touch it.
constexpr float kLongColumnWidth = 2.4f;
// Also the room at the row's ends, which a grown text needs (a larger text size).
constexpr float kColumnGap = 0.15f;
constexpr float kRowTextHeight = 0.95f;
constexpr float kRowFontSize = 0.2f;

// On a wide screen (landscape_fit.h) the board spreads over the screen: what is used and why on
// its left, from the title to the table's foot; the choice on its right, the answers and the box to
// tick grown for a finger.
constexpr LandscapeFit::Room kWideConsentRoom{{0.05f, 0.02f}, {0.95f, 0.98f}};
constexpr LandscapeFit::Box kInfoBox{{0, 1.025f}, {6.2f, 7.15f}};
constexpr LandscapeFit::Room kInfoRoom{{0.02f, 0.04f}, {0.47f, 0.96f}};
constexpr LandscapeFit::Room kChoiceRoom{{0.49f, 0.02f}, {0.98f, 0.98f}};
constexpr float kChoiceMaxScale = 2.2f;

void FitConsentToWideScreens(engine::GameObject& root, engine::GameObject& board) {
  auto& wide = root.add_component<LandscapeFit>();
  wide.AddBoard(board, kWideConsentRoom);
  wide.AddGroup("InfoSide", {board.find("androidView"), board.find("iosView"), board.find("Rows")}, kInfoBox,
                kInfoRoom);
  const std::vector<engine::GameObject*> choice{board.find("DontShow"), board.find("DontShowLabel"),
                                                board.find("Privacy"), board.find("No"), board.find("Yes")};
  wide.AddGroup("ChoiceSide", choice, LandscapeFit::BoxAround(choice), kChoiceRoom, kChoiceMaxScale);
  if (choice.front()) wide.AddFingerTarget(*choice.front());  // the box to tick
  wide.Refit();
}

// One platform's wording: the stores ask for slightly different texts.
void BuildView(engine::GameObject& view, const std::string& body) {
  Paint(MakeText(view, "Title", {0, 4.2f}, {6.0f, 0.8f}, "Your privacy", 0.5f), &Palette::ink);
  Paint(MakeText(view, "Body", {0, 3.2f}, {6.0f, 1.2f}, body, 0.26f), &Palette::ink);
}

}  // namespace

GDPRDialog& BuildGDPRDialog(engine::GameObject& parent, std::optional<std::string> permission_text) {
  engine::GameObject& root = MakeStretched(parent, "GDPRDialog");
  root.set_active(false);
  auto& dim = root.add_component<engine::Image>();
  Paint(dim, &Palette::veil_strong);
  engine::GameObject& board =
      Paint(MakeImage(root, "Board", {0, 0}, kBoardSize), &Palette::board).game_object();
  // On tall, narrow phones the board is shrunk to the screen's width rather than cut at its sides.
  board.add_component<WidthFit>().design_width_units = kBoardSize.x;

  engine::GameObject& android = MakeStretched(board, "androidView");
  BuildView(
      android,
      "We and our partners use device data to show ads and measure the game.\nYou can change your mind in "
      "the settings.");
  engine::GameObject& ios = MakeStretched(board, "iosView");
  BuildView(
      ios,
      "We and our partners use device data to show ads and measure the game.\nNothing is tracked across "
      "apps without your permission.");

  engine::GameObject& rows = MakeRect(board, "Rows", {0, -0.25f}, {6.0f, 4.6f});
  auto& column = rows.add_component<engine::VerticalLayoutGroup>();
  column.set_spacing(0.1f);
  column.set_child_control_width(true);

  engine::GameObject& row = MakeImage(board, "RowTemplate", {0, 0}, kRowSize, kRow).game_object();
  row.set_active(false);
  auto& permission = row.add_component<PermissionRow>();
  const float left = -kRowSize.x / 2 + kColumnGap;
  const float x1 = left + kShortColumnWidth / 2;
  const float x2 = x1 + kShortColumnWidth + kColumnGap;
  const float x3 = x2 + kShortColumnWidth / 2 + kColumnGap + kLongColumnWidth / 2;
  auto cell = [&](const char* name, float x, float width) {
    engine::Text& text = MakeText(row, name, {x, 0}, {width, kRowTextHeight}, "", kRowFontSize);
    Paint(text, &Palette::ink);
    return engine::Handle<engine::Text>(text);
  };
  permission.info1 = cell("info1", x1, kShortColumnWidth);
  permission.info2 = cell("info2", x2, kShortColumnWidth);
  permission.info3 = cell("info3", x3, kLongColumnWidth);

  engine::GameObject& toggle_object =
      MakeImage(board, "DontShow", {-2.4f, -3.0f}, {0.5f, 0.5f}).game_object();
  auto& toggle = toggle_object.add_component<engine::Toggle>();
  auto& check = Paint(MakeImage(toggle_object, "Check", {0, 0}, {0.35f, 0.35f}), &Palette::ink);
  toggle.set_graphic(&check);
  toggle.set_is_on_without_notify(true);
  Paint(MakeText(board, "DontShowLabel", {0.4f, -3.0f}, {4.8f, 0.5f}, "Don't show this again", 0.26f),
        &Palette::ink);

  engine::Text& privacy = MakeText(board, "Privacy", {0, -3.55f}, {4.0f, 0.45f}, "Privacy policy", 0.24f);
  privacy.set_color(kLinkInk);
  privacy.set_raycast_target(true);
  auto& link = privacy.game_object().add_component<ClickOpenUrl>();
  link.url_android = AppConfig::Get().url_android;
  link.url_ios = AppConfig::Get().url_ios;

  auto& dialog = root.add_component<GDPRDialog>();
  dialog.androidView = android;
  dialog.iosView = ios;
  dialog.dontShowToggle = toggle;
  dialog.rowTemplate = permission;
  dialog.rowsContent = rows;
  dialog.permissionFile = std::move(permission_text);
  engine::Handle<GDPRDialog> handle(dialog);
  engine::Button& no = MakeButton(board, "No", {-1.6f, -4.25f}, {2.6f, 0.8f}, "No, thanks", [handle] {
    if (auto* d = handle.get()) d->No();
  });
  SetDialogButtonPictures(no, "Grey");
  engine::Button& yes = MakeButton(board, "Yes", {1.6f, -4.25f}, {2.6f, 0.8f}, "I agree", [handle] {
    if (auto* d = handle.get()) d->Yes();
  });
  SetDialogButtonPictures(yes, "Green");
  FitConsentToWideScreens(root, board);
  root.set_active(true);
  return dialog;
}

void RegisterGDPRDialog(engine::GameObject& canvas) {
  engine::Handle<engine::GameObject> parent(canvas);
  // Gives nullptr when the canvas is gone or belongs to no world. Without an assets service the
  // dialog is still built, with an empty optional in place of the table.
  ConsentCheck::SetDialogTemplate([parent]() -> GDPRDialog* {
    engine::GameObject* canvas_object = parent.get();
    if (!canvas_object || !canvas_object->world()) return nullptr;
    std::optional<std::string> table;
    if (auto* assets = canvas_object->world()->find_service<engine::Assets>())
      table = assets->load_text(kPermissionFile);
    return &BuildGDPRDialog(*canvas_object, std::move(table));
  });
}

}  // namespace wordwheel::scene
