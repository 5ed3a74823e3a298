/*
 * Creates the child objects that layouts are made of and gives them their placement and defaults.
 * The pieces build on one another: a rectangle carries an image or a text, and a button is an
 * image with a button component and, if wanted, a label child. What was made comes back by
 * reference, already under its parent, for the caller to set up further.
 */
#include "src/scene/ui_builders.h"

#include <algorithm>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/scroll_rect.h"

namespace wordwheel::scene {

engine::GameObject& MakeRect(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.create_child(std::move(name));
  object.transform().set_anchored_position(position);
  object.transform().set_size(size);
  return object;
}

engine::GameObject& MakeStretched(engine::GameObject& parent, std::string name) {
  engine::GameObject& object = parent.create_child(std::move(name));
  object.transform().stretch_to_parent();
  return object;
}

engine::Image& MakeImage(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                         engine::Color color) {
  auto& image = MakeRect(parent, std::move(name), position, size).add_component<engine::Image>();
  image.set_color(color);
  return image;
}

engine::Text& MakeText(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string text, float font_size) {
  auto& label = MakeRect(parent, std::move(name), position, size).add_component<engine::Text>(std::move(text), font_size);
  label.set_alignment(engine::Alignment::MiddleCenter);
  // Text takes no hits, so a tap on a button's label reaches the button's image.
  label.set_raycast_target(false);
  return label;
}

// The box is 1.18 wide around x = 0.2, so it spans -0.39 to 0.79 in the board's units.
engine::Text& MakeCoinFigure(engine::GameObject& board) {
  constexpr float kLeastFontSize = 0.16f;
  // Ends short of the board's round right end.
  engine::Text& figure = MakeText(board, "Text_Gold", {0.2f, 0}, {1.18f, 0.55f}, "0", 0.38f);
  figure.set_min_font_size(kLeastFontSize);
  return figure;
}

engine::Image& MakeBackground(engine::GameObject& panel, std::string name, engine::Color color) {
  constexpr float kArtAspect = 720.0f / 1280.0f;
  const engine::Vec2 screen = panel.transform().size();
  // The larger of the panel's width and the width that art of the panel's height has. A 5.9 x 12.8
  // panel gives max(5.9, 7.2) = 7.2, so the sides overhang; a 16 x 12.8 one gives 16, about 28.4
  // tall.
  const float cover_w = std::max(screen.x, screen.y * kArtAspect);
  engine::Image& background =
      MakeImage(panel, std::move(name), {0, 0}, {cover_w, cover_w / kArtAspect}, color);
  // Anchored to the whole panel, so a screen fit that scales a panel's controls passes it by.
  background.game_object().transform().stretch_to_parent();
  // Set again after the stretch, which ties the rectangle to the panel's own shape.
  background.game_object().transform().set_size({cover_w, cover_w / kArtAspect});
  background.game_object().add_component<engine::AspectRatioFitter>(engine::AspectMode::EnvelopeParent,
                                                                    kArtAspect);
  background.set_preserve_aspect(false);
  return background;
}

engine::Button& MakeButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                           std::string label, std::function<void()> on_click) {
  engine::Image& image = MakeImage(parent, std::move(name), position, size);
  engine::GameObject& object = image.game_object();
  auto& button = object.add_component<engine::Button>();
  // The label stands clear of the plate's ends (more than half a line) on one line (its box is
  // too low for two), shrinking where it is long.
  constexpr float kLabelFontOfHeight = 0.4f;
  // Margins follow the height: a 3.2 x 0.85 button leaves 0.255 at each end, so its label box is
  // 2.69 x 0.595 with a 0.34 font.
  constexpr float kLabelEndOfHeight = 0.3f;
  constexpr float kLabelBoxOfHeight = 0.7f;
  if (!label.empty())
    MakeText(object, "Text", {0, 0}, {size.x - 2 * kLabelEndOfHeight * size.y, size.y * kLabelBoxOfHeight},
             std::move(label), size.y * kLabelFontOfHeight);
  // An empty function is not added, since calling one would throw at the click.
  if (on_click) button.on_click().add_listener(std::move(on_click));
  return button;
}

engine::RecyclingList& MakeScrollingList(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                         engine::Vec2 size, engine::Color shade) {
  engine::Image& view = MakeImage(parent, std::move(name), position, size, shade);
  view.set_preserve_aspect(false);
  auto& scroll = view.game_object().add_component<engine::ScrollRect>();
  scroll.set_horizontal(false);
  engine::GameObject& content = view.game_object().create_child("Content");
  // Anchored along the viewport's top edge with the pivot at its top centre, so added height
  // extends downwards and the first row stays put.
  content.transform().set_anchors({0, 1}, {1, 1});
  content.transform().set_pivot({0.5f, 1});
  // No extra width keeps the content as wide as the viewport; its height starts at zero.
  content.transform().rect_data().size_delta = {0, 0};
  scroll.set_content(&content);
  auto& list = view.game_object().add_component<engine::RecyclingList>();
  list.set_enabled(false);
  return list;
}

}  // namespace wordwheel::scene
