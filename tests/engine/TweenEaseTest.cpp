// Easing curves: exact ends, smooth approach to them, and known midpoints.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::EaseValue;

TEST(Ease, EveryCurveRunsFromExactlyZeroToExactlyOneWithoutJumpsAtTheEnds) {
  // The cast relies on the enum values running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(engine::EaseName(e));
    EXPECT_EQ(EaseValue(e, 0.f), 0.f);
    EXPECT_EQ(EaseValue(e, 1.f), 1.f);
    // The formula itself must approach the ends, not only the clamp at them.
    EXPECT_NEAR(EaseValue(e, 1e-5f), 0.f, 0.01f);
    // The tolerance near both ends leaves room for steep curves: OutCirc at 1e-5 is already about
    // sqrt(2e-5), or 0.0045, while a real jump would be far larger.
    EXPECT_NEAR(EaseValue(e, 1 - 1e-5f), 1.f, 0.01f);
    // Outside [0, 1] the progress is clamped.
    EXPECT_EQ(EaseValue(e, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.f);
  }
}

// The curves EaseValue works out inline must give the very floats of the full formulas, or a
// tween would land its values a bit off from the frames before.
TEST(Ease, TheInlineCurvesGiveTheSameFloatsAsTheFullFormulas) {
  // Starts with the awkward inputs: both zeros, values outside the range, NaN, and the floats
  // right next to 0 and 1, where a clamp or a branch could differ between the two versions.
  std::vector<float> progress = {0.f,
                                 -0.f,
                                 1.f,
                                 -1.f,
                                 2.f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::nextafter(1.f, 0.f),
                                 std::nextafter(0.f, 1.f),
                                 std::nextafter(1.f, 2.f)};
  // Dividing by a power of two is exact here, so the grid is even, and it runs 16 steps past each
  // end to cover the clamped range too.
  for (int i = -16; i <= 65536 + 16; ++i) progress.push_back(static_cast<float>(i) / 65536.f);
  // Frame-sized steps over odd durations, as tweens meet them.
  for (double d : {0.2, 0.3, 0.6, 1.0, 1.2}) {
    // Worked out in double and rounded to float once. With d = 0.2, frame 4 gives about 0.667 and
    // frame 7 about 1.167, past the end.
    for (int f = 0; f * (1 / 30.0) <= d + 0.1; ++f) progress.push_back(static_cast<float>(f * (1 / 30.0) / d));
  }
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(engine::EaseName(e));
    for (float t : progress) {
      // Comparing bits lets a NaN match an identical NaN, which == would refuse, and tells 0 from
      // -0. The ASSERT ends the whole test at the first mismatch, instead of reporting thousands
      // of them.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(EaseValue(e, t)),
                std::bit_cast<std::uint32_t>(engine::detail::EaseCurve(e, t)))
          << "at t = " << t;
    }
  }
}

struct Midpoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownValuesInsideTheCurve) {
  // The values follow from the formulas: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InOutCubic at
  // 0.75 is 1 - 0.5^3 / 2 = 0.9375. The Back entries lie below 0 and above 1, so only the progress
  // may be clamped, not the result.
  const Midpoint table[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Midpoint& m : table) {
    SCOPED_TRACE(std::string(engine::EaseName(m.ease)) + " at " + std::to_string(m.t));
    EXPECT_NEAR(EaseValue(m.ease, m.t), m.expected, 1e-5f);
  }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
  const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,   Ease::InOutQuint,
                        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
  for (Ease e : inOut) {
    SCOPED_TRACE(engine::EaseName(e));
    // Each t below the middle also tests its mirror above it: for InOutQuad, 0.25 gives 0.125 and
    // 0.75 gives 0.875, which sum to 1. The tolerance absorbs the rounding in 1 - t and in the
    // curves.
    for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1 - t), 1.f, 1e-4f);
  }
}

TEST(Ease, TweensTakeTheManagersDefaultEaseWhichStartsAsOutQuad) {
  testing_support::TestWorld w;
  engine::Runtime& rt = w.runtime();
  auto& tweens = rt.Module<engine::TweenManager>();
  EXPECT_EQ(tweens.defaultEase(), Ease::OutQuad);

  float a = 0, b = 0;
  engine::Tween::To<float>(
      rt, [&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f);
  // Set between the two tweens on purpose: the first must keep the ease it was created with, and
  // only the second may pick up the new default.
  tweens.SetDefaultEase(Ease::Linear);
  engine::Tween::To<float>(
      rt, [&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f);
  // Half of the one-second duration, where the curves are well apart: OutQuad gives 1 - 0.5^2 =
  // 0.75 for a, Linear gives 0.5 for b.
  w.AdvanceSeconds(0.5);
  EXPECT_NEAR(a, 0.75f, 1e-4f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

}  // namespace
