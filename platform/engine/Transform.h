#pragma once
// Where an object sits. Every GameObject has exactly one Transform (`go.transform()`), which holds:
//  - the local placement relative to the parent: `localPosition`, `localEulerZ` (degrees, counter-clockwise
//    about the view axis) and `localScale`; world values are composed through the parents on demand;
//  - the rectangle fields that UI objects use: the object's rectangle in its parent's rectangle is the
//    anchor box (`anchorMin`..`anchorMax`, fractions of the parent's size) grown by `offsetMin` (lower-left
//    corner) and `offsetMax` (upper-right corner), in reference pixels. `sizeDelta` and `anchoredPosition`
//    are views of the same two offsets. A root's parent rectangle is the reference canvas 1080 x 1920.
//    `worldRect()` is that rectangle in canvas space, moved by `localPosition` and scaled about `pivot` by
//    `localScale`, so an animation that moves or scales a panel moves its whole subtree.

#include "platform/engine/Math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  Vec3 localPosition{};
  float localEulerZ = 0.0f;
  Vec3 localScale = Vec3::one();

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{};
  Vec2 offsetMax{};
  Vec2 pivot{0.5f, 0.5f};

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;

  // World space, through every parent.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float eulerZ() const;
  void SetEulerZ(float worldDegrees);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Rectangle views.
  Vec2 sizeDelta() const { return offsetMax - offsetMin; }
  // Resizes about the pivot, leaving the pivot's place unchanged.
  void SetSizeDelta(Vec2 size);
  // The pivot's offset from the anchor box's pivot point.
  Vec2 anchoredPosition() const { return Lerp(offsetMin, offsetMax, pivot); }
  void SetAnchoredPosition(Vec2 position);
  // The rectangle in the parent's rectangle space, before localPosition and localScale.
  Rect rectInParent() const;
  float width() const { return rectInParent().width; }
  float height() const { return rectInParent().height; }
  Rect worldRect() const;
  // Sets anchors and offsets so the rectangle fills the parent's rectangle exactly.
  void Stretch();

 private:
  friend class GameObject;
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = default;
  Transform& operator=(const Transform&) = default;

  // Affine map local -> world: x' = a x + c y + tx, y' = b x + d y + ty; z adds up along the chain.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  };
  Affine LocalToWorld() const;
  // Everything but the owner.
  void CopyPlacement(const Transform& other) {
    GameObject* owner = owner_;
    *this = other;
    owner_ = owner;
  }

  GameObject* owner_;
};

}  // namespace platform
