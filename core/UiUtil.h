#pragma once
// Small helpers of the menus and the editor: wrap-around and clamped steppers, frame-rate counters fed
// once per frame, pixel sizes scaled from the 1080-pixel reference to the screen, and the loading bar's
// value and text of a scene load.

#include <cstdint>
#include <string>

namespace tonepath {

struct UiUtil {
  static inline std::int32_t frameCount = 0;
  static inline double accumulatedTime = 0.0;
  static inline double currentFps = 0.0;
  static inline float fpsUpdateRate = 1.0f;
  static inline float smoothedUnscaledDelta = 0.0f;
  static inline float smoothedDelta = 0.0f;
  static inline float referenceScreenSize = 1080.0f;

  static std::int32_t StepUpWrap(std::int32_t index, std::int32_t count);
  static std::int32_t StepDownWrap(std::int32_t index, std::int32_t count);
  static std::int32_t StepUpClamp(std::int32_t value, std::int32_t min, std::int32_t max);
  static std::int32_t StepDownClamp(std::int32_t value, std::int32_t min, std::int32_t max);

  // Frames per second over the last whole second of frame time; 0 until a second has passed.
  static double CountFps();
  // 1 / the smoothed frame time, without decimals; call once per frame.
  static std::string UnscaledFpsText();
  static std::string ScaledFpsText();

  // pixels scaled by min(screen width, height) / 1080, rounded to the nearest integer, halves to even.
  static std::int32_t ScalePixels(std::int32_t pixels);
  // The same rule for a given screen, for callers that know it.
  static std::int32_t ScalePixels(std::int32_t pixels, std::int32_t screenWidth, std::int32_t screenHeight);

  // What a loading bar shows of a scene load: the load's progress runs from 0 to 0.9 while the scene
  // loads, so progress / 0.9, clamped to 0..1, and 0.9 shows as full.
  static float LoadProgressShown(float progress);
  // The same as a whole percentage followed by "%", halves to the even neighbour: 0.5625 gives "62%".
  static std::string LoadProgressText(float progress);

  // Formats 1 / smoothed seconds with no decimals, halves away from zero.
  static std::string FormatFps(float smoothedSeconds);
};

}  // namespace tonepath
