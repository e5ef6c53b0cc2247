/*
 * Computes the numbers and texts that menus and loading bars show, mostly by plain arithmetic on
 * the arguments. The frame-rate functions instead keep running values in statics, so an extra call
 * within a frame would count that frame twice. The two text counters differ in the clock they read
 * and share FormatFps.
 */
#include "core/UiUtil.h"

#include <algorithm>
#include <cmath>

#include "core/GameConst.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace tonepath {

// Wraps by one count at most, so index must lie in 0..count-1: with 5 entries, 4 gives 0.
std::int32_t UiUtil::StepUpWrap(std::int32_t index, std::int32_t count) {
  const std::int32_t next = index + 1;
  return next >= count ? next - count : next;
}

std::int32_t UiUtil::StepDownWrap(std::int32_t index, std::int32_t count) {
  const std::int32_t next = index - 1;
  return next < 0 ? next + count : next;
}

// A value outside the range goes to the nearer bound without a step: for 1..5, 0 gives 1 and 9
// gives 5.
std::int32_t UiUtil::StepUpClamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value < min) return min;
  if (value < max) return value + 1;
  return max;
}

std::int32_t UiUtil::StepDownClamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value > max) return max;
  if (value > min) return value - 1;
  return min;
}

double UiUtil::CountFps() {
  frameCount += 1;
  accumulatedTime += static_cast<double>(platform::Time::deltaTime());
  const double period = 1.0 / static_cast<double>(fpsUpdateRate);
  if (accumulatedTime > period) {
    currentFps = static_cast<double>(frameCount) / accumulatedTime;
    frameCount = 0;
    accumulatedTime -= period;
  }
  return currentFps;
}

std::string UiUtil::FormatFps(float smoothedSeconds) {
  const float fps = 1.0f / smoothedSeconds;
  // Zero seconds give an infinite rate, which is shown as a symbol because converting infinity to
  // an integer is undefined.
  if (!std::isfinite(fps)) return fps > 0.0f ? "\u221E" : "-\u221E";
  return std::to_string(static_cast<long long>(std::round(fps)));
}

std::string UiUtil::UnscaledFpsText() {
  // Moves the average a tenth of the way to the new frame time, which damps spikes: from 0.020 s,
  // a frame of 0.030 s gives 0.021 s, shown as 48.
  smoothedUnscaledDelta += (platform::Time::unscaledDeltaTime() - smoothedUnscaledDelta) * 0.1f;
  return FormatFps(smoothedUnscaledDelta);
}

std::string UiUtil::ScaledFpsText() {
  smoothedDelta += (platform::Time::deltaTime() - smoothedDelta) * 0.1f;
  return FormatFps(smoothedDelta);
}

std::int32_t UiUtil::ScalePixels(std::int32_t pixels, std::int32_t screenWidth, std::int32_t screenHeight) {
  // The shorter side sets the scale, so turning the screen keeps sizes: 720 x 1280 makes 100
  // pixels 67.
  const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<std::int32_t>(std::nearbyint(shortSide / referenceScreenSize * static_cast<float>(pixels)));
}

std::int32_t UiUtil::ScalePixels(std::int32_t pixels) {
  return ScalePixels(pixels, platform::Screen::width(), platform::Screen::height());
}

float UiUtil::LoadProgressShown(float progress) {
  // NaN is caught first because clamp would return it unchanged.
  return std::isnan(progress) ? 0.0f : std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

std::string UiUtil::LoadProgressText(float progress) {
  const auto percent = static_cast<long>(std::nearbyint(LoadProgressShown(progress) * 100.0f));
  return std::to_string(percent) + GameConst::percentSign;
}

}  // namespace tonepath
