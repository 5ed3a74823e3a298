#include "src/scene/settings_layout.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/settings_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 6.6f};
constexpr engine::Vec2 kTrackSize{1.3f, 0.62f};
constexpr float kKnobSize = 0.56f;
constexpr float kOffWordX = 0.25f;
constexpr float kLabelX = -0.8f;
constexpr float kSwitchX = 1.5f;
constexpr float kFirstRowY = 1.6f;
constexpr float kRowStep = 1.0f;
constexpr float kHowToPlayY = -1.45f;
constexpr float kPrivacyY = -2.5f;
const engine::Color kOnInk{0.24f, 0.6f, 0.35f, 1};
const engine::Color kOffInk{0.5f, 0.47f, 0.44f, 1};
// A slider: the finger's target is the whole row's height, the bar drawn in it thin.
constexpr engine::Vec2 kSliderSize{1.7f, 0.62f};
constexpr float kSliderBarHeight = 0.16f;
const engine::Color kUnseen{1, 1, 1, 0};

// A row of the dialog: the setting's name and its switch; returns the knob. The track reads "ON"
// on its left and "OFF" on its right, and the knob covers the word that does not apply.
engine::GameObject& SwitchRow(engine::GameObject& board, const std::string& name, const std::string& label, float y,
                              std::function<void()> on_click) {
  BoardText(board, name + "Label", {kLabelX, y}, {2.8f, 0.6f}, label, 0.36f)
      .set_alignment(engine::Alignment::MiddleLeft);
  engine::Button& track = MakeButton(board, name, {kSwitchX, y}, kTrackSize, "", std::move(on_click));
  engine::GameObject& t = track.game_object();
  if (auto* image = t.get_component<engine::Image>()) {
    image->set_preserve_aspect(false);
    PictureOr(*image, "Settings/Switch.png", &Palette::track);
  }
  // The wider word stands a little inside the knob's stop, clear of the track's round end.
  MakeText(t, "On", {-0.31f, 0}, {0.6f, 0.5f}, "ON", 0.22f).set_color(kOnInk);
  MakeText(t, "Off", {kOffWordX, 0}, {0.5f, 0.5f}, "OFF", 0.22f).set_color(kOffInk);
  engine::Image& knob = MakeImage(t, "Knob", {SettingsScene::kKnobOnX, 0}, {kKnobSize, kKnobSize});
  knob.set_raycast_target(false);
  SetPicture(knob, "Settings/Knob.png");
  return knob.game_object();
}

// A row of the dialog: the setting's name and a slider over its level; returns the slider. The bar
// fills in green from its left end up to the knob.
engine::Slider& SliderRow(engine::GameObject& board, const std::string& name, const std::string& label, float y) {
  BoardText(board, name + "Label", {kLabelX, y}, {2.8f, 0.6f}, label, 0.36f)
      .set_alignment(engine::Alignment::MiddleLeft);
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

}  // namespace

void BuildSettings(engine::GameObject& panel) {
  Dim(panel);
  auto& settings = panel.add_component<SettingsScene>();
  engine::Handle<SettingsScene> handle(settings);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Settings");
  CloseButton(board, Call(handle, &SettingsScene::Close));

  settings.MusicSlider = SliderRow(board, "MusicSlider", "Music", kFirstRowY);
  settings.SoundSlider = SliderRow(board, "SoundSlider", "Sound", kFirstRowY - kRowStep);
  settings.Tran_Notification = SwitchRow(board, "NotificationSwitch", "Reminders", kFirstRowY - 2 * kRowStep,
                                         Call(handle, &SettingsScene::NotificationSwitch));

  PlateButton(board, "OpenExplanation", {0, kHowToPlayY}, {4.4f, 0.9f}, "How to play", "Blue",
              Call(handle, &SettingsScene::OpenExplanation));
  PlateButton(board, "PrivacyPolicy", {-1.2f, kPrivacyY}, {2.3f, 0.7f}, "Privacy policy", "Grey",
              Call(handle, &SettingsScene::PrivacyPolicy));
  PlateButton(board, "OpenLicences", {1.2f, kPrivacyY}, {2.3f, 0.7f}, "Licences", "Grey",
              Call(handle, &SettingsScene::OpenLicences));
  settings.Tran_Board = board;
}

}  // namespace wordwheel::scene
