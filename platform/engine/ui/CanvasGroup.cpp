/*
 * Works out what the canvas groups on an object and its ancestors amount to together. The three
 * queries share one upward walk and differ only in the visitor they pass, which can end the walk
 * early.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace platform {
namespace {

// Visits the enabled groups from the object upward until one ignores its parents; stops early when
// visit returns false.
template <typename Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    // A disabled group is passed over whole, so its ignoreParentGroups does not end the walk
    // either.
    if (group == nullptr || !group->enabled()) continue;
    if (!visit(*group)) return;
    if (group->ignoreParentGroups) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    // The first refusal ends the walk, so the last value written is the answer.
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace platform
