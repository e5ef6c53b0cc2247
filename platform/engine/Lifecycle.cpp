/*
 * Turns object state into behaviour callbacks. Refresh walks a subtree, parents before children,
 * compares whether a behaviour should run with its awoken_ and live_ flags, and calls Awake,
 * OnEnable or OnDisable for the difference. Teardown walks the same way and ends a behaviour for
 * good, since destroyCalled_ keeps ShouldRun false from then on.
 */
#include "platform/engine/Lifecycle.h"

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

// Callbacks may add components or children, so a walk reads a copy of each list. The copies sit on one
// stack per kind that later walks reuse (a callback's own walk stacks above its caller's), so a warm walk
// allocates nothing.
template <typename T>
class ListCopy {
 public:
  ListCopy() : stack_(Stack()), first_(stack_.size()) {}
  ~ListCopy() { stack_.resize(first_); }
  ListCopy(const ListCopy&) = delete;
  ListCopy& operator=(const ListCopy&) = delete;

  void Add(T* item) { stack_.push_back(item); }
  template <typename F>
  void ForEach(F&& visit) const {
    // Indexes, not iterators: a visit that starts its own walk pushes onto this vector and may
    // reallocate it. That walk shrinks the stack back to where it began, so the entries below last
    // stay in place.
    const std::size_t last = stack_.size();
    for (std::size_t i = first_; i < last; ++i) visit(*stack_[i]);
  }

 private:
  static std::vector<T*>& Stack() {
    static thread_local std::vector<T*> stack;
    return stack;
  }
  std::vector<T*>& stack_;
  std::size_t first_;
};

template <typename F>
void ForEachBehaviour(const GameObject& object, F&& visit) {
  ListCopy<Behaviour> copy;
  for (const auto& c : object.components())
    if (Behaviour* b = c->AsBehaviour()) copy.Add(b);
  copy.ForEach(visit);
}

template <typename F>
void ForEachChild(const GameObject& object, F&& visit) {
  ListCopy<GameObject> copy;
  for (const auto& c : object.children()) copy.Add(c.get());
  copy.ForEach(visit);
}

}  // namespace

bool Lifecycle::ShouldRun(const Behaviour& b) {
  const GameObject& object = b.gameObject();
  return !b.destroyCalled_ && object.scene() != nullptr && object.scene()->isLoaded() &&
         object.activeInHierarchy();
}

void Lifecycle::Refresh(Behaviour& b) {
  if (ShouldRun(b) && !b.awoken_) {
    // Set before the call, so a Refresh reached from inside Awake does not wake it again.
    b.awoken_ = true;
    b.Awake();
  }
  // Asked again because Awake may have deactivated the object; OnEnable is then skipped.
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
  ForEachBehaviour(object, [](Behaviour& b) { Refresh(b); });
  ForEachChild(object, [](GameObject& child) { Refresh(child); });
}

void Lifecycle::Teardown(Behaviour& b) {
  if (b.destroyCalled_) return;
  // Set first, so a Refresh set off by OnDisable or OnDestroy cannot enable the behaviour again.
  b.destroyCalled_ = true;
  if (b.live_) {
    b.live_ = false;
    b.OnDisable();
  }
  if (b.awoken_) b.OnDestroy();
  b.StopAllRoutines();
}

void Lifecycle::Teardown(GameObject& object) {
  ForEachBehaviour(object, [](Behaviour& b) { Teardown(b); });
  ForEachChild(object, [](GameObject& child) { Teardown(child); });
}

}  // namespace platform
