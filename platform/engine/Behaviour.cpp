/*
 * Runs the routines a behaviour owns and hands enable changes to Lifecycle. A routine sits in a
 * slot found by id: StartRoutine runs it to its first wait, and Engine resumes it through
 * TickRoutines. Ending or stopping it just marks the slot dead; Compact, run late in Engine::Step,
 * removes it, so slot indices stay valid while routines run.
 */
#include "platform/engine/Behaviour.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

RoutineId NextRoutineId() {
  // Ids start at 1, which leaves 0 free to mean a refused start.
  static RoutineId next = 0;
  return ++next;
}

}  // namespace

Behaviour::~Behaviour() {
  if (!routines_.empty()) {
    // The engine holds a raw pointer to this behaviour as long as routines_ is not empty, so it
    // must be dropped here.
    if (Engine* engine = Engine::CurrentOrNull()) engine->UnregisterRoutineOwner(*this);
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (attached()) Lifecycle::Refresh(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  Engine* engine = Engine::CurrentOrNull();
  const bool running = engine != nullptr && !destroyCalled_ && gameObject().scene() != nullptr &&
                       gameObject().scene()->isLoaded() && gameObject().activeInHierarchy();
  if (!running || !routine.valid()) return 0;
  const RoutineId id = NextRoutineId();
  // Registered on the first slot only; Compact returning false is what takes the owner off the
  // engine's list again.
  if (routines_.empty()) engine->RegisterRoutineOwner(*this);
  routines_.push_back({id, std::move(routine), false, false});
  const std::size_t index = routines_.size() - 1;
  routines_[index].running = true;
  // The routine may start others on this behaviour and so move its own slot; FinishRun finds it by id.
  const bool ended = routines_[index].routine.Begin();
  FinishRun(id, ended);
  return id;
}

Behaviour::RoutineSlot* Behaviour::FindSlot(RoutineId id) {
  for (RoutineSlot& slot : routines_) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

void Behaviour::FinishRun(RoutineId id, bool ended) {
  RoutineSlot* slot = FindSlot(id);
  if (slot == nullptr) return;
  slot->running = false;
  if (ended || slot->dead) KillSlot(*slot);
}

void Behaviour::KillSlot(RoutineSlot& slot) {
  slot.dead = true;
  // A routine that stops itself is destroyed once it has suspended, not under its own feet.
  if (!slot.running) slot.routine = Routine();
}

void Behaviour::StopRoutine(RoutineId id) {
  if (RoutineSlot* slot = FindSlot(id)) KillSlot(*slot);
}

void Behaviour::StopAllRoutines() {
  for (RoutineSlot& slot : routines_) KillSlot(slot);
}

int Behaviour::routineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return !s.dead; }));
}

void Behaviour::TickRoutines(FramePhase phase) {
  // Routines started during this loop land beyond count and wait for a later tick, as StartRoutine
  // has already run them once.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (routines_[i].dead) continue;
    const RoutineId id = routines_[i].id;
    routines_[i].running = true;
    const bool ended = routines_[i].routine.Tick(phase);
    FinishRun(id, ended);
  }
}

bool Behaviour::Compact() {
  // A slot still running is kept, because FinishRun has yet to clear it.
  std::erase_if(routines_, [](const RoutineSlot& s) { return s.dead && !s.running; });
  return !routines_.empty();
}

}  // namespace platform
