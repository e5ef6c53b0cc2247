#pragma once
// A Component is a piece of data or behaviour attached to one GameObject, which owns it. Components are
// made by `go.AddComponent<T>(args...)`; their constructors cannot see the object yet, so set-up that needs
// the object belongs in Behaviour::Awake.
//
// Copies: `Instantiate` copies an object tree component by component through `Clone` (derive from
// `Cloneable<T>` to get it from the copy constructor). A copied component's pointers still point into the
// template; override `RemapReferences` to point them at the copies (`ref = map.Map(ref);`), which leaves
// pointers to objects outside the copied tree unchanged.

#include <memory>
#include <unordered_map>

namespace platform {

class GameObject;
class Transform;
class Behaviour;

// Template object or component -> its copy, for one Instantiate call.
class CloneMap {
 public:
  template <typename T>
  T* Map(T* original) const {
    if (original == nullptr) return nullptr;
    const auto it = copies_.find(static_cast<const void*>(original));
    return it == copies_.end() ? original : static_cast<T*>(it->second);
  }
  void Add(const void* original, void* copy) { copies_[original] = copy; }

 private:
  std::unordered_map<const void*, void*> copies_;
};

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  bool attached() const { return gameObject_ != nullptr; }
  Transform& transform() const;

  // A copy of this component, not yet attached. Components that are never copied need not provide one;
  // Instantiate stops the program with a message when it meets a component that returns none.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void RemapReferences(const CloneMap& map) {}

  virtual Behaviour* AsBehaviour() { return nullptr; }

  // For bookkeeping that must follow an object without looking at it again (pools): the object's own
  // active flag was switched off; Destroy was called on the object or one of its parents. Every component
  // hears them, in a loaded scene or not; they must not change the object.
  virtual void OnObjectHidden() {}
  virtual void OnDestroyRequested() {}

 protected:
  Component() = default;
  // A copy belongs to no object until it is attached.
  Component(const Component&) : gameObject_(nullptr) {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

// Gives Derived a Clone made by its copy constructor. Base is Component, Behaviour or a class derived from
// them: `class Tile : public platform::Cloneable<Tile, platform::Behaviour> { ... };`.
template <typename Derived, typename Base>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform
