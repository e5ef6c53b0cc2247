#pragma once
// The pools of one owner: for every template it copies from, the list of every copy ever made from it, in
// creation order. A hidden copy is free, a shown one in use. TakeFromPool answers the first free copy
// (still hidden; the caller sets it up and shows it) or appends a new one; copies are given back by hiding
// them, one by one or all at once with ResetPool. The owner passes the parent of new copies and any extra
// set-up they need, and offers the operations it uses:
//
//   platform::ObjectPools pools({.parent = &container, .setUp = [](GameObject& c) { ... }});
//   pools.CreatePool(cellTemplate, 50);
//   GameObject* cell = pools.TakeFromPool(cellTemplate);   // set up, then cell->SetActive(true)
//   pools.ResetPool();                                      // every copy hidden, ready for the next build
//
// A copy destroyed by anyone is noticed: its slot is never answered again, and the take appends a new copy.
//
// The copies tell their pool when they are hidden or destroyed, so a take looks on from where the last one
// stopped instead of from the start: a build of n copies costs n steps, and a warm one makes no allocation.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class GameObject;

class ObjectPools {
 public:
  struct Options {
    GameObject* parent = nullptr;                 // null: the top level of the active scene
    std::function<void(GameObject&)> setUp;       // extra set-up of each new copy
  };

  ObjectPools() = default;
  explicit ObjectPools(Options options) : options_(std::move(options)) {}

  bool poolCanGrow = true;

  // A free copy of the template, or a new one; null only when the pool may not grow and none is free.
  GameObject* TakeFromPool(const GameObject& templ);
  // One new hidden copy, appended to no list.
  GameObject& InstantObject(const GameObject& templ);
  void CreatePool(const GameObject& templ, int count);
  void ResetPool();
  void ResetTemplatePool(const GameObject& templ);
  // Forgets the template's copies without touching them.
  void CleanPool(const GameObject& templ);
  void CleanAllPools();
  // Keeps the first `keep` copies, hidden; destroys the rest and leaves their slots empty.
  void TrimPool(const GameObject& templ, int keep);

  // The template's slots, empty ones included, and how many copies this owner has made.
  std::size_t SlotCount(const GameObject& templ) const;
  GameObject* SlotAt(const GameObject& templ, std::size_t index) const;
  long copiesMade() const { return copiesMade_; }

 private:
  struct Watch;   // what the copies of one template have told: hidden slots, destroyed slots
  class Member;   // the component on every copy that tells it
  struct Pool {
    std::vector<GameObject*> slots;  // null where TrimPool emptied a slot
    std::shared_ptr<Watch> watch;
    GameObject* live(std::size_t index) const;
  };
  Pool& PoolOf(const GameObject& templ);
  const Pool* FindPool(const GameObject& templ) const;
  void AddSlot(Pool& pool, const GameObject& templ);
  static void Forget(Pool& pool);

  Options options_;
  std::map<int, Pool> pools_;  // by the template's instance id
  long copiesMade_ = 0;
};

}  // namespace platform
