/*
 * Computes world placement and UI rectangles on demand by walking up the parents, which are found
 * through the owning GameObject. Nothing is cached, so a changed field shows in the next read, and
 * each read costs a walk to the root. The point and position methods go through LocalToWorld,
 * while the rectangle methods recurse through rectInParent and worldRect and take no account of
 * rotation.
 */
#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* child = owner_->GetChild(index);
  return child != nullptr ? &child->transform() : nullptr;
}

Transform::Affine Transform::LocalToWorld() const {
  const float radians = localEulerZ * kDegToRad;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  Affine local{cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y,
               localPosition.x,   localPosition.y,   localPosition.z};
  const Transform* p = parent();
  if (p == nullptr) return local;
  const Affine m = p->LocalToWorld();
  // The parent's map is applied after the local one. With a parent at (10, 0) turned by 90
  // degrees, a child at local (2, 0) lands at (10, 2). Depth is only added, never scaled.
  return {m.a * local.a + m.c * local.b,
          m.b * local.a + m.d * local.b,
          m.a * local.c + m.c * local.d,
          m.b * local.c + m.d * local.d,
          m.a * local.tx + m.c * local.ty + m.tx,
          m.b * local.tx + m.d * local.ty + m.ty,
          m.tz + local.tz};
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  const Affine m = LocalToWorld();
  return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, p.z + m.tz};
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
  const Affine m = LocalToWorld();
  const float det = m.a * m.d - m.b * m.c;
  // A zero scale on either axis anywhere up the chain flattens the map, which then has no inverse;
  // x and y come back as 0 instead of a division by zero.
  if (det == 0.0f) return {0.0f, 0.0f, w.z - m.tz};
  const float x = w.x - m.tx;
  const float y = w.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, w.z - m.tz};
}

Vec3 Transform::position() const {
  const Affine m = LocalToWorld();
  return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  // localPosition is measured in the parent's space, so the parent's inverse is used and not this
  // object's own.
  localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

float Transform::eulerZ() const {
  const Transform* p = parent();
  // Angles are simply summed; scales, mirrored ones included, do not enter.
  return localEulerZ + (p != nullptr ? p->eulerZ() : 0.0f);
}

void Transform::SetEulerZ(float worldDegrees) {
  const Transform* p = parent();
  localEulerZ = worldDegrees - (p != nullptr ? p->eulerZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (p == nullptr) return localScale;
  const Vec3 ps = p->lossyScale();
  // Multiplied axis by axis, without regard to rotation between the levels.
  return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

void Transform::SetSizeDelta(Vec2 size) {
  // Read before the offsets change, since it is derived from them. With offsets -50 to 50, pivot
  // 0.5 and a new width of 200, the pivot point is 0 and the offsets become -100 and 100.
  const Vec2 pivotPoint = anchoredPosition();
  offsetMin = pivotPoint - Scale(size, pivot);
  offsetMax = offsetMin + size;
}

void Transform::SetAnchoredPosition(Vec2 position) {
  const Vec2 shift = position - anchoredPosition();
  offsetMin += shift;
  offsetMax += shift;
}

Rect Transform::rectInParent() const {
  const Transform* p = parent();
  const Rect parentRect = p != nullptr
                              ? p->worldRect()
                              : Rect{0.0f, 0.0f, static_cast<float>(Screen::kReferenceWidth),
                                     static_cast<float>(Screen::kReferenceHeight)};
  // On the 1080-wide root canvas, both x anchors at 0.5 with offsets -100 and 100 give 440 to 640.
  // With equal anchors the size comes from the offsets alone; with spread anchors it follows the
  // parent.
  const Vec2 lo = parentRect.min() + Scale(parentRect.size(), anchorMin) + offsetMin;
  const Vec2 hi = parentRect.min() + Scale(parentRect.size(), anchorMax) + offsetMax;
  return Rect::FromMinMax(lo, hi);
}

Rect Transform::worldRect() const {
  const Rect r = rectInParent();
  // The pivot point stays put while the size scales around it: 440 to 640 with pivot 0.5 and scale
  // 0.5 becomes 490 to 590. Children lay themselves out in this scaled rectangle, but their own
  // offsets are not scaled by it.
  const Vec2 pivotPoint = r.min() + Scale(r.size(), pivot) + localPosition.xy();
  const Vec2 size{r.width * localScale.x, r.height * localScale.y};
  return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

void Transform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  offsetMin = {};
  offsetMax = {};
}

}  // namespace platform
