/*
 * Keeps a process-wide list of every living SpriteRenderer and picks from it the ones to draw, in
 * order. Constructors add the object and take the next serial number, and the destructor takes it
 * out again. VisibleInDrawOrder builds a fresh list on each call, so its raw pointers hold only
 * while those renderers live.
 */
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

namespace {

struct Registry {
  std::vector<SpriteRenderer*> all;
  long nextSerial = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(registry().nextSerial++) { registry().all.push_back(this); }

// Written out because a copy needs its own serial and its own registry entry; a copied serial
// would tie with the original's in the draw order.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other),
      sprite(other.sprite),
      color(other.color),
      enabled(other.enabled),
      sortingOrder(other.sortingOrder),
      flipX(other.flipX),
      flipY(other.flipY),
      serial_(registry().nextSerial++) {
  registry().all.push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
  auto& all = registry().all;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  const Rect local = sprite->bounds();
  const Transform& t = transform();
  // All four corners are transformed because rotation can make any of them the outermost: a 2 x 2
  // sprite turned by 45 degrees has a box about 2.83 wide.
  const Vec2 corners[] = {local.min(), {local.x + local.width, local.y}, local.max(), {local.x, local.y + local.height}};
  Vec2 lo{1e30f, 1e30f};
  Vec2 hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    const Vec2 w = t.TransformPoint(Vec3(c)).xy();
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

bool SpriteRenderer::visible() const {
  const GameObject& go = gameObject();
  return enabled && sprite && go.scene() != nullptr && go.activeInHierarchy();
}

std::vector<const SpriteRenderer*> SpriteRenderer::VisibleInDrawOrder() {
  std::vector<const SpriteRenderer*> list;
  for (const SpriteRenderer* r : registry().all)
    if (r->visible()) list.push_back(r);
  std::sort(list.begin(), list.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    // Serials are unique, so no two renderers compare equal and the unstable std::sort still gives
    // one fixed order.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
  });
  return list;
}

}  // namespace platform
