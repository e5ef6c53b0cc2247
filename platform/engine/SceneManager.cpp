/*
 * Forwards every call to whichever Engine is current at that moment and keeps no state of its own,
 * so registered builders, pending loads and the active scene are all reached through that engine.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"

namespace platform {

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  Engine::Current().RegisterScene(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) { return Engine::Current().HasScene(name); }

bool SceneManager::LoadScene(const std::string& name) { return Engine::Current().LoadScene(name); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Current().LoadSceneAsync(name);
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

}  // namespace platform
