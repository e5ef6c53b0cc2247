#pragma once
#include "platform/engine/Behaviour.h"

namespace platform {

class GameObject;

// Fades, locks and lets the pointer through a whole subtree. A disabled group has no effect; a group with
// ignoreParentGroups stops the walk up the tree.
class CanvasGroup : public Cloneable<CanvasGroup, Behaviour> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups on the object and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group on the object or an ancestor is not interactable.
  static bool AllowsInteraction(const GameObject& object);
  // False when an enabled group on the object or an ancestor lets the pointer through.
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace platform
