#pragma once
// A rectangle that the pointer can hit: `size` and `offset` are in the object's local space, so the box
// turns and scales with the object. Physics2D finds the colliders under a world point.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class BoxCollider2D : public Cloneable<BoxCollider2D, Component> {
 public:
  BoxCollider2D();
  BoxCollider2D(const BoxCollider2D& other);
  ~BoxCollider2D() override;

  Vec2 size{1.0f, 1.0f};
  Vec2 offset{};
  bool enabled = true;

  // Enabled and on an object active in a scene.
  bool live() const;
  // The world point lies in the box; the lower and left edges belong to the box, the upper and right do
  // not, so a point on the line between two touching boxes hits exactly one of them.
  bool OverlapPoint(Vec2 world) const;
  // Where a ray from `origin` along `direction` (not zero) enters the box, as a distance in units of
  // `direction`'s length; negative when it does not.
  float RayEntry(Vec2 origin, Vec2 direction) const;

 private:
  friend class Physics2D;
};

}  // namespace platform
