#include "platform/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteCanvas.h"

namespace platform {
namespace {

SpritePtr Square(int pixels, float ppu, Vec2 pivot = {0.5f, 0.5f}) {
  SpriteCanvas canvas(pixels, pixels);
  canvas.FillRect({0, 0, static_cast<float>(pixels), static_cast<float>(pixels)}, {255, 255, 255, 255});
  return canvas.ToSprite("square", ppu, pivot);
}

TEST(SpriteTest, BoundsComeFromPixelsPerUnitAndPivot) {
  EXPECT_EQ(Square(100, 100)->bounds(), (Rect{-0.5f, -0.5f, 1, 1}));
  EXPECT_EQ(Square(100, 50, {0.25f, 0.5f})->bounds(), (Rect{-0.5f, -1.0f, 2, 2}));
}

TEST(SpriteCanvasTest, ShapesCoverTheirAreaAndSmoothOnlyTheirEdge) {
  SpriteCanvas canvas(20, 10);
  canvas.FillCircle({5.5f, 5.5f}, 4, {255, 0, 0, 255});
  canvas.FillBar({12, 5}, {18, 5}, 4, {0, 0, 255, 255});
  EXPECT_EQ(canvas.At(5, 5), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(canvas.At(0, 0).a, 0);
  EXPECT_EQ(canvas.At(15, 5), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(canvas.At(15, 9).a, 0);
  const auto edge = canvas.At(9, 5).a;  // the circle's rim, half covered
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  // Image order is top row first.
  const SpritePtr sprite = canvas.ToSprite("s", 10);
  EXPECT_EQ(sprite->PixelAt(5, 4), canvas.At(5, 5));
}

// A smooth scaler mixes a clear pixel's colour into its neighbours: clear pixels beside a shape must
// carry the shape's colour, or every scaled edge gets a dark rim.
TEST(SpriteCanvasTest, ClearPixelsBesideAShapeCarryItsColour) {
  SpriteCanvas canvas(12, 12);
  canvas.FillRect({0, 0, 6, 12}, {200, 40, 30, 255});
  const SpritePtr sprite = canvas.ToSprite("s", 10);
  EXPECT_EQ(sprite->PixelAt(6, 5), (Color32{200, 40, 30, 0}));
  EXPECT_EQ(sprite->PixelAt(11, 5).a, 0);
  EXPECT_EQ(sprite->PixelAt(5, 5), (Color32{200, 40, 30, 255}));
}

// At the canvas's edges and corners a clear pixel has fewer neighbours; it takes the alpha-weighted mean
// of those it has, and a fainter neighbour weighs less.
TEST(SpriteCanvasTest, ClearPixelsAtTheEdgesWeighTheNeighboursTheyHave) {
  SpriteCanvas canvas(5, 4);
  canvas.FillRect({0, 0, 1, 1}, {255, 0, 0, 255});   // bottom-left corner
  canvas.FillRect({1, 0, 1, 1}, {0, 0, 255, 85});    // beside it, faint
  canvas.FillRect({4, 3, 1, 1}, {0, 255, 0, 255});   // top-right corner
  const SpritePtr sprite = canvas.ToSprite("edges", 10);
  struct Case {
    int x, y;  // image order: row 0 at the top
    Color32 expected;
  };
  const Case cases[] = {
      {0, 2, {191, 0, 64, 0}},  // above the corner: both bottom pixels, by alpha
      {2, 3, {0, 0, 255, 0}},   // beside the faint one only
      {3, 0, {0, 255, 0, 0}},   // the top edge, left of the top corner
      {4, 1, {0, 255, 0, 0}},   // the right edge, below it
      {2, 1, {0, 0, 0, 0}},     // nothing near: stays clear black
      {0, 3, {255, 0, 0, 255}}, // a painted pixel is kept as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(sprite->PixelAt(c.x, c.y), c.expected);
  }
}

TEST(SpriteCanvasTest, APaintedWhenNeededSpriteIsPaintedOnceOnFirstReadAndMatchesTheCanvas) {
  const auto paint = [](SpriteCanvas& c) {
    c.FillCircle({20, 12}, 9, {30, 160, 90, 255});
    c.StrokeRoundedRect({2, 2, 36, 20}, 6, 2, {250, 250, 250, 200});
  };
  SpriteCanvas now(40, 24);
  paint(now);
  const SpritePtr eager = now.ToSprite("now", 20, {0.25f, 0.5f});
  std::atomic<int> paints = 0;
  const SpritePtr later = PaintWhenNeeded("later", 40, 24, 20, {0.25f, 0.5f}, [&](SpriteCanvas& c) {
    ++paints;
    paint(c);
  });
  EXPECT_EQ(later->bounds(), eager->bounds());
  EXPECT_FALSE(later->pixelsMade());
  EXPECT_EQ(paints, 0);
  // Readers on several threads at once (a warming worker and the drawing): one paints, all see it.
  std::vector<std::thread> readers;
  std::vector<int> same(4, 0);  // not vector<bool>: its elements share words, so threads could not write them apart
  for (std::size_t i = 0; i < same.size(); ++i)
    readers.emplace_back([&, i] { same[i] = later->pixels() == eager->pixels() ? 1 : 0; });
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(same, std::vector<int>(4, 1));
  EXPECT_TRUE(later->pixelsMade());
}

TEST(SpriteCanvasTest, PaintingAheadPaintsTheWaitingSpritesButNotThoseKeptForFirstUse) {
  const auto fill = [](SpriteCanvas& c) { c.FillRect({0, 0, 4, 4}, {255, 255, 255, 255}); };
  const SpritePtr ahead = PaintWhenNeeded("ahead", 4, 4, 4, fill);
  PaintWhenNeeded("dropped", 4, 4, 4, fill);  // no one holds it any more: nothing to paint
  const SpritePtr kept = PaintOnFirstUse("kept", 4, 4, 4, fill);
  std::stop_source stopped;
  stopped.request_stop();
  PaintWaitingSprites(stopped.get_token());
  EXPECT_FALSE(ahead->pixelsMade());
  PaintWaitingSprites(std::stop_token{});
  EXPECT_TRUE(ahead->pixelsMade());
  EXPECT_FALSE(kept->pixelsMade());
  EXPECT_EQ(kept->pixels(), ahead->pixels());
}

class SpriteRendererTest : public ::testing::Test {
 protected:
  SpriteRenderer& Make(const char* name, int order) {
    GameObject& o = engine.activeScene().CreateObject(name);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Square(10, 10);
    r.sortingOrder = order;
    return r;
  }
  Engine engine;
};

TEST_F(SpriteRendererTest, ColourReadsBackAsSet) {
  SpriteRenderer& r = Make("a", 0);
  const Color32 colours[] = {{237, 65, 52, 255}, {0, 0, 0, 0}, {38, 38, 38, 255}, {1, 2, 3, 4}};
  for (Color32 c : colours) {
    r.color = c;
    EXPECT_EQ(r.color.ToColor32(), c);
  }
}

TEST_F(SpriteRendererTest, DrawOrderIsBySortingOrderThenByCreation) {
  SpriteRenderer& top = Make("top", 3);
  SpriteRenderer& first = Make("first", 1);
  SpriteRenderer& second = Make("second", 1);
  SpriteRenderer& hidden = Make("hidden", 0);
  hidden.gameObject().SetActive(false);
  SpriteRenderer& disabled = Make("disabled", 0);
  disabled.enabled = false;
  EXPECT_EQ(SpriteRenderer::VisibleInDrawOrder(), (std::vector<const SpriteRenderer*>{&first, &second, &top}));

  // A copy draws after the renderers made before it.
  GameObject& copy = Instantiate(first.gameObject(), nullptr, true);
  const auto order = SpriteRenderer::VisibleInDrawOrder();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[2], copy.GetComponent<SpriteRenderer>());
}

TEST_F(SpriteRendererTest, BoundsFollowTheTransform) {
  SpriteRenderer& r = Make("a", 0);
  r.transform().localPosition = {2, 1, 0};
  r.transform().localScale = {3, 2, 1};
  EXPECT_EQ(r.bounds(), (Rect{0.5f, 0.0f, 3, 2}));
}

}  // namespace
}  // namespace platform
