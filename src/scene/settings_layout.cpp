#include "src/scene/settings_layout.h"

#include <string>

#include "engine/ui/image.h"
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

}  // namespace

void BuildSettings(engine::GameObject& panel) {
  Dim(panel);
  auto& settings = panel.add_component<SettingsScene>();
  engine::Handle<SettingsScene> handle(settings);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Settings");
  CloseButton(board, Call(handle, &SettingsScene::Close));

  settings.Tran_MusicSwitch =
      SwitchRow(board, "MusicSwitch", "Music", kFirstRowY, Call(handle, &SettingsScene::MusicSwitch));
  settings.Tran_SoundSwitch =
      SwitchRow(board, "SoundSwitch", "Sound", kFirstRowY - kRowStep, Call(handle, &SettingsScene::SoundSwitch));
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
