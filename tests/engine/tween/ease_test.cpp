#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseRow {
  Ease ease;
  float at[5];  // at t = 0, 0.25, 0.5, 0.75, 1, worked out by hand from the Penner formulas
};

// s = 1.70158. InBack: t^2((s+1)t - s); OutBack: u^2((s+1)u + s) + 1 with u = t - 1.
const EaseRow kRows[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::OutQuad, {0, 7.0f / 16, 3.0f / 4, 15.0f / 16, 1}},          // 1 - (1-t)^2
    {Ease::InOutQuad, {0, 1.0f / 8, 1.0f / 2, 7.0f / 8, 1}},           // 2t^2, then mirrored
    {Ease::InCubic, {0, 1.0f / 64, 1.0f / 8, 27.0f / 64, 1}},          // t^3
    {Ease::OutCubic, {0, 37.0f / 64, 7.0f / 8, 63.0f / 64, 1}},        // 1 + (t-1)^3
    {Ease::OutQuart, {0, 175.0f / 256, 15.0f / 16, 255.0f / 256, 1}},  // 1 - (1-t)^4
    {Ease::InCirc, {0, 0.0317542f, 0.1339746f, 0.3385622f, 1}},        // 1 - sqrt(1 - t^2)
    {Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
};

TEST(Ease, EachEasingPassesThroughItsKnownPoints) {
  const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const EaseRow& row : kRows) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(evaluate(row.ease, ts[i]), row.at[i], 1e-6) << to_string(row.ease) << " at t=" << ts[i];
    }
  }
}

TEST(Ease, EachEasingStartsAtZeroAndEndsAtOneExactly) {
  // Exactly, not nearly: a tween's first and last frames sit on its start and end values.
  for (const EaseRow& row : kRows) {
    EXPECT_EQ(evaluate(row.ease, 0.0f), 0.0f) << to_string(row.ease);
    EXPECT_EQ(evaluate(row.ease, 1.0f), 1.0f) << to_string(row.ease);
    EXPECT_EQ(evaluate(row.ease, 1.0f, 2.5f), 1.0f) << to_string(row.ease) << " with overshoot 2.5";
  }
}

TEST(Ease, TheOvershootSetsHowFarTheBackEasingsSwing) {
  // s = 2: OutBack(0.5) = 0.25 * (3 * -0.5 + 2) + 1 = 1.125; InBack(0.5) = 0.25 * (1.5 - 2) = -0.125.
  EXPECT_NEAR(evaluate(Ease::OutBack, 0.5f, 2.0f), 1.125f, 1e-6);
  EXPECT_NEAR(evaluate(Ease::InBack, 0.5f, 2.0f), -0.125f, 1e-6);
  EXPECT_NEAR(evaluate(Ease::OutBack, 0.5f, 0.0f), evaluate(Ease::OutCubic, 0.5f),
              1e-6);  // no swing: a cubic
  EXPECT_EQ(easing::out_back(0.3f), easing::out_back(0.3f, kDefaultOvershoot));
}

TEST(Ease, TheDefaultIsOutQuad) {
  EXPECT_EQ(Ease::Default, Ease::OutQuad);
  EXPECT_EQ(evaluate(Ease::Default, 0.25f), 7.0f / 16);
}

}  // namespace
}  // namespace engine
