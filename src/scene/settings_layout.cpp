#include "src/scene/settings_layout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "src/core/access_settings.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/settings_side_by_side.h"
#include "src/scene/ui_builders.h"
#include "src/screens/settings_scene.h"

namespace wordwheel::scene {
namespace {

// The rows stand one under another from the board's top (the music's and the sound's sliders, the
// switches, the text size, the buttons); each kind of row takes its own step, and
// the board is as tall as its rows. A new setting is one more row in BuildSettings and its step in
// kRowsHeight.
constexpr float kBoardWidth = 5.4f;
constexpr float kTopToFirstRow = 1.4f;
constexpr float kSwitchStep = 0.95f;
constexpr float kChoiceLabelStep = 0.75f;  // the choice row's name, over its buttons
constexpr float kChoiceStep = 1.1f;
constexpr float kButtonStep = 1.0f;
constexpr float kLastRowToBottom = 0.8f;
constexpr int kSwitchRows = 4;
constexpr float kRowsHeight = kTopToFirstRow + kSwitchRows * kSwitchStep + kChoiceLabelStep + kChoiceStep +
                              kButtonStep + kLastRowToBottom;
// On a wide screen the switches stand in a left column and the rest in a right one, beside them;
// the right column (the text size's name, its choices, how-to-play) is as tall as the switches'.
constexpr float kRightColumnSteps = kChoiceLabelStep + kChoiceStep + kButtonStep;
constexpr float kWideRowsHeight =
    kTopToFirstRow + std::max((kSwitchRows - 1) * kSwitchStep, kRightColumnSteps) + kLastRowToBottom;
constexpr engine::Vec2 kWideBoardSize{2 * kBoardWidth, kWideRowsHeight};

constexpr engine::Vec2 kTrackSize{1.3f, 0.62f};
constexpr float kKnobSize = 0.56f;
constexpr float kOffWordX = 0.25f;
// A setting's name runs from the board's left margin to just short of its switch.
constexpr float kLabelLeft = -2.3f;
constexpr float kSwitchX = 1.5f;
constexpr float kLabelGap = 0.1f;
constexpr float kLabelWidth = kSwitchX - kTrackSize.x / 2 - kLabelGap - kLabelLeft;
// Tall enough for the name at the largest text size.
constexpr float kLabelHeight = 0.66f;
constexpr float kLabelFont = 0.36f;
constexpr engine::Vec2 kChoiceSize{1.5f, 0.75f};
constexpr float kChoiceStepX = 1.6f;
// The bar under the chosen button: a shape that tells it, not a colour alone.
constexpr engine::Vec2 kChosenBarSize{0.9f, 0.08f};
constexpr float kChosenBarBelow = 0.12f;
constexpr engine::Vec2 kHowToPlaySize{4.4f, 0.9f};
// The privacy policy and the licences side by side at the foot.
constexpr engine::Vec2 kFootButtonSize{2.3f, 0.7f};
constexpr float kFootButtonX = 1.2f;
// Deep enough to read on the switch's light track (4.5:1 and more).
const engine::Color kOnInk = engine::Color::hex(0x1B5E20);
const engine::Color kOffInk = engine::Color::hex(0x4F4842);
// A slider: the finger's target is the whole row's height, the bar drawn in it thin.
constexpr engine::Vec2 kSliderSize{1.7f, 0.62f};
constexpr float kSliderBarHeight = 0.16f;
const engine::Color kUnseen{1, 1, 1, 0};

// A setting's name, on the left of its row, up to `width` (short of the row's control).
void RowLabel(engine::GameObject& board, const std::string& name, const std::string& label, float y,
              float width = kLabelWidth) {
  BoardText(board, name + "Label", {kLabelLeft + width / 2, y}, {width, kLabelHeight}, label, kLabelFont)
      .set_alignment(engine::Alignment::MiddleLeft);
}

// A row of the dialog: the setting's name and its switch; returns the knob. The track reads "ON"
// on its left and "OFF" on its right, and the knob covers the word that does not apply.
engine::GameObject& SwitchRow(engine::GameObject& board, const std::string& name, const std::string& label,
                              float y, std::function<void()> on_click) {
  RowLabel(board, name, label, y);
  engine::Button& track = MakeButton(board, name, {kSwitchX, y}, kTrackSize, "", std::move(on_click));
  engine::GameObject& t = track.game_object();
  if (auto* image = t.get_component<engine::Image>()) {
    image->set_preserve_aspect(false);
    PictureOr(*image, "Settings/Switch.png", &Palette::track);
  }
  // The wider word stands a little inside the knob's stop, clear of the track's round end.
  MakeText(t, "On", {-0.31f, 0}, {0.46f, 0.5f}, "ON", 0.22f).set_color(kOnInk);
  MakeText(t, "Off", {kOffWordX, 0}, {0.5f, 0.5f}, "OFF", 0.22f).set_color(kOffInk);
  engine::Image& knob = MakeImage(t, "Knob", {SettingsScene::kKnobOnX, 0}, {kKnobSize, kKnobSize});
  knob.set_raycast_target(false);
  SetPicture(knob, "Settings/Knob.png");
  return knob.game_object();
}

// A row of the dialog: the setting's name and a slider over its level; returns the slider. The bar
// fills in green from its left end up to the knob.
engine::Slider& SliderRow(engine::GameObject& board, const std::string& name, const std::string& label,
                          float y) {
  RowLabel(board, name, label, y, kSwitchX - kSliderSize.x / 2 - kLabelGap - kLabelLeft);
  engine::Image& track = MakeImage(board, name, {kSwitchX, y}, kSliderSize, kUnseen);
  engine::GameObject& t = track.game_object();
  engine::Image& bar = MakeImage(t, "Bar", {0, 0}, {kSliderSize.x, kSliderBarHeight});
  bar.set_raycast_target(false);
  Paint(bar, &Palette::track);
  engine::Image& fill = MakeImage(t, "Fill", {0, 0}, {0, kSliderBarHeight}, kOnInk);
  fill.set_raycast_target(false);
  engine::Image& knob = MakeImage(t, "Knob", {0, 0}, {kKnobSize, kKnobSize});
  knob.set_raycast_target(false);
  SetPicture(knob, "Settings/Knob.png");
  auto& slider = t.add_component<engine::Slider>();
  slider.set_inset(kKnobSize / 2);
  slider.set_fill(&fill.game_object());
  slider.set_knob(&knob.game_object());
  return slider;
}

// The text size: its name over a button for each size, a bar under the chosen one.
void TextSizeRow(engine::GameObject& board, SettingsScene& settings, engine::Handle<SettingsScene> handle,
                 float label_y, float y) {
  RowLabel(board, "TextSize", "Text size", label_y);
  engine::Image& mark =
      MakeImage(board, "TextSizeMark", {0, y - kChoiceSize.y / 2 - kChosenBarBelow}, kChosenBarSize);
  mark.set_preserve_aspect(false);
  mark.set_raycast_target(false);
  Paint(mark, &Palette::ink);
  settings.Tran_TextSizeMark = mark.game_object();
  for (int size = 0; size < AccessSettings::kTextSizeCount; ++size) {
    const std::string name(AccessSettings::TextSizeName(size));
    const float x = (static_cast<float>(size) - 1) * kChoiceStepX;
    engine::Button& choice =
        PlateButton(board, "TextSize" + name, {x, y}, kChoiceSize, name, "Blue", [handle, size] {
          if (SettingsScene* s = handle.get()) s->ChooseTextSize(size);
        });
    settings.Array_TextSize[static_cast<std::size_t>(size)] = choice.game_object();
  }
}

// Every object of the board keeps its distance from the board's top; the rows from the text size
// down move to the right column and up beside the switches.
void SideBySideOnWideScreens(engine::GameObject& panel, engine::GameObject& board, float first_right_row_y) {
  const engine::Vec2 upright = board.transform().size();
  const float keep_top = (kWideBoardSize.y - upright.y) / 2;
  const float up_beside = kSwitchRows * kSwitchStep;
  std::vector<SettingsSideBySide::Shift> shifts;
  for (int i = 0; i < board.child_count(); ++i) {
    engine::GameObject& object = board.child(i);
    engine::Vec2 by{-kBoardWidth / 2, keep_top};
    if (object.name() == "Title")
      by = {0, keep_top};
    else if (object.name() == "Close")
      by = {(kWideBoardSize.x - upright.x) / 2, keep_top};
    else if (object.transform().anchored_position().y < first_right_row_y + 0.01f)
      by = {kBoardWidth / 2, keep_top + up_beside};
    shifts.push_back({&object, by});
  }
  panel.add_component<SettingsSideBySide>().Set(board, kWideBoardSize, shifts);
}

}  // namespace

void BuildSettings(engine::GameObject& panel) {
  Dim(panel);
  auto& settings = panel.add_component<SettingsScene>();
  engine::Handle<SettingsScene> handle(settings);
  engine::GameObject& board = Board(panel, "Board", {kBoardWidth, kRowsHeight}, "Settings");
  CloseButton(board, Call(handle, &SettingsScene::Close));

  float y = kRowsHeight / 2 - kTopToFirstRow;
  auto next = [&y](float step) { return std::exchange(y, y - step); };
  settings.MusicSlider = SliderRow(board, "MusicSlider", "Music", next(kSwitchStep));
  settings.SoundSlider = SliderRow(board, "SoundSlider", "Sound", next(kSwitchStep));
  settings.Tran_Notification = SwitchRow(board, "NotificationSwitch", "Reminders", next(kSwitchStep),
                                         Call(handle, &SettingsScene::NotificationSwitch));
  settings.Tran_ReduceMotion = SwitchRow(board, "ReduceMotionSwitch", "Reduce motion", next(kSwitchStep),
                                         Call(handle, &SettingsScene::ReduceMotionSwitch));
  const float label_y = next(kChoiceLabelStep);
  TextSizeRow(board, settings, handle, label_y, next(kChoiceStep));

  PlateButton(board, "OpenExplanation", {0, next(kButtonStep)}, kHowToPlaySize, "How to play", "Blue",
              Call(handle, &SettingsScene::OpenExplanation));
  PlateButton(board, "PrivacyPolicy", {-kFootButtonX, y}, kFootButtonSize, "Privacy policy", "Grey",
              Call(handle, &SettingsScene::PrivacyPolicy));
  PlateButton(board, "OpenLicences", {kFootButtonX, y}, kFootButtonSize, "Licences", "Grey",
              Call(handle, &SettingsScene::OpenLicences));
  settings.Tran_Board = board;
  SideBySideOnWideScreens(panel, board, label_y);
}

LandscapeFit::Box SettingsBoxOnWideScreens(engine::Vec2 board_centre) {
  return {board_centre, kWideBoardSize};
}

}  // namespace wordwheel::scene
