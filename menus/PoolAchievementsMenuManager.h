#pragma once
// Keeps pooled copies of the achievement list's row template: no copies made ahead, new copies at the
// top level of the scene with the template's own name and scale, hidden until the caller shows them.
// The component woken last is reachable through Instance() until it is destroyed, so a scene change
// never leaves Instance() pointing at a component of the scene that went away.
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPools.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tonepath {

class PoolAchievementsMenuManager : public platform::Behaviour {
 public:
  using GameObject = platform::GameObject;

  static PoolAchievementsMenuManager* Instance() { return instance_; }

  GameObject* achievementMenuLine = nullptr;  // the row template, set in the scene
  platform::ObjectPools pools;                // pools.poolCanGrow is true from construction

  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  // A hidden row copied from the template, or none while the scene has set no template.
  GameObject* GetAchievementMenuLine();

  GameObject* TakeFromPool(const GameObject& templ) { return pools.TakeFromPool(templ); }
  GameObject& InstantObject(const GameObject& templ) { return pools.InstantObject(templ); }
  void CreatePool(const GameObject& templ, int count) { pools.CreatePool(templ, count); }
  void ResetPool() { pools.ResetPool(); }
  void CleanPool(const GameObject& templ) { pools.CleanPool(templ); }
  void CleanAllPools() { pools.CleanAllPools(); }
  void TrimPool(const GameObject& templ, int keep) { pools.TrimPool(templ, keep); }

 private:
  static inline PoolAchievementsMenuManager* instance_ = nullptr;
};

}  // namespace tonepath
