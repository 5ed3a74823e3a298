#include "tests/app/tour/drawn_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace app::tour {
namespace {

// Lightness is split on a log scale, the scale contrast ratios live on: log(L + 0.05) runs from
// log(0.05) (black) to log(1.05) (white).
constexpr int kBins = 128;
const double kLogLow = std::log(0.05), kLogHigh = std::log(1.05);

int bin_of(double lum) {
  const double t = (std::log(lum + 0.05) - kLogLow) / (kLogHigh - kLogLow);
  return std::clamp(static_cast<int>(t * kBins), 0, kBins - 1);
}

// Surroundings are read this far outside a box, past the antialiased seam of its edge.
constexpr int kOutsidePx = 3;

struct IntBox {
  int x0, y0, x1, y1;  // x1, y1 past the last pixel
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

IntBox clip(const DrawnPicture& p, PixelBox b) {
  return {std::max(0, static_cast<int>(std::ceil(b.min_x))), std::max(0, static_cast<int>(std::ceil(b.min_y))),
          std::min(p.width_px, static_cast<int>(std::floor(b.max_x))),
          std::min(p.height_px, static_cast<int>(std::floor(b.max_y)))};
}

double median_of(std::vector<double>& v) {
  if (v.empty()) return 0;
  // The lower middle of an even count: of four sides, the second worst.
  const std::size_t middle = (v.size() - 1) / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(middle), v.end());
  return v[middle];
}

}  // namespace

Rgb8 DrawnPicture::at(int x, int y) const {
  x = std::clamp(x, 0, width_px - 1);
  y = std::clamp(y, 0, height_px - 1);
  const std::uint32_t argb = static_cast<const std::uint32_t*>(pixels)[static_cast<long>(y) * pitch_px + x];
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

double luminance(Rgb8 c) {
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double v = i / 255.0;
      t[static_cast<std::size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return 0.2126 * linear[static_cast<std::size_t>(c.r)] + 0.7152 * linear[static_cast<std::size_t>(c.g)] +
         0.0722 * linear[static_cast<std::size_t>(c.b)];
}

double contrast_ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double ink_contrast(const DrawnPicture& picture, PixelBox box) {
  const IntBox b = clip(picture, box);
  if (b.empty()) return 1;
  std::vector<double> lums;
  lums.reserve(static_cast<std::size_t>((b.x1 - b.x0) * (b.y1 - b.y0)));
  std::array<double, kBins> hist{};
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const double l = luminance(picture.at(x, y));
      lums.push_back(l);
      hist[static_cast<std::size_t>(bin_of(l))] += 1;
    }
  // Otsu: the split between bins that makes the two sides' weighted spread the widest.
  const double total = static_cast<double>(lums.size());
  double sum_all = 0;
  for (int i = 0; i < kBins; ++i) sum_all += i * hist[static_cast<std::size_t>(i)];
  double best = -1, weight_low = 0, sum_low = 0;
  int split = -1;
  for (int i = 0; i < kBins - 1; ++i) {
    weight_low += hist[static_cast<std::size_t>(i)];
    sum_low += i * hist[static_cast<std::size_t>(i)];
    const double weight_high = total - weight_low;
    if (weight_low == 0 || weight_high == 0) continue;
    const double mean_low = sum_low / weight_low, mean_high = (sum_all - sum_low) / weight_high;
    const double between = weight_low * weight_high * (mean_high - mean_low) * (mean_high - mean_low);
    if (between > best) {
      best = between;
      split = i;
    }
  }
  if (split < 0) return 1;
  std::vector<double> low, high;
  for (double l : lums) (bin_of(l) <= split ? low : high).push_back(l);
  return contrast_ratio(median_of(low), median_of(high));
}

double edge_contrast(const DrawnPicture& picture, PixelBox box) {
  const IntBox b = clip(picture, box);
  if (b.empty()) return 21;
  const int w = b.x1 - b.x0, h = b.y1 - b.y0;
  const int depth_x = std::max(2, w / 3), depth_y = std::max(2, h / 3);
  struct Probe {
    int out_x, out_y;    // a point of the surroundings
    int edge_x, edge_y;  // the box's edge there
    int step_x, step_y;  // inwards
    int depth;
  };
  // Each side is probed across its middle third (a star's arm or a round button's rim meets one of
  // the lines), and keeps the line where the edge stands out most.
  std::vector<double> per_side;
  for (int side = 0; side < 4; ++side) {
    double best = 0;
    bool inside_picture = false;
    for (const double at : {0.35, 0.5, 0.65}) {
      const int x = b.x0 + static_cast<int>(w * at), y = b.y0 + static_cast<int>(h * at);
      const Probe probes[] = {
          {b.x0 - kOutsidePx, y, b.x0, y, 1, 0, depth_x},
          {b.x1 - 1 + kOutsidePx, y, b.x1 - 1, y, -1, 0, depth_x},
          {x, b.y0 - kOutsidePx, x, b.y0, 0, 1, depth_y},
          {x, b.y1 - 1 + kOutsidePx, x, b.y1 - 1, 0, -1, depth_y},
      };
      const Probe& s = probes[side];
      if (s.out_x < 0 || s.out_y < 0 || s.out_x >= picture.width_px || s.out_y >= picture.height_px) continue;
      inside_picture = true;
      const double outside = luminance(picture.at(s.out_x, s.out_y));
      for (int i = 0; i < s.depth; ++i)
        best = std::max(best, contrast_ratio(outside, luminance(picture.at(s.edge_x + s.step_x * i,
                                                                            s.edge_y + s.step_y * i))));
    }
    if (inside_picture) per_side.push_back(best);
  }
  if (per_side.empty()) return 21;
  return median_of(per_side);
}

}  // namespace app::tour
