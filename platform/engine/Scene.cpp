/*
 * Creates objects as roots or under a parent, and looks them up by walking the roots in creation
 * order.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  // An object with a parent is not added to roots_ here.
  if (parent != nullptr) return parent->CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  object->AttachTo(this);
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  return ref;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  // For "a/b/c" this is "a" and FindChild gets "b/c"; without a slash it is the whole name.
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // A failed path moves on to the next root of the same name.
    if (GameObject* found = root->FindChild(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace platform
