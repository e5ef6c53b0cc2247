#pragma once
// A Behaviour is a Component the engine calls at fixed moments:
//   Awake       once, when its object is first active in a loaded scene (every Awake of a scene being
//               loaded runs before any Start);
//   OnEnable    each time it becomes enabled and active; OnDisable the reverse;
//   Start       once, before its first Update, in the frame after it was enabled;
//   FixedUpdate per fixed step; Update and LateUpdate once per frame while enabled and active;
//   OnDestroy   when it or its object is destroyed (only if it had woken);
//   OnPostRender after each frame a camera on its object has drawn (see RenderTexture.h);
//   OnApplicationQuit / OnApplicationFocus from the backend.
// Routines (see Routine.h) started here belong to this behaviour: they stop when it is destroyed and
// when its object is deactivated; disabling the behaviour alone does not stop them.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform {

using RoutineId = std::int64_t;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object active in a loaded scene: the engine is calling it.
  bool isActiveAndEnabled() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPostRender() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool hasFocus) {}

  // Runs the routine up to its first wait. Refused (returns 0, the routine is dropped unrun) while the
  // object is not active in a loaded scene.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  int routineCount() const;

  Behaviour* AsBehaviour() final { return this; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class Engine;
  friend class Lifecycle;

  struct RoutineSlot {
    RoutineId id;
    Routine routine;
    bool dead = false;
    bool running = false;
  };
  // Advances every routine waiting for `phase`.
  void TickRoutines(FramePhase phase);
  RoutineSlot* FindSlot(RoutineId id);
  void FinishRun(RoutineId id, bool ended);
  void KillSlot(RoutineSlot& slot);
  // Drops ended routines; false once none is left.
  bool Compact();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyCalled_ = false;
  std::vector<RoutineSlot> routines_;
};

}  // namespace platform
