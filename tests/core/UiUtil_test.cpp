/*
 * Checks the number helpers behind the UI: steppers, pixel scaling, loading progress and frame
 * rate texts. Most are pure functions run through tables of cases. The one-argument ScalePixels
 * reads the global screen size, and the frame rate helpers keep static counters, so those tests
 * set the state they need first.
 */
#include "core/UiUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

namespace tonepath {
namespace {

// The wrapping limit is exclusive and the clamping one inclusive: 99 of 100 wraps to 0, while 10
// stays 10. Clamping applies after the step, so 14 steps down to 13 and ends at 10.
TEST(UiUtil, SteppersWrapAndClamp) {
  struct Case {
    const char* what;
    int actual;
    int expected;
  };
  const Case cases[] = {
      {"StepUpWrap(99, 100)", UiUtil::StepUpWrap(99, 100), 0},
      {"StepUpWrap(5, 100)", UiUtil::StepUpWrap(5, 100), 6},
      {"StepDownWrap(0, 100)", UiUtil::StepDownWrap(0, 100), 99},
      {"StepDownWrap(5, 100)", UiUtil::StepDownWrap(5, 100), 4},
      {"StepUpClamp(10, 0, 10)", UiUtil::StepUpClamp(10, 0, 10), 10},
      {"StepUpClamp(4, 0, 10)", UiUtil::StepUpClamp(4, 0, 10), 5},
      {"StepUpClamp(-3, 0, 10)", UiUtil::StepUpClamp(-3, 0, 10), 0},
      {"StepUpClamp(12, 0, 10)", UiUtil::StepUpClamp(12, 0, 10), 10},
      {"StepDownClamp(0, 0, 10)", UiUtil::StepDownClamp(0, 0, 10), 0},
      {"StepDownClamp(4, 0, 10)", UiUtil::StepDownClamp(4, 0, 10), 3},
      {"StepDownClamp(14, 0, 10)", UiUtil::StepDownClamp(14, 0, 10), 10},
      {"StepDownClamp(-2, 0, 10)", UiUtil::StepDownClamp(-2, 0, 10), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// The factor is the shorter side over 1080, so orientation makes no difference: 50 * 720 / 1080 =
// 33.3, which gives 33 both ways.
TEST(UiUtil, ScalePixelsUsesTheShortSideAndRoundsHalvesToEven) {
  struct Case {
    int pixels, width, height, expected;
  };
  const Case cases[] = {
      {50, 1080, 2340, 50},
      {50, 720, 1280, 33},
      {50, 1280, 720, 33},
      {3, 540, 960, 2},   // 1.5 goes to 2
      {5, 540, 960, 2},   // 2.5 goes to 2
      {7, 540, 960, 4},   // 3.5 goes to 4
      {0, 720, 1280, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UiUtil::ScalePixels(c.pixels, c.width, c.height), c.expected)
        << c.pixels << " px on " << c.width << "x" << c.height;
  }
  platform::Screen::SetSize(720, 1280);
  EXPECT_EQ(UiUtil::ScalePixels(50), 33);
  // The screen size is global, so the reference size is put back for later tests.
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

// Progress is divided by 0.9 and limited to 0..1, so 0.45 shows as 0.5 and 3.0 as 1. NaN counts as
// no progress.
TEST(UiUtil, LoadingBarShowsProgressOverNinetyHundredthsAsAWholePercentage) {
  struct Case {
    float progress;
    float shown;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, 0.0f, "0%"},
      {0.3f, 1.0f / 3.0f, "33%"},  // the engine's own steps: 0.3, 0.6, 0.9
      {0.6f, 2.0f / 3.0f, "67%"},
      {0.9f, 1.0f, "100%"},
      {1.0f, 1.0f, "100%"},  // done
      {0.45f, 0.5f, "50%"},
      {0.1125f, 0.125f, "12%"},  // 12.5: halves go to the even neighbour
      {0.3015f, 0.335f, "34%"},  // 33.5
      {0.5625f, 0.625f, "62%"},  // 62.5
      {-0.2f, 0.0f, "0%"},
      {3.0f, 1.0f, "100%"},
      {std::nanf(""), 0.0f, "0%"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(UiUtil::LoadProgressShown(c.progress), c.shown, 1e-6f) << c.progress;
    EXPECT_EQ(UiUtil::LoadProgressText(c.progress), c.text) << c.progress;
  }
}

TEST(UiUtil, FpsCounterReportsOnceASecondHasPassed) {
  platform::Engine engine;
  // The counters are static, so counts left by earlier calls would shift the moment of the report.
  UiUtil::frameCount = 0;
  UiUtil::accumulatedTime = 0.0;
  UiUtil::currentFps = 0.0;
  double fps = 0.0;
  for (int i = 0; i < 4; ++i) {
    engine.Step(0.25f);
    fps = UiUtil::CountFps();
  }
  EXPECT_EQ(fps, 0.0) << "exactly one second is not yet more than one";
  engine.Step(0.25f);
  fps = UiUtil::CountFps();
  EXPECT_DOUBLE_EQ(fps, 4.0);  // 5 frames over 1.25 s
  EXPECT_EQ(UiUtil::frameCount, 0);
  // The frame count restarts from zero, but the 0.25 s beyond the full second carries over into
  // the next measurement.
  EXPECT_DOUBLE_EQ(UiUtil::accumulatedTime, 0.25);
}

TEST(UiUtil, FpsTextsFormatTheSmoothedRateWithoutDecimals) {
  platform::Engine engine;
  // Seeded with the same delta as the coming frame, so smoothing leaves it at 1/30 s whatever its
  // weight.
  UiUtil::smoothedUnscaledDelta = 1.0f / 30.0f;
  engine.Step(1.0f / 30.0f);
  EXPECT_EQ(UiUtil::UnscaledFpsText(), "30");
  // The argument is seconds per frame: 1 / 2.0 = 0.5 becomes "1", unlike ScalePixels, which rounds
  // halves to even.
  EXPECT_EQ(UiUtil::FormatFps(2.0f), "1") << "0.5 rounds away from zero";
  EXPECT_EQ(UiUtil::FormatFps(0.16f), "6");
  EXPECT_EQ(UiUtil::FormatFps(0.0f), "\u221E");
}

}  // namespace
}  // namespace tonepath
