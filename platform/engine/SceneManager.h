#pragma once
// Scenes by name. Builders (in scenes/) register once at start-up; loads replace the active scene:
// every object not marked DontDestroyOnLoad is disabled and destroyed, then the new scene is built and
// wakes. A load asked for during a frame happens at the start of the next frame, before any Start.
// All calls go to the running Engine.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncLoad.h"

namespace platform {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  // False (and nothing happens) when no scene of that name is registered.
  static bool LoadScene(const std::string& name);
  // Null when no scene of that name is registered.
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  static Scene& GetActiveScene();
};

}  // namespace platform
