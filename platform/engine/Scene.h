#pragma once
// A Scene owns its root objects, in order. Scenes are made by the builders registered with SceneManager:
// a builder fills an empty scene with objects and components, and no behaviour is called while it runs;
// once it returns, the scene is loaded and every active behaviour wakes (Awake, OnEnable) in hierarchy
// order, and starts at the next frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Behaviours on this scene's objects are being called.
  bool isLoaded() const { return loaded_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // A root by name, or a path "root/child/..."; inactive objects included. Null when there is none.
  GameObject* Find(std::string_view nameOrPath) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Lifecycle;
  friend GameObject& Instantiate(const GameObject&, GameObject*, bool);

  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
