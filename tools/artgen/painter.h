#pragma once
// Painter: one picture being drawn with cairo, in pixels (origin top left), saved as PNG.
// The few shapes the game's art is made of: rounded boxes, circles, stars, gradients, centred
// letters in DejaVu Sans.
#include <cairo.h>

#include <string>

namespace artgen {

struct Rgb {
  double r = 1, g = 1, b = 1;
  static constexpr Rgb hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
  }
  Rgb mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
  Rgb darker(double t) const { return mix({0, 0, 0}, t); }
};

class Painter {
 public:
  Painter(int width_px, int height_px);
  // Draws into an SVG file instead, `width_px` by `height_px` user units; written by finish_svg().
  Painter(int width_px, int height_px, const std::string& svg_file);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  cairo_t* cr() { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void set(Rgb c, double alpha = 1);
  // Fills the current path with a gradient from `top` at y0 to `bottom` at y1.
  void fill_vertical_gradient(Rgb top, Rgb bottom, double y0, double y1, double alpha = 1);
  void fill_radial_gradient(double cx, double cy, double radius, Rgb inner, Rgb outer, double inner_alpha = 1,
                            double outer_alpha = 1);

  void rounded_rect(double x, double y, double w, double h, double radius);
  void circle(double cx, double cy, double radius);
  void star(double cx, double cy, double outer_radius, double inner_radius, int points = 5);
  // A soft shadow under a rounded box: a few widening translucent strokes.
  void box_shadow(double x, double y, double w, double h, double radius, double spread, double alpha);

  // Centres `text` (UTF-8) on (cx, cy) at `size_px`, bold or book, filled with the current source.
  void centred_text(const std::string& text, double cx, double cy, double size_px, bool bold = true);
  // The same with an outline of `outline_px` in `outline` under the fill.
  void outlined_text(const std::string& text, double cx, double cy, double size_px, Rgb fill, Rgb outline,
                     double outline_px);

  // The width in pixels `text` takes at `size_px`, and the largest size up to `wanted_px` at which
  // it is at most `max_width_px` wide.
  double text_width_px(const std::string& text, double size_px, bool bold = true);
  double fitting_text_size_px(const std::string& text, double wanted_px, double max_width_px,
                              bool bold = true);

  // Writes the PNG, making the folders on the way. False (and a message on stderr) on failure.
  bool save(const std::string& root, const std::string& key);
  // Completes the SVG file of the SVG constructor. False (and a message on stderr) on failure.
  bool finish_svg();
  // How many saves failed in this run.
  static int failures() { return failures_; }

 private:
  void text_path(const std::string& text, double cx, double cy, double size_px, bool bold);

  static inline int failures_ = 0;
  int width_, height_;
  std::string svg_file_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen
