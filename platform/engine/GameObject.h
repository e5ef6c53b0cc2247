#pragma once
// GameObject: the node of a scene. It has a name, a tag, an active flag, one Transform, an ordered list of
// children it owns and an ordered list of components it owns. Root objects are owned by their Scene.
//
//   GameObject& board = scene.CreateObject("Board");
//   GameObject& cell = board.CreateChild("Cell");
//   auto& tile = cell.AddComponent<Tile>(3, 4);
//   GameObject& copy = platform::Instantiate(cell, &board, /*active=*/false);
//   platform::Destroy(copy);                     // at the end of the frame
//
// An object is active in the hierarchy when it and every parent are active. Behaviours are called only on
// objects active in a loaded scene. Every object carries an integer identity, unique for the process, by
// which pools key their templates; `FindByInstanceId` answers null once the object is gone.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;

class GameObject {
 public:
  // A detached object; Scene::CreateObject and CreateChild make ones that are part of a scene.
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int instanceId() const { return instanceId_; }
  static GameObject* FindByInstanceId(int id);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  GameObject& root();
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // A direct child by name, or a path of names "a/b/c" below this object; null when there is none.
  GameObject* FindChild(std::string_view nameOrPath) const;
  GameObject& CreateChild(std::string name);

  // Moves this object under `parent` (null: to the root of its scene). With keepWorldPosition the world
  // position, rotation and scale stay as they are; without, the local values stay.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Keeps this object's root alive across scene loads.
  void DontDestroyOnLoad();
  // Destroy has been called on this object or a parent; it goes at the end of the frame.
  bool destroyRequested() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }

  // This object first, then its children depth first; inactive objects only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // This object first, then its parents.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Lifecycle;
  friend GameObject& Instantiate(const GameObject&, GameObject*, bool);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  static std::unique_ptr<GameObject> CopyTree(const GameObject& source, CloneMap& map,
                                              std::vector<Component*>& copiedComponents);
  void Attach(std::unique_ptr<Component> component);
  void AttachTo(Scene* scene);
  std::unique_ptr<GameObject> Detach();
  void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  std::vector<std::unique_ptr<GameObject>>& Siblings();

  std::string name_;
  std::string tag_ = "Untagged";
  int instanceId_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A copy of `templ` with all its children and components, placed under `parent` (null: at the root of
// the active scene) with the template's local position, rotation and scale, active or hidden as asked.
// The copy keeps the template's names. Behaviours of a shown copy in a loaded scene wake at once.
GameObject& Instantiate(const GameObject& templ, GameObject* parent, bool active);
// The same, keeping the template's own active flag.
GameObject& Instantiate(const GameObject& templ, GameObject* parent = nullptr);

// Removes the object with its children, or one component, at the end of the frame, after OnDisable and
// OnDestroy. Destroying twice is harmless.
void Destroy(GameObject& object);
void Destroy(Component& component);

// The first object active in the hierarchy with this name, in the surviving objects and then the active
// scene, depth first; a path "a/b" starts from a root. Null when there is none.
GameObject* FindObjectByName(std::string_view nameOrPath);
// The first object active in the hierarchy carrying this tag, in the same order; null when there is none.
GameObject* FindGameObjectWithTag(std::string_view tag);

// Every component of type T on objects active in the hierarchy (or all, with includeInactive).
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

namespace detail {
// The roots of the surviving objects, then of the active scene.
std::vector<GameObject*> AllRoots();
}  // namespace detail

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : detail::AllRoots()) {
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* root : detail::AllRoots()) {
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace platform
