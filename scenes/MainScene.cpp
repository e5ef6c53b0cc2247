#include "scenes/MainScene.h"

#include "audio/AudioRig.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Logger.h"
#include "core/ThreadDispatcher.h"
#include "menus/GUIManager.h"
#include "platform/engine/Camera.h"

namespace tonepath {

void BuildMainScene(platform::Scene& scene) {
  platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
  cameraObject.AddComponent<platform::Camera>();

  auto& gameManager = scene.CreateObject("GameManager").AddComponent<GameManager>();
  auto& guiManager = scene.CreateObject("GUIManager").AddComponent<GUIManager>();
  auto& levelManager = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
  scene.CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
  scene.CreateObject("Logger").AddComponent<Logger>();
  BuildAudioManager(scene);

  gameManager.guiManager = &guiManager;
  gameManager.levelManager = &levelManager;
  levelManager.guiManager = &guiManager;
  levelManager.gameManager = &gameManager;
}

}  // namespace tonepath
