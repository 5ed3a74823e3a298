/*
 * Draws shapes and text with cairo on one surface per Painter, which is either an in-memory image
 * or an SVG file. The shape methods only add to cairo's current path, so several shapes can be
 * joined before one fill or stroke; the gradient and text methods paint and use the path up.
 * Output comes last, through save for a PNG or finish_svg for the SVG, and both add their failures
 * to one static count.
 */
#include "tools/artgen/painter.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace artgen {

Painter::Painter(int width_px, int height_px)
    : width_(width_px),
      height_(height_px),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_px, height_px)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Painter::Painter(int width_px, int height_px, const std::string& svg_file)
    : width_(width_px),
      height_(height_px),
      svg_file_(svg_file),
      surface_(nullptr),
      cr_(nullptr) {
  // The folder must exist before cairo opens the file. An error here is not reported at once: it
  // shows in the surface status that finish_svg reads.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(svg_file).parent_path(), ec);
  surface_ = cairo_svg_surface_create(svg_file.c_str(), width_px, height_px);
  cairo_svg_surface_set_document_unit(surface_, CAIRO_SVG_UNIT_PX);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Painter::~Painter() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Painter::set(Rgb c, double alpha) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }

void Painter::fill_vertical_gradient(Rgb top, Rgb bottom, double y0, double y1, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr_, p);
  // The fill clears the path, so a shape that also needs an edge has to be laid down again. Above
  // y0 and below y1 the end colours simply continue.
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Painter::fill_radial_gradient(double cx, double cy, double radius, Rgb inner, Rgb outer, double inner_alpha,
                                   double outer_alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner_alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer_alpha);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Painter::rounded_rect(double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side: 90 asked on a 100 by 60 box becomes 30, giving a
  // pill.
  r = std::min(r, std::min(w, h) / 2);
  // Starts a fresh sub-path; otherwise cairo_arc would draw a line from the last point to the
  // first corner.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Painter::circle(double cx, double cy, double radius) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double outer_radius, double inner_radius, int points) {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, since y grows downwards. Five points make ten corners 36 degrees apart,
    // outer and inner in turn.
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer_radius : inner_radius;
    if (i == 0) cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr_);
}

void Painter::box_shadow(double x, double y, double w, double h, double radius, double spread, double alpha) {
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    // With spread 14 the boxes grow by 14 down to about 2.3, all shifted down 5.6. Each is filled
    // at a sixth of alpha, so the overlap is darkest near the box and fades outwards.
    const double grow = spread * i / steps;
    rounded_rect(x - grow, y - grow + spread * 0.4, w + 2 * grow, h + 2 * grow, radius + grow);
    set({0, 0, 0}, alpha / steps);
    cairo_fill(cr_);
  }
}

void Painter::text_path(const std::string& text, double cx, double cy, double size_px, bool bold) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size_px);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  // Centres the inked box, not the baseline or advance. With width 40, x_bearing 3 and cx 60 the
  // origin is 37, so ink runs from 40 to 80.
  cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr_, text.c_str());
}

double Painter::text_width_px(const std::string& text, double size_px, bool bold) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size_px);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  return ext.width;
}

double Painter::fitting_text_size_px(const std::string& text, double wanted_px, double max_width_px,
                                     bool bold) {
  double size = wanted_px;
  // Widths scale almost with the size; hinting rounds them, so a few steps settle it.
  for (int i = 0; i < 8; ++i) {
    const double width = text_width_px(text, size, bold);
    // Empty text has no width, so this also avoids dividing by zero below.
    if (width <= max_width_px || width <= 0) break;
    // Width 500 against a limit of 400 turns size 100 into 80; the 0.99 cap makes each step shrink
    // by at least one percent.
    size *= std::min(0.99, max_width_px / width);
  }
  return size;
}

void Painter::centred_text(const std::string& text, double cx, double cy, double size_px, bool bold) {
  cairo_pattern_t* source = cairo_get_source(cr_);
  // cairo_get_source only lends the pattern, so a reference is held until the fill is done.
  cairo_pattern_reference(source);
  text_path(text, cx, cy, size_px, bold);
  cairo_set_source(cr_, source);
  cairo_fill(cr_);
  cairo_pattern_destroy(source);
}

void Painter::outlined_text(const std::string& text, double cx, double cy, double size_px, Rgb fill, Rgb outline,
                            double outline_px) {
  text_path(text, cx, cy, size_px, true);
  set(outline);
  // A stroke straddles the letter's edge and the fill then covers its inner half, so 7 needs a 14
  // wide line to show 7 outside.
  cairo_set_line_width(cr_, outline_px * 2);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr_);
  set(fill);
  cairo_fill(cr_);
}

bool Painter::save(const std::string& root, const std::string& key) {
  const std::filesystem::path file = std::filesystem::path(root) / key;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
    ++failures_;
    return false;
  }
  return true;
}

bool Painter::finish_svg() {
  // Finishing completes the file, so the status is read only afterwards and nothing more can be
  // drawn.
  cairo_surface_finish(surface_);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", svg_file_.c_str());
    ++failures_;
    return false;
  }
  return true;
}

}  // namespace artgen
