/*
 * Answers point and ray queries by testing the registered box colliders one after another.
 * Constructors add a collider to one shared list and the destructor takes it out, so the list
 * holds raw pointers it does not own. Queries skip colliders that are not live and do the box test
 * in the collider's local space.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"

namespace platform {

std::vector<BoxCollider2D*>& Physics2D::colliders() {
  static std::vector<BoxCollider2D*> all;
  return all;
}

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

BoxCollider2D::BoxCollider2D() { Physics2D::colliders().push_back(this); }

BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : Cloneable(other), size(other.size), offset(other.offset), enabled(other.enabled) {
  // A copy has its own address, so it must register itself too.
  Physics2D::colliders().push_back(this);
}

BoxCollider2D::~BoxCollider2D() {
  auto& all = Physics2D::colliders();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool BoxCollider2D::live() const {
  const GameObject& go = gameObject();
  return enabled && go.scene() != nullptr && go.activeInHierarchy();
}

// The upper edges are excluded: a width of 2 covers local x from -1 up to, but not including, 1.
bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Vec3 scale = transform().lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  const Vec2 p = transform().InverseTransformPoint(Vec3(world)).xy() - offset;
  const float hx = std::abs(size.x) * 0.5f;
  const float hy = std::abs(size.y) * 0.5f;
  return p.x >= -hx && p.x < hx && p.y >= -hy && p.y < hy;
}

// Clips the ray one axis at a time and keeps the overlap of the intervals; -1 means a miss. For an
// unscaled 2 by 2 box at the origin, a ray from (-5, 0) along (1, 0) is inside x from 4 to 6 and
// inside y throughout, so the result is 4.
float BoxCollider2D::RayEntry(Vec2 origin, Vec2 direction) const {
  const Vec3 scale = transform().lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return -1.0f;
  const Transform& t = transform();
  const Vec2 o = t.InverseTransformPoint(Vec3(origin)).xy() - offset;
  // Not normalised again, so the result stays in world units for a unit direction even when the
  // collider is scaled.
  const Vec2 d = t.InverseTransformPoint(Vec3(origin + direction)).xy() - offset - o;
  const float half[2] = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  const float from[2] = {o.x, o.y};
  const float step[2] = {d.x, d.y};
  // Starting at 0 rejects boxes behind the origin, and gives 0 when the origin is inside.
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0.0f) {
      if (from[axis] < -half[axis] || from[axis] >= half[axis]) return -1.0f;
      continue;
    }
    float t0 = (-half[axis] - from[axis]) / step[axis];
    float t1 = (half[axis] - from[axis]) / step[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter <= leave ? enter : -1.0f;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point) {
  for (BoxCollider2D* c : colliders())
    if (c->live() && c->OverlapPoint(point)) return c;
  return nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
  RaycastHit2D hit;
  if (direction.x == 0.0f && direction.y == 0.0f) {
    hit.collider = OverlapPoint(origin);
    hit.point = origin;
    return hit;
  }
  const float length = Length(direction);
  const Vec2 unit = direction / length;
  float best = distance;
  for (BoxCollider2D* c : colliders()) {
    if (!c->live()) continue;
    const float at = c->RayEntry(origin, unit);
    // An entry exactly at the distance limit counts; on a tie the collider registered earlier
    // stays.
    if (at >= 0.0f && at <= best && (hit.collider == nullptr || at < hit.distance)) {
      hit.collider = c;
      hit.distance = at;
      best = at;
    }
  }
  if (hit.collider) hit.point = origin + unit * hit.distance;
  return hit;
}

}  // namespace platform
