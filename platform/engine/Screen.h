#pragma once
// The game area in pixels: the letterboxed part of the window that keeps the reference aspect (portrait
// 1080 x 1920), or the reference size itself without a window. Screen coordinates have their origin at
// the lower-left corner of that area, y growing upward; the backend converts window coordinates.

namespace platform {

class Screen {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int width() { return width_; }
  static int height() { return height_; }
  // Called by the backend when the window or its letterbox changes.
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  static inline int width_ = kReferenceWidth;
  static inline int height_ = kReferenceHeight;
};

}  // namespace platform
