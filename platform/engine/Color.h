#pragma once
// Colours: `Color` holds float channels 0..1 (what renderers multiply with), `Color32` holds 8-bit
// channels (what constants and pixel buffers use). Conversions round to the nearest 8-bit step.

#include <cstdint>

namespace platform {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend constexpr bool operator==(Color32, Color32) = default;
};

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color(Color32 c)  // NOLINT: implicit, as 8-bit constants are used where colours are expected
      : r(static_cast<float>(c.r) / 255.0f), g(static_cast<float>(c.g) / 255.0f),
        b(static_cast<float>(c.b) / 255.0f), a(static_cast<float>(c.a) / 255.0f) {}

  constexpr Color32 ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

 private:
  static constexpr std::uint8_t ToByte(float v) {
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
  }
};

}  // namespace platform
