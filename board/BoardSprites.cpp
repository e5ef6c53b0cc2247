/*
 * Describes the board's sprites as paint callbacks that share a few pixel sizes and proportions,
 * and hands out one set built on the first request. The callbacks run after Make has returned, so
 * they capture their numbers by value. Overlay sizes depend on the scale table here, so a changed
 * scale also changes the sprite's pixels per unit.
 */
#include "board/BoardSprites.h"

#include <string>

#include "platform/engine/SpriteCanvas.h"

namespace tonepath {

using platform::Color32;
using platform::Rect;
using platform::SpriteCanvas;
using platform::Vec2;

namespace {

constexpr int kCellPixels = 160;
constexpr float kCellPpu = 160.0f;
constexpr int kFramePixels = 800;
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGridLine{128, 128, 128, 110};

BoardSprites Make() {
  BoardSprites s;
  const float c = kCellPixels;
  s.cell = platform::PaintWhenNeeded("cell", kCellPixels, kCellPixels, kCellPpu, [c](SpriteCanvas& canvas) {
    canvas.FillRoundedRect({c * 0.02f, c * 0.02f, c * 0.96f, c * 0.96f}, c * 0.12f, kWhite);
  });
  // The plain dot has a radius of 160 * 0.4 = 64 px and the rimmed one 72 px, which still fits the
  // 80 px half cell.
  for (const float rim : {0.0f, kRimWidth}) {
    (rim > 0 ? s.dotRim : s.dot) = platform::PaintWhenNeeded(
        rim > 0 ? "dotRim" : "dot", kCellPixels, kCellPixels, kCellPpu,
        [c, rim](SpriteCanvas& canvas) { canvas.FillCircle({c / 2, c / 2}, c * (kDotRadius + rim), kWhite); });
  }
  for (const float rim : {0.0f, kRimWidth}) {
    // Two cells wide, pivot on the first cell's centre.
    (rim > 0 ? s.linkRim : s.link) = platform::PaintWhenNeeded(
        rim > 0 ? "linkRim" : "link", 2 * kCellPixels, kCellPixels, kCellPpu, {0.25f, 0.5f},
        [c, rim](SpriteCanvas& canvas) {
          // The rim counts twice because a width has two sides: 57.6 px becomes 73.6 px.
          canvas.FillBar({c / 2, c / 2}, {c * 1.5f, c / 2}, c * (kLinkWidth + 2 * rim), kWhite);
        });
  }
  s.frame = platform::PaintWhenNeeded("frame", kFramePixels, kFramePixels,
                                      static_cast<float>(kFramePixels) / kBoardFrameUnits, [](SpriteCanvas& canvas) {
                                        canvas.FillRoundedRect({0, 0, kFramePixels, kFramePixels}, kFramePixels * 0.04f,
                                                               kWhite);
                                      });
  // Index 0 holds k = 4 for 5 cells a side, and index 8 holds k = 12 for 13.
  for (int k = 4; k <= 12; ++k) s.gridOverlays[static_cast<std::size_t>(k - 4)] = MakeGridOverlay(k + 1);
  return s;
}

}  // namespace

float GridOverlayScale(int cellsPerSide) {
  static constexpr float kScales[] = {3.696f, 3.804f, 3.96f, 4.06f, 4.184f, 4.166f, 4.248f, 4.23f, 4.228f};
  if (cellsPerSide < 5 || cellsPerSide > 13) return 1.0f;
  return kScales[cellsPerSide - 5];
}

platform::SpritePtr MakeGridOverlay(int cellsPerSide) {
  // Drawn at the frame's pixel size; its pixels per unit make it frame / scale wide before scaling.
  const int k = cellsPerSide - 1;
  // For 5 cells this is 800 * 3.696 / 10 = 295.68, so the sprite is about 2.706 units wide and
  // scaling by 3.696 brings it back to 10.
  const float ppu = static_cast<float>(kFramePixels) * GridOverlayScale(cellsPerSide) / kBoardFrameUnits;
  // Only the overlay of the board shown is painted: nine of them would take 23 MB.
  return platform::PaintOnFirstUse(
      "gridBG" + std::to_string(k) + "x" + std::to_string(k) + "Image", kFramePixels, kFramePixels, ppu,
      [cellsPerSide](SpriteCanvas& canvas) {
        const float step = static_cast<float>(kFramePixels) / static_cast<float>(cellsPerSide);
        // Only inner boundaries get a line, each 3 px wide and centred by the 1.5 px shift: with 5
        // cells the first spans 158.5 to 161.5.
        for (int i = 1; i < cellsPerSide; ++i) {
          const float at = step * static_cast<float>(i) - 1.5f;
          canvas.FillRect({at, 0, 3, kFramePixels}, kGridLine);
          canvas.FillRect({0, at, kFramePixels, 3}, kGridLine);
        }
      });
}

const BoardSprites& GetBoardSprites() {
  static const BoardSprites sprites = Make();
  return sprites;
}

}  // namespace tonepath
