#include "core/UiUtil.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

namespace tonepath {
namespace {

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
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

TEST(UiUtil, FpsCounterReportsOnceASecondHasPassed) {
  platform::Engine engine;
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
  EXPECT_DOUBLE_EQ(UiUtil::accumulatedTime, 0.25);
}

TEST(UiUtil, FpsTextsFormatTheSmoothedRateWithoutDecimals) {
  platform::Engine engine;
  UiUtil::smoothedUnscaledDelta = 1.0f / 30.0f;
  engine.Step(1.0f / 30.0f);
  EXPECT_EQ(UiUtil::UnscaledFpsText(), "30");
  EXPECT_EQ(UiUtil::FormatFps(2.0f), "1") << "0.5 rounds away from zero";
  EXPECT_EQ(UiUtil::FormatFps(0.16f), "6");
  EXPECT_EQ(UiUtil::FormatFps(0.0f), "\u221E");
}

}  // namespace
}  // namespace tonepath
