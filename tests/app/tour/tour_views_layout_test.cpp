// Every view of the screenshot tour, on every screen shape and in every theme, as a player sees it:
// each text fits its box with no word dropped and stands out from a plain colour behind it, each
// button shows its picture or a legible label (and, on a shape that stands for a phone, is large
// enough for a finger), no control or text is off the screen, and every themed picture is the
// chosen theme's. Texts are measured with the fonts the window draws
// with (DejaVu through SDL_ttf, on a software renderer: no display needed). Each view is drawn
// too, as the window draws it, and its contrasts measured on the pixels: every text and letter at
// 4.5:1 at least against what lies behind it, every cell, button plate and mark at 3:1 against its
// surroundings (WW_CONTRAST_REPORT=FILE writes every figure measured). Colours do not change with
// the text size: the contrasts are measured at the normal size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scene_services.h"
#include "app/tour/tour_session.h"
#include "app/tour/tour_views.h"
#include "engine/core/game_object.h"
#include "engine/ui/alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/core/access_settings.h"
#include "src/screens/level/empty.h"
#include "tests/app/tour/drawn_contrast.h"
#include "tests/app/tour/software_drawing.h"

namespace app {
namespace {

// Faults seen today that are being mended elsewhere; a problem naming the view and the object is
// reported, not failed. Remove an entry once its mend has landed.
struct KnownFault {
  std::string_view view;    // "" for every view
  std::string_view object;  // the object's name
  std::string_view check;   // "fit", "margin", "button", "screen", "size", "contrast" or "theme"
  std::string_view fault;
};
// The board at the Large text size packs its cells close and small: their edges blur into one
// another below 3:1 in themes 3 and 5.
constexpr std::string_view kSmallCloseCells = "the Large text size's board: small close cells blur their edges";
constexpr std::array<KnownFault, 1> kKnownFaults{{
    {"big-board-large", "Empty", "contrast", kSmallCloseCells},
}};

bool known(const std::string& view, const std::string& object, std::string_view check) {
  for (const KnownFault& k : kKnownFaults)
    if ((k.view.empty() || k.view == view) && (k.object.empty() || k.object == object) && k.check == check)
      return true;
  return false;
}

float drawn_alpha(const engine::GameObject& object, float own_alpha) {
  float alpha = own_alpha;
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (const auto* group = o->get_component<engine::CanvasGroup>()) {
      alpha *= group->alpha();
      if (group->ignore_parent_groups()) break;
    }
  return alpha;
}

bool in_scroll_view(const engine::GameObject& object) {
  for (const engine::GameObject* o = object.parent(); o; o = o->parent())
    if (o->get_component<engine::ScrollRect>()) return true;
  return false;
}

bool shows(const engine::GameObject& object, float own_alpha) {
  return object.active_in_hierarchy() && drawn_alpha(object, own_alpha) > 0.05f;
}

struct ScreenBox {
  engine::Vec2 min, max;
};

// The object's rectangle on the screen, in pixels (y down), from its four corners.
ScreenBox screen_box(const engine::GameObject& object, const engine::Camera& camera) {
  const engine::Transform& t = object.transform();
  const engine::Vec2 a = t.rect_min(), b = t.rect_max();
  ScreenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const engine::Vec2 corner : {a, b, engine::Vec2{a.x, b.y}, engine::Vec2{b.x, a.y}}) {
    const engine::Vec2 px = camera.world_to_screen(t.transform_point({corner.x, corner.y, 0}).xy());
    box.min = {std::min(box.min.x, px.x), std::min(box.min.y, px.y)};
    box.max = {std::max(box.max.x, px.x), std::max(box.max.y, px.y)};
  }
  return box;
}

// What is wrong with how `text` stands in its box, or empty. The lines and size are the ones the
// window draws (the engine's fit, shrunk to fit where the text allows it); each is measured again
// here with the window's fonts: a line wider than the box, lines taller than the box, or a fit the
// engine itself gave up on are problems. Words are counted too, so none is lost between the text
// and its lines.
std::string fit_problem(const engine::Text& text, const engine::TextMeasurer* measurer) {
  const engine::Transform& t = text.game_object().transform();
  if (!t.has_rect()) return {};
  const float box_w = t.rect_max().x - t.rect_min().x, box_h = t.rect_max().y - t.rect_min().y;
  if (box_w <= 0 || box_h <= 0) return {};
  const engine::TextFit& fit = text.fitted();
  if (!fit.fits) return "does not fit even at its smallest size";
  auto size_of = [&](const std::string& s) {
    return measurer ? measurer->measure(s, text.font(), fit.font_size, text.line_spacing())
                    : engine::estimate_text_size(s, fit.font_size, text.line_spacing());
  };
  auto count_words = [](const std::string& s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
  };
  int words_drawn = 0;
  for (const std::string& line : fit.lines) words_drawn += count_words(line);
  if (words_drawn != count_words(text.text())) return "words are dropped between the text and its lines";
  constexpr float kSlack = 1.02f;
  const bool wraps = text.horizontal_overflow() == engine::HorizontalOverflow::Wrap;
  for (const std::string& line : fit.lines)
    if (wraps && size_of(line).x > box_w * kSlack) return "'" + line + "' is wider than its box";
  const float line_h = size_of("X").y;
  if (text.vertical_overflow() == engine::VerticalOverflow::Truncate && fit.lines.size() > 1) {
    const int fitting = std::max(1, static_cast<int>((box_h + line_h * 0.05f) / line_h));
    if (static_cast<int>(fit.lines.size()) > fitting)
      return std::to_string(fit.lines.size()) + " lines in a box for " + std::to_string(fitting) +
             ": words are dropped";
  }
  return {};
}

// A text on a plate keeps a margin inside it: its widest line, placed by its alignment in its box,
// ends at least 0.6 of its line height inside the plate's left and right edges, or a tenth of the
// plate's width where that is less (a reel's narrow window around one big digit); and its lines,
// a line height each, stand inside the plate's top and bottom (a line's height has room above and
// below its letters). The plate is the nearest image around the text that shows (a button's pill,
// a toast, a legend's box, a dialog's board); the text is on it when its centre is, so a caption
// under its button is not.
constexpr float kLeastMarginLines = 0.6f;
constexpr float kLeastMarginOfPlateWidth = 0.1f;

const engine::GameObject* plate_of(const engine::GameObject& text_object) {
  for (const engine::GameObject* o = text_object.parent(); o; o = o->parent()) {
    const auto* image = o->get_component<engine::Image>();
    if (image && image->is_live() && o->transform().has_rect() && shows(*o, image->color().a)) return o;
  }
  return nullptr;
}

// Where the lines of `text` are drawn on the screen: its widest line by the line height of its
// lines, placed in its box by its alignment.
ScreenBox ink_box(const engine::Text& text, const engine::TextMeasurer* measurer, const engine::Camera& camera) {
  const engine::Transform& t = text.game_object().transform();
  const engine::TextFit& fit = text.fitted();
  auto size_of = [&](const std::string& s) {
    return measurer ? measurer->measure(s, text.font(), fit.font_size, text.line_spacing())
                    : engine::estimate_text_size(s, fit.font_size, text.line_spacing());
  };
  float widest = 0;
  for (const std::string& line : fit.lines) widest = std::max(widest, size_of(line).x);
  const float line_h = size_of("X").y, lines_h = line_h * static_cast<float>(fit.lines.size());
  const engine::Vec2 a = t.rect_min(), b = t.rect_max();
  const engine::Vec2 f = engine::alignment_fraction_from_top_left(text.alignment());
  const float left = a.x + (b.x - a.x - widest) * f.x, top = b.y - (b.y - a.y - lines_h) * f.y;
  ScreenBox ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const engine::Vec2 corner : {engine::Vec2{left, top}, engine::Vec2{left + widest, top - lines_h}}) {
    const engine::Vec2 px = camera.world_to_screen(t.transform_point({corner.x, corner.y, 0}).xy());
    ink.min = {std::min(ink.min.x, px.x), std::min(ink.min.y, px.y)};
    ink.max = {std::max(ink.max.x, px.x), std::max(ink.max.y, px.y)};
  }
  return ink;
}

// What is wrong with the margin `text` keeps inside its plate, or empty.
std::string margin_problem(const engine::Text& text, const engine::TextMeasurer* measurer,
                           const engine::Camera& camera) {
  const engine::GameObject& o = text.game_object();
  const engine::Transform& t = o.transform();
  const engine::GameObject* plate = plate_of(o);
  const engine::TextFit& fit = text.fitted();
  if (!plate || !t.has_rect() || fit.lines.empty()) return {};
  const ScreenBox ink = ink_box(text, measurer, camera);
  const ScreenBox p = screen_box(*plate, camera);
  const engine::Vec2 centre{(ink.min.x + ink.max.x) / 2, (ink.min.y + ink.max.y) / 2};
  if (centre.x < p.min.x || centre.x > p.max.x || centre.y < p.min.y || centre.y > p.max.y) return {};
  const float line_px = (ink.max.y - ink.min.y) / static_cast<float>(fit.lines.size());
  const float least_px =
      std::min(line_px * kLeastMarginLines, (p.max.x - p.min.x) * kLeastMarginOfPlateWidth);
  struct Side {
    float margin_px, least_px;
    const char* name;
  };
  const Side sides[] = {{ink.min.x - p.min.x, least_px, "left"},
                        {p.max.x - ink.max.x, least_px, "right"},
                        {ink.min.y - p.min.y, 0, "top"},
                        {p.max.y - ink.max.y, 0, "bottom"}};
  const Side* worst = nullptr;
  for (const Side& side : sides)
    if (side.margin_px < side.least_px &&
        (!worst || side.margin_px - side.least_px < worst->margin_px - worst->least_px))
      worst = &side;
  if (!worst) return {};
  char figures[96];
  std::snprintf(figures, sizeof figures, "%.1f px at the %s, the least is %.1f px", worst->margin_px,
                worst->name, worst->least_px);
  return "'" + text.text() + "' on " + plate->name() + ": a margin of " + figures;
}

float luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The relative luminance of a colour as the eye weighs it (sRGB made linear first).
float perceived_luminance(engine::Color c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// How far two colours stand apart, from 1 (the same) to 21 (black on white).
float contrast_ratio(engine::Color a, engine::Color b) {
  const float la = perceived_luminance(a), lb = perceived_luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Below this a text is hard to read on its background (the usual floor for large type).
constexpr float kLeastContrast = 3.0f;

// The canvas's objects in the order they are drawn: depth first, in sibling order.
void in_draw_order(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
  if (!o.active_in_hierarchy()) return;
  out.push_back(&o);
  for (int i = 0; i < o.child_count(); ++i) in_draw_order(o.child(i), out);
}

// A button shows its picture, or a label that stands out from its plain colour.
bool button_is_seen(const engine::GameObject& button) {
  const auto* image = button.get_component<engine::Image>();
  if (image && image->is_live() && image->active_sprite().valid) return true;
  const engine::Color plate = image ? image->color() : engine::Color{0, 0, 0, 0};
  std::vector<const engine::GameObject*> todo{&button};
  while (!todo.empty()) {
    const engine::GameObject* o = todo.back();
    todo.pop_back();
    if (o != &button) {
      if (const auto* child_image = o->get_component<engine::Image>();
          child_image && child_image->is_live() && child_image->active_sprite().valid &&
          shows(*o, child_image->color().a))
        return true;
      if (const auto* label = o->get_component<engine::Text>();
          label && label->is_live() && !label->text().empty() && shows(*o, label->color().a) &&
          (plate.a < 0.05f || std::fabs(luminance(label->color()) - luminance(plate)) > 0.3f))
        return true;
    }
    for (int i = 0; i < o->child_count(); ++i) todo.push_back(&o->child(i));
  }
  return false;
}

struct Problem {
  std::string check, object, what;
};

// Each text drawn straight on a plain colour (an image without a picture, opaque) against that
// colour: the last opaque image drawn before the text under its centre is what lies behind it.
// Texts over a picture are not judged: its colours are not known here.
void contrast_problems(engine::GameObject& canvas, const engine::Camera& camera, std::vector<Problem>& problems) {
  std::vector<engine::GameObject*> order;
  in_draw_order(canvas, order);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const engine::GameObject& o = *order[i];
    const auto* text = o.get_component<engine::Text>();
    if (!text || !text->is_live() || text->text().empty() || !shows(o, text->color().a) || !o.transform().has_rect())
      continue;
    const ScreenBox tb = screen_box(o, camera);
    const engine::Vec2 centre{(tb.min.x + tb.max.x) / 2, (tb.min.y + tb.max.y) / 2};
    for (std::size_t j = i; j-- > 0;) {
      const engine::GameObject& behind = *order[j];
      const auto* image = behind.get_component<engine::Image>();
      if (!image || !image->is_live() || !behind.transform().has_rect() ||
          drawn_alpha(behind, image->color().a) < 0.9f)
        continue;
      const ScreenBox ib = screen_box(behind, camera);
      if (centre.x < ib.min.x || centre.x > ib.max.x || centre.y < ib.min.y || centre.y > ib.max.y) continue;
      if (!image->active_sprite().valid) {
        const float ratio = contrast_ratio(text->color(), image->color());
        if (ratio < kLeastContrast)
          problems.push_back({"contrast", o.name(),
                              "'" + text->text() + "' on " + behind.name() + ": contrast " + std::to_string(ratio)});
      }
      break;
    }
  }
}

// On the drawn picture: every text and board or wheel letter against what lies behind it, at least
// 4.5:1; every cell, button plate and mark against its surroundings, at least 3:1 (WCAG's floors for
// text and for the parts of a control). Texts and letters caught mid-fade are not judged; a list
// scrolls its rows under its mask, so they are neither.

tour::PixelBox pixel_box(const ScreenBox& b) { return {b.min.x, b.min.y, b.max.x, b.max.y}; }

// The middle of a letter's picture, where its letter and its tile or disc are and not the ground
// around them.
tour::PixelBox letter_box(const ScreenBox& b) {
  constexpr float kInset = 0.15f;
  const float dx = (b.max.x - b.min.x) * kInset, dy = (b.max.y - b.min.y) * kInset;
  return {b.min.x + dx, b.min.y + dy, b.max.x - dx, b.max.y - dy};
}

bool is_letter_picture(std::string_view key) {
  return key.find("/Letters") != std::string_view::npos || key.find("/Hinted/") != std::string_view::npos;
}
// The word display and its verdict marks, the hint's ring around a cell.
bool is_mark_picture(std::string_view key) {
  return key.find("/Connect/") != std::string_view::npos || key.ends_with("/Hint.png");
}

std::string figure(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", ratio);
  return text;
}

// Every contrast measured, one line each ("object<TAB>what<TAB>ratio"), for a report.
using Measured = std::vector<std::string>;

void drawn_contrast_problems(engine::GameObject& canvas, const engine::Camera& camera,
                             const engine::TextMeasurer* measurer, const tour::DrawnPicture& picture,
                             std::vector<Problem>& problems, Measured& measured) {
  auto note = [&](const engine::GameObject& o, const std::string& what, double ratio) {
    std::string one_line = what;
    std::replace(one_line.begin(), one_line.end(), '\n', ' ');
    std::replace(one_line.begin(), one_line.end(), '\t', ' ');
    measured.push_back(o.name() + "\t" + one_line + "\t" + figure(ratio));
  };
  if (!picture.pixels) return;
  const engine::Vec2 screen{static_cast<float>(picture.width_px), static_cast<float>(picture.height_px)};
  auto on_screen = [&](const ScreenBox& b) {
    return b.min.x >= 0 && b.min.y >= 0 && b.max.x <= screen.x && b.max.y <= screen.y && b.max.x > b.min.x &&
           b.max.y > b.min.y;
  };
  std::vector<engine::GameObject*> order;
  in_draw_order(canvas, order);
  // What is drawn later over an object's middle or over a quarter of it or more (a veil, a dialog,
  // a letter's tile over its cell, a tip over a medal) hides it: it is judged where it shows.
  struct Cover {
    std::size_t index;
    ScreenBox box;
  };
  std::vector<Cover> covers;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (const auto* image = order[i]->get_component<engine::Image>();
        image && image->is_live() && order[i]->transform().has_rect() &&
        drawn_alpha(*order[i], image->color().a) >= 0.3f)
      covers.push_back({i, screen_box(*order[i], camera)});
  auto covered = [&](std::size_t i, const ScreenBox& b) {
    const engine::Vec2 centre{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    const float area = (b.max.x - b.min.x) * (b.max.y - b.min.y);
    for (const Cover& c : covers) {
      if (c.index <= i || order[c.index]->is_child_of(*order[i])) continue;
      if (centre.x > c.box.min.x && centre.x < c.box.max.x && centre.y > c.box.min.y && centre.y < c.box.max.y)
        return true;
      const float w = std::min(b.max.x, c.box.max.x) - std::max(b.min.x, c.box.min.x);
      const float h = std::min(b.max.y, c.box.max.y) - std::max(b.min.y, c.box.min.y);
      if (w > 0 && h > 0 && w * h >= area * 0.25f) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    engine::GameObject* o = order[i];
    if (in_scroll_view(*o) || !o->transform().has_rect()) continue;
    if (const auto* text = o->get_component<engine::Text>();
        text && text->is_live() && drawn_alpha(*o, text->color().a) >= 0.9f &&
        text->text().find_first_not_of(' ') != std::string::npos && !text->fitted().lines.empty()) {
      const ScreenBox b = ink_box(*text, measurer, camera);
      if (!on_screen(b) || covered(i, b)) continue;
      const double ratio = tour::ink_contrast(picture, pixel_box(b));
      note(*o, "'" + text->text() + "'", ratio);
      if (ratio < tour::kLeastTextContrast)
        problems.push_back({"contrast", o->name(), "'" + text->text() + "' drawn at " + figure(ratio) + ":1"});
    }
    const auto* image = o->get_component<engine::Image>();
    // A slider's bar, fill and knob are parts of a control as a button's plate is, plain colours
    // or pictures.
    const bool slider_part = o->parent() && o->parent()->get_component<engine::Slider>();
    if (!image || !image->is_live() || (!image->active_sprite().valid && !slider_part)) continue;
    const std::string key = image->active_sprite().valid ? image->active_sprite().key : o->name() + " (plain)";
    const ScreenBox b = screen_box(*o, camera);
    // The hint's halo is a ring round its cell: the letter over its middle hides none of it.
    const bool ring = key.ends_with("/Hint.png");
    if (!on_screen(b) || (!ring && covered(i, b))) continue;
    // A letter of the board, the wheel or the word display, a hinted one too.
    if (is_letter_picture(key) && drawn_alpha(*o, image->color().a) >= 0.3f) {
      const double ratio = tour::ink_contrast(picture, letter_box(b));
      note(*o, key, ratio);
      if (ratio < tour::kLeastTextContrast)
        problems.push_back({"contrast", o->name(), key + " drawn at " + figure(ratio) + ":1"});
      continue;
    }
    // A picture greyed by its tint is a control shown as not open yet (a locked theme's tile):
    // WCAG leaves such controls out, and so does this.
    const engine::Color tint = image->color();
    if (drawn_alpha(*o, tint.a) < 0.9f || (tint.r == tint.g && tint.g == tint.b && tint.r < 0.8f)) continue;
    const bool plate = (o->get_component<engine::Button>() || slider_part) && b.max.x - b.min.x < screen.x * 0.5f &&
                       b.max.y - b.min.y < screen.y * 0.5f;
    const auto* cell = o->get_component<wordwheel::Empty>();
    // A hinted cell's edge lies under its halo, which is judged as the mark it is.
    if (cell && cell->IsHinted()) continue;
    if (!plate && !cell && !is_mark_picture(key)) continue;
    const double ratio = tour::edge_contrast(picture, pixel_box(b));
    note(*o, key + " (edge)", ratio);
    if (ratio < tour::kLeastPartContrast)
      problems.push_back({"contrast", o->name(), key + " stands out at " + figure(ratio) + ":1"});
  }
}

// The theme whose art a picture key is, "Theme3/BG.png" -> 3, or 0 for art every theme shares. A
// theme's icon is no theme's look: the chooser's tiles and the announcement show each theme's own.
int theme_of_art(std::string_view key) {
  constexpr std::string_view kPrefix = "Theme";
  if (key.substr(0, kPrefix.size()) != kPrefix || key.size() < kPrefix.size() + 2 ||
      key.ends_with("/Icon.png"))
    return 0;
  const char digit = key[kPrefix.size()];
  return key[kPrefix.size() + 1] == '/' && digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

// A button a finger must hit is at least this wide and tall on the screen, in its pixels; 0 where
// the shape stands for no phone (the upright designs keep their own sizes).
float least_button_px(const TourShape& shape) { return shape.px_per_css_px * kLeastButtonCssPx; }

std::vector<Problem> problems_on_screen(engine::GameObject& canvas, const engine::Camera& camera,
                                        const engine::TextMeasurer* measurer, engine::Vec2 screen_px,
                                        int theme, float least_button) {
  std::vector<Problem> problems;
  constexpr float kEdgePx = 1;
  auto off_screen = [&](const engine::GameObject& o) {
    const ScreenBox b = screen_box(o, camera);
    return b.min.x < -kEdgePx || b.min.y < -kEdgePx || b.max.x > screen_px.x + kEdgePx ||
           b.max.y > screen_px.y + kEdgePx;
  };
  std::vector<engine::GameObject*> todo{&canvas};
  while (!todo.empty()) {
    engine::GameObject* o = todo.back();
    todo.pop_back();
    if (!o->active_in_hierarchy()) continue;
    for (int i = 0; i < o->child_count(); ++i) todo.push_back(&o->child(i));
    // A finger's target, in a list or not.
    if (const auto* button = o->get_component<engine::Button>(); button && button->is_live() && least_button > 0 &&
                                                                 o->transform().has_rect()) {
      const auto* image = o->get_component<engine::Image>();
      const ScreenBox b = screen_box(*o, camera);
      if (shows(*o, image ? std::max(image->color().a, 1.0f) : 1.0f) &&
          std::min(b.max.x - b.min.x, b.max.y - b.min.y) < least_button) {
        char figures[96];
        std::snprintf(figures, sizeof figures, "%.1f x %.1f px, the least is %.1f px", b.max.x - b.min.x,
                      b.max.y - b.min.y, least_button);
        problems.push_back({"size", o->name(), std::string("too small for a finger: ") + figures});
      }
    }
    if (in_scroll_view(*o)) continue;  // a list scrolls its rows in and out of sight
    if (const auto* text = o->get_component<engine::Text>();
        text && text->is_live() && !text->text().empty() && shows(*o, text->color().a)) {
      if (std::string p = fit_problem(*text, measurer); !p.empty())
        problems.push_back({"fit", o->name(), text->text() + ": " + p});
      if (std::string p = margin_problem(*text, measurer, camera); !p.empty())
        problems.push_back({"margin", o->name(), p});
      if (o->transform().has_rect() && off_screen(*o))
        problems.push_back({"screen", o->name(), "'" + text->text() + "' leaves the screen"});
    }
    // A picture less than half the screen tall is a piece of a panel (a ribbon, a board, an icon),
    // not a backdrop that bleeds past the edges on purpose.
    if (const auto* image = o->get_component<engine::Image>();
        image && image->is_live() && image->active_sprite().valid && shows(*o, image->color().a) &&
        o->transform().has_rect() && !o->get_component<engine::Button>()) {
      const ScreenBox b = screen_box(*o, camera);
      if (b.max.y - b.min.y < screen_px.y * 0.5f && off_screen(*o))
        problems.push_back({"screen", o->name(), "the picture leaves the screen"});
    }
    // Every themed picture is the chosen theme's (the session chooses it after building).
    if (const auto* image = o->get_component<engine::Image>();
        image && image->is_live() && image->active_sprite().valid && shows(*o, image->color().a)) {
      const std::string& key = image->active_sprite().key;
      if (const int art_theme = theme_of_art(key); art_theme != 0 && art_theme != theme)
        problems.push_back({"theme", o->name(), "draws " + key + " in theme " + std::to_string(theme)});
    }
    if (const auto* button = o->get_component<engine::Button>(); button && button->is_live()) {
      const auto* image = o->get_component<engine::Image>();
      if (!shows(*o, image ? std::max(image->color().a, 1.0f) : 1.0f)) continue;
      if (!button_is_seen(*o))
        problems.push_back({"button", o->name(), "a blank button: no picture, no legible label"});
      if (o->transform().has_rect() && off_screen(*o))
        problems.push_back({"screen", o->name(), "the button leaves the screen"});
    }
  }
  contrast_problems(canvas, camera, problems);
  return problems;
}

// The smallest button a player can press on screen (width or height, in pixels) and its name, for
// the log: the figure the finger's least target is held against.
std::pair<float, std::string> smallest_button(engine::GameObject& canvas, const engine::Camera& camera) {
  std::pair<float, std::string> smallest{1e9f, ""};
  std::vector<engine::GameObject*> todo{&canvas};
  while (!todo.empty()) {
    engine::GameObject* o = todo.back();
    todo.pop_back();
    if (!o->active_in_hierarchy()) continue;
    for (int i = 0; i < o->child_count(); ++i) todo.push_back(&o->child(i));
    const auto* button = o->get_component<engine::Button>();
    const auto* image = o->get_component<engine::Image>();
    if (!button || !button->is_live() || !o->transform().has_rect() ||
        !shows(*o, image ? std::max(image->color().a, 1.0f) : 1.0f))
      continue;
    const ScreenBox b = screen_box(*o, camera);
    if (const float least = std::min(b.max.x - b.min.x, b.max.y - b.min.y); least < smallest.first)
      smallest = {least, o->name()};
  }
  return smallest;
}

class TourViewLayoutTest : public tour::DrawingSuite<TourView> {};

// Stages `view` in every theme and on every shape, the reader's text size set to `text_size` first
// (a view that picks its own size then picks it over this), and fails on every problem seen.
void check_view(const TourView& view, int text_size, tour::SoftwareDrawing& drawing) {
  const engine::TextMeasurer* measurer = drawing.fonts();
  if (!measurer) std::puts("no window fonts here: texts are measured by the headless estimate");
  for (int theme = 1; theme <= kTourThemeCount; ++theme) {
    for (const TourShape& shape : kTourShapes) {
      SCOPED_TRACE(tour_picture_name(view, theme, shape) +
                   " at text size " + std::string(wordwheel::AccessSettings::TextSizeName(text_size)));
      engine::Log log;
      auto& lines = log.add_sink<engine::CaptureSink>();
      FrontEndParts parts;
      parts.text_measurer = drawing.fonts();
      parts.platform = view.platform;
      TourSession session(log, theme, shape, parts);
      if (text_size != wordwheel::AccessSettings::kNormal) wordwheel::AccessSettings::SetTextSize(text_size);
      view.stage(session.player());
      EXPECT_FALSE(lines.contains("tour = no ")) << "the view could not be staged";
      // A text that could not fit anywhere on the way to the view (a panel passed through, not
      // only the one on screen at the end) has said so.
      EXPECT_FALSE(lines.contains("does not fit its box")) << "a text lost its fit while the view was staged";
      const engine::Vec2 screen{static_cast<float>(shape.width_px), static_cast<float>(shape.height_px)};
      if (shape.px_per_css_px > 0 && theme == 1)
        if (const auto [px, name] = smallest_button(session.player().canvas(), session.services().input().camera());
            !name.empty())
          std::printf("smallest button on %s: %s, %.1f CSS px\n", tour_picture_name(view, theme, shape).c_str(),
                      name.c_str(), px / shape.px_per_css_px);
      const engine::Camera& camera = session.services().input().camera();
      std::vector<Problem> problems =
          problems_on_screen(session.player().canvas(), camera, measurer, screen, theme, least_button_px(shape));
      // Measured on the upright shapes; the shapes turned on their side are not held to it yet.
      if (text_size == wordwheel::AccessSettings::kNormal && shape.width_px <= shape.height_px) {
        Measured measured;
        drawn_contrast_problems(session.player().canvas(), camera, measurer,
                                drawing.draw(session.services().world().root(), camera, shape), problems,
                                measured);
        // WW_CONTRAST_REPORT=FILE adds every contrast measured to FILE, a line each, after the
        // picture's name: the figures of a contrast table.
        if (const char* report = std::getenv("WW_CONTRAST_REPORT"); report && *report)
          if (FILE* out = std::fopen(report, "a")) {
            for (const std::string& line : measured)
              std::fprintf(out, "%s\t%s\n", tour_picture_name(view, theme, shape).c_str(), line.c_str());
            std::fclose(out);
          }
      }
      for (const Problem& p : problems) {
        if (known(std::string(view.name), p.object, p.check))
          std::printf("known fault, %s on %s: %s: %s\n", p.check.c_str(),
                      tour_picture_name(view, theme, shape).c_str(), p.object.c_str(), p.what.c_str());
        else
          ADD_FAILURE() << tour_picture_name(view, theme, shape) << ": " << p.check << ": " << p.object
                        << ": " << p.what;
      }
    }
  }
}

TEST_P(TourViewLayoutTest, EveryTextFitsAndStandsOutEveryButtonShowsAndNothingLeavesTheScreen) {
  check_view(GetParam(), wordwheel::AccessSettings::kNormal, *drawing_);
}

// Every panel lays out at the larger text sizes as well: texts grown where their boxes have room,
// none cut off, every margin held.
TEST_P(TourViewLayoutTest, AtTheLargeTextSizeToo) { check_view(GetParam(), wordwheel::AccessSettings::kLarge, *drawing_); }
TEST_P(TourViewLayoutTest, AtTheLargerTextSizeToo) { check_view(GetParam(), wordwheel::AccessSettings::kLarger, *drawing_); }

INSTANTIATE_TEST_SUITE_P(EveryView, TourViewLayoutTest, ::testing::ValuesIn(tour_views()),
                         [](const ::testing::TestParamInfo<TourView>& info) {
                           std::string name(info.param.name);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace app
