#include "src/scene/how_to_play_layout.h"

#include <string>

#include "engine/ui/animation.h"
#include "engine/ui/animation_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/explanation_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 7.2f};
// The page pictures are 560 x 360 pixels; at 100 per unit and this scale they are 4.0 x 2.6 units.
constexpr float kPictureScale = 0.72f;
constexpr float kTitleFontSize = 0.34f;
constexpr float kPictureY = 1.05f;
constexpr float kArrowX = 2.35f;
constexpr float kArrowSize = 0.62f;
constexpr float kTextY = -1.25f;
constexpr engine::Vec2 kTextSize{4.8f, 1.9f};
constexpr float kDotsY = -2.75f;
constexpr float kDotSize = 0.3f;
constexpr float kDotStep = 0.45f;

engine::Button& ArrowButton(engine::GameObject& board, const char* name, float x, const char* picture,
                            std::function<void()> on_click) {
  engine::Button& arrow = MakeButton(board, name, {x, kPictureY}, {kArrowSize, kArrowSize}, "", std::move(on_click));
  if (auto* image = arrow.game_object().get_component<engine::Image>()) SetPicture(*image, picture);
  return arrow;
}

// A finger spelling CAT on the first page's wheel, again and again. The points put the finger's
// tip (a little left of its picture's centre, at the top) on the picture's letters C, A and T.
engine::GameObject& Finger(engine::GameObject& holder) {
  constexpr engine::Vec3 kOnC{0.12f, -0.01f, 0}, kOnA{0.93f, -0.82f, 0}, kOnT{0.12f, -1.63f, 0};
  engine::Image& finger = MakeImage(holder, "FingerAnimObj", {kOnC.x, kOnC.y}, {0.9f, 1.15f});
  finger.set_raycast_target(false);
  SetPicture(finger, "Guide/Finger.png");
  engine::AnimationClip slide("Slide", engine::WrapMode::Loop);
  slide.add_position_track("", {{0, kOnC}, {0.3f, kOnC}, {0.8f, kOnA}, {1.3f, kOnT}, {1.8f, kOnT}, {2.2f, kOnC}});
  auto& anim = finger.game_object().add_component<engine::Animation>();
  anim.add_clip(std::move(slide));
  anim.set_default_clip("Slide");
  return finger.game_object();
}

}  // namespace

void BuildHowToPlay(engine::GameObject& panel) {
  Dim(panel);
  auto& how = panel.add_component<ExplanationScene>();
  engine::Handle<ExplanationScene> handle(how);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "");
  CloseButton(board, Call(handle, &ExplanationScene::Close));
  // The page titles are longer than the other dialogs' ones: a smaller title, clear of the close button.
  engine::Text* title = board.find_descendant("Title")->get_component<engine::Text>();
  title->set_font_size(kTitleFontSize);

  engine::GameObject& holder = MakeRect(board, "Picture", {0, kPictureY}, {0.1f, 0.1f});
  holder.transform().set_local_scale({kPictureScale, kPictureScale, 1});
  engine::Image& picture = MakeImage(holder, "Img_Content", {0, 0}, {5.6f, 3.6f});
  picture.set_raycast_target(false);
  engine::GameObject& finger = Finger(holder);

  ArrowButton(board, "LeftArrow", -kArrowX, "Arrow_Left.png", Call(handle, &ExplanationScene::ReducePage));
  ArrowButton(board, "RightArrow", kArrowX, "Arrow_Right.png", Call(handle, &ExplanationScene::AddPage));

  engine::Text& text = BoardText(board, "Text_Explanation", {0, kTextY}, kTextSize, "", 0.27f);

  // The shown dots stay centred however many pages the way in has.
  engine::GameObject& dots = MakeRect(board, "PointsObj", {0, kDotsY}, {kDotStep * 6, kDotSize});
  auto& row = dots.add_component<engine::HorizontalLayoutGroup>();
  row.set_spacing(kDotStep - kDotSize);
  row.set_child_force_expand_width(false);
  row.set_child_force_expand_height(false);
  row.set_child_alignment(engine::Alignment::MiddleCenter);
  for (int i = 0; i < ExplanationScene::kDotCount; ++i) {
    engine::Image& dot = MakeImage(dots, "Point" + std::to_string(i + 1), {0, 0}, {kDotSize, kDotSize});
    dot.set_raycast_target(false);
    SetPicture(dot, "Dot.png");
    how.Array_Points[static_cast<std::size_t>(i)] = dot;
  }

  how.Tran_Board = board;
  if (title) how.Text_Title = *title;
  how.Text_Explanation = text;
  how.Img_Content = picture;
  how.LeftArrow = board.find_descendant("LeftArrow");
  how.RightArrow = board.find_descendant("RightArrow");
  how.PointsObj = dots;
  how.Sp_Point = ScenePicture(board, "Dot_On.png");
  how.FingerAnimObj = finger;
}

}  // namespace wordwheel::scene
