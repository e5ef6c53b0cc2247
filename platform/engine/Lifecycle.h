#pragma once
// Internal: brings behaviours in line with their object's state. Every change that can wake, enable or
// disable a behaviour (activation, re-parenting, adding a component, loading a scene) ends in Refresh of
// the changed subtree; Refresh is idempotent, so a behaviour is woken once and OnEnable / OnDisable only
// run on a real change.

namespace platform {

class Behaviour;
class GameObject;

class Lifecycle {
 public:
  static void Refresh(GameObject& object);
  static void Refresh(Behaviour& behaviour);
  // OnDisable and OnDestroy for the subtree, before it is deleted.
  static void Teardown(GameObject& object);
  static void Teardown(Behaviour& behaviour);

 private:
  static bool ShouldRun(const Behaviour& behaviour);
};

}  // namespace platform
