#include "platform/engine/Lifecycle.h"

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

// Callbacks may add components or children; walk copies of the lists.
std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> found;
  for (const auto& c : object.components()) {
    if (Behaviour* b = c->AsBehaviour()) found.push_back(b);
  }
  return found;
}

std::vector<GameObject*> ChildrenOf(const GameObject& object) {
  std::vector<GameObject*> found;
  found.reserve(object.children().size());
  for (const auto& c : object.children()) found.push_back(c.get());
  return found;
}

}  // namespace

bool Lifecycle::ShouldRun(const Behaviour& b) {
  const GameObject& object = b.gameObject();
  return !b.destroyCalled_ && object.scene() != nullptr && object.scene()->isLoaded() &&
         object.activeInHierarchy();
}

void Lifecycle::Refresh(Behaviour& b) {
  if (ShouldRun(b) && !b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  const bool objectRuns = ShouldRun(b);
  const bool want = objectRuns && b.enabled_ && b.awoken_;
  if (want && !b.live_) {
    b.live_ = true;
    b.OnEnable();
  } else if (!want && b.live_) {
    b.live_ = false;
    b.OnDisable();
  }
  if (!objectRuns) b.StopAllRoutines();
}

void Lifecycle::Refresh(GameObject& object) {
  if (object.scene() == nullptr || !object.scene()->isLoaded()) return;
  for (Behaviour* b : BehavioursOf(object)) Refresh(*b);
  for (GameObject* child : ChildrenOf(object)) Refresh(*child);
}

void Lifecycle::Teardown(Behaviour& b) {
  if (b.destroyCalled_) return;
  b.destroyCalled_ = true;
  if (b.live_) {
    b.live_ = false;
    b.OnDisable();
  }
  if (b.awoken_) b.OnDestroy();
  b.StopAllRoutines();
}

void Lifecycle::Teardown(GameObject& object) {
  for (Behaviour* b : BehavioursOf(object)) Teardown(*b);
  for (GameObject* child : ChildrenOf(object)) Teardown(*child);
}

}  // namespace platform
