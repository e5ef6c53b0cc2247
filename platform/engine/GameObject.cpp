/*
 * Keeps the object tree and the links that must change with it. An object is owned by its parent's
 * children_ or, as a root, by its scene's roots_; Detach and AdoptChild move that ownership, and
 * AttachTo carries the scene pointer down the subtree. Changes of activity, parent or behaviours
 * finish with Lifecycle::Refresh, after the links are consistent, because it can call behaviours
 * that look at the tree. A registry of living objects by id lets the engine's deferred destroys
 * notice objects that are already gone.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

std::unordered_map<int, GameObject*>& Registry() {
  static std::unordered_map<int, GameObject*> registry;
  return registry;
}

int NextInstanceId() {
  // Ids count up and are not handed out again, so a stale id finds nothing rather than a newer
  // object.
  static int next = 0;
  return ++next;
}

[[noreturn]] void Fail(const char* message, const std::string& name) {
  std::fprintf(stderr, "tonepath: %s (object \"%s\")\n", message, name.c_str());
  std::abort();
}

GameObject* FindDirectChild(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
  for (const auto& c : list) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

// Walks "a/b/c" from the given list of objects.
GameObject* FindPath(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view path) {
  // For "a/b/c" this finds "a" and passes "b/c" to FindChild, which comes back here. Without a
  // slash, substr(0, npos) is the whole name. Among siblings of one name the first is taken, with
  // no return to the others if the rest of the path fails below it.
  const auto slash = path.find('/');
  GameObject* first = FindDirectChild(list, path.substr(0, slash));
  if (first == nullptr || slash == std::string_view::npos) return first;
  return first->FindChild(path.substr(slash + 1));
}

GameObject* FindActiveByName(GameObject& object, std::string_view name) {
  // An inactive object hides its whole subtree from the search; otherwise the object is tested
  // before its children.
  if (!object.activeSelf()) return nullptr;
  if (object.name() == name) return &object;
  for (const auto& c : object.children()) {
    if (GameObject* found = FindActiveByName(*c, name)) return found;
  }
  return nullptr;
}

GameObject* FindActiveByTag(GameObject& object, std::string_view tag) {
  if (!object.activeSelf()) return nullptr;
  if (object.CompareTag(tag)) return &object;
  for (const auto& c : object.children()) {
    if (GameObject* found = FindActiveByTag(*c, tag)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), transform_(*this) {
  Registry()[instanceId_] = this;
}

GameObject::~GameObject() {
  // Components before children, so a behaviour's destructor still sees its children.
  components_.clear();
  children_.clear();
  // Removed last, so the id can still be looked up while components and children are being
  // destroyed.
  Registry().erase(instanceId_);
}

GameObject* GameObject::FindByInstanceId(int id) {
  const auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The flag changes before the hooks and Refresh, so both see the new state. OnObjectHidden goes
  // to this object's own components and not to its children's.
  activeSelf_ = active;
  if (!active)
    for (const auto& c : components_) c->OnObjectHidden();
  Lifecycle::Refresh(*this);
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return *o;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const { return FindPath(children_, nameOrPath); }

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  // No Refresh is needed, as the new object has no components yet.
  AdoptChild(std::move(child));
  return ref;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  // The parent is asked first: scene_ is set on children too, but roots_ lists just the parentless
  // objects.
  if (parent_ != nullptr) return parent_->children_;
  if (scene_ == nullptr) Fail("an object that belongs to no scene cannot be moved", name_);
  return scene_->roots_;
}

// Hands ownership to the caller, who must put the object in another list or let it be freed.
// scene_ keeps its old value until AttachTo changes it.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = Siblings();
  const auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) Fail("object is not in its parent's list", name_);
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::AttachTo(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->AttachTo(scene);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  child->AttachTo(scene_);
  // A negative index, or one at or past the end, appends.
  if (index < 0 || index >= childCount()) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // Walks up from the new parent before anything is moved; a cycle would leave the subtree owning
  // itself, with no scene holding it.
  for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
    if (p == this) Fail("an object cannot become a child of itself or of its own children", name_);
  }
  // World values depend on the current parent, so they are read before Detach.
  const Vec3 worldPosition = transform_.position();
  const float worldRotation = transform_.eulerZ();
  const Vec3 worldScale = transform_.lossyScale();
  Scene* scene = scene_;
  std::unique_ptr<GameObject> self = Detach();
  if (newParent != nullptr) {
    newParent->AdoptChild(std::move(self));
  } else {
    // Without a new parent the object becomes a root of the scene it was already in.
    scene->roots_.push_back(std::move(self));
  }
  if (keepWorldPosition) {
    transform_.SetPosition(worldPosition);
    transform_.SetEulerZ(worldRotation);
    const Vec3 parentScale = newParent != nullptr ? newParent->transform_.lossyScale() : Vec3::one();
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. With a parent
    // scale of 0 the world value is kept, which avoids dividing by zero.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    transform_.localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z)};
  }
  Lifecycle::Refresh(*this);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  // Siblings ends the program for an object with neither parent nor scene, before siblingIndex
  // would read through a null scene_.
  auto& list = Siblings();
  const int last = static_cast<int>(list.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int current = siblingIndex();
  if (target == current) return;
  auto self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // The target counts positions after the removal: moving a to 2 in [a, b, c] leaves [b, c], and
  // inserting at 2 gives [b, c, a].
  list.insert(list.begin() + target, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::DontDestroyOnLoad() {
  // The whole tree moves, starting at the root, even when this is called on a child.
  if (Engine* engine = Engine::CurrentOrNull()) engine->MoveToSurvivors(root());
}

bool GameObject::destroyRequested() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o->destroyRequested_) return true;
  }
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before Refresh, since an Awake called from there may use gameObject().
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (Behaviour* b = ref.AsBehaviour()) Lifecycle::Refresh(*b);
}

GameObject& Instantiate(const GameObject& templ, GameObject* parent, bool active) {
  CloneMap map;
  std::vector<Component*> copiedComponents;
  std::unique_ptr<GameObject> copy = GameObject::CopyTree(templ, map, copiedComponents);
  // Remapping waits until the whole tree is copied, because a component may point at an object
  // copied after it.
  for (Component* c : copiedComponents) c->RemapReferences(map);
  // Set before Refresh, so a copy made inactive does not wake, whatever the template's own flag.
  copy->activeSelf_ = active;
  GameObject& ref = *copy;
  if (parent != nullptr) {
    parent->AdoptChild(std::move(copy));
  } else {
    Scene& scene = Engine::Current().activeScene();
    copy->AttachTo(&scene);
    scene.roots_.push_back(std::move(copy));
  }
  Lifecycle::Refresh(ref);
  return ref;
}

GameObject& Instantiate(const GameObject& templ, GameObject* parent) {
  return Instantiate(templ, parent, templ.activeSelf());
}

// Copies the subtree without lifecycle calls. Components are linked by hand instead of through
// Attach, which would refresh them before their references point into the copy. Copies get new
// instance ids and start with no destroy requested.
std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject& source, CloneMap& map,
                                                 std::vector<Component*>& copiedComponents) {
  auto copy = std::make_unique<GameObject>(source.name_);
  copy->tag_ = source.tag_;
  copy->activeSelf_ = source.activeSelf_;
  copy->transform_.CopyPlacement(source.transform_);
  map.Add(&source, copy.get());
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) Fail("Instantiate met a component that cannot be copied", source.name_);
    map.Add(component.get(), clone.get());
    copiedComponents.push_back(clone.get());
    clone->gameObject_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : source.children_) {
    auto childCopy = CopyTree(*child, map, copiedComponents);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

// Needs a running engine. The object is only queued here and stays usable until the engine
// processes its destroys.
void Destroy(GameObject& object) { Engine::Current().RequestDestroy(object); }

void Destroy(Component& component) { Engine::Current().RequestDestroy(component); }

GameObject* FindObjectByName(std::string_view nameOrPath) {
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (GameObject* root : detail::AllRoots()) {
    GameObject* found = nullptr;
    if (isPath) {
      const auto slash = nameOrPath.find('/');
      // The first part of a path must name a root; if the rest is not found under it, the next
      // root is tried.
      if (root->name() == nameOrPath.substr(0, slash)) found = root->FindChild(nameOrPath.substr(slash + 1));
      // FindChild ignores activity, so an inactive result is rejected here to match the search by
      // plain name.
      if (found != nullptr && !found->activeInHierarchy()) found = nullptr;
    } else {
      found = FindActiveByName(*root, nameOrPath);
    }
    if (found != nullptr) return found;
  }
  return nullptr;
}

GameObject* FindGameObjectWithTag(std::string_view tag) {
  for (GameObject* root : detail::AllRoots()) {
    if (GameObject* found = FindActiveByTag(*root, tag)) return found;
  }
  return nullptr;
}

namespace detail {

std::vector<GameObject*> AllRoots() {
  std::vector<GameObject*> roots;
  Engine* engine = Engine::CurrentOrNull();
  // Without an engine the list is empty, so the searches return null instead of stopping the
  // program.
  if (engine == nullptr) return roots;
  // Survivors come first, so they win over objects of the same name or tag in the active scene.
  for (Scene* scene : {&engine->survivors(), &engine->activeScene()}) {
    for (const auto& r : scene->roots()) roots.push_back(r.get());
  }
  return roots;
}

}  // namespace detail

}  // namespace platform
