#pragma once
// Pointer picking in world space. A ray cast with a zero direction is a point query: it answers the first
// live collider (in the order colliders were made) whose box holds the point. With a direction it answers
// the collider the ray enters first within `distance`.

#include <limits>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class BoxCollider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point{};
  float distance = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics2D {
 public:
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                              float distance = std::numeric_limits<float>::infinity());
  static BoxCollider2D* OverlapPoint(Vec2 point);

 private:
  friend class BoxCollider2D;
  static std::vector<BoxCollider2D*>& colliders();
};

}  // namespace platform
