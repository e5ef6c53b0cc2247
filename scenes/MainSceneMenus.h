#pragma once
// Builds the menus of the main scene: the canvas with its background, the top bar and the eight panels
// with their canvas groups and slide animators, the heads-up display, the finish screen, the level
// button template, the full-screen fader, the GUI hub, the transition controller and the levels menu,
// with every button wired to the handler it calls. The controllers of the other subsystems are made by
// the main scene builder first and handed in here to be wired to the hub.
#include <string>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace tonepath {

class AudioManager;
class GameManager;
class GUIManager;
class InputsManager;
class LevelManager;
class LevelsMenuManager;
class LinkDot;
class ScreenFader;
class TouchDotsCenter;
class UseHelp;

struct MainSceneControllers {
  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;
  InputsManager* inputsManager = nullptr;
  AudioManager* audioManager = nullptr;
  LinkDot* linkDot = nullptr;
  TouchDotsCenter* touchDotsCenter = nullptr;
  UseHelp* useHelp = nullptr;
};

struct MainSceneMenus {
  GUIManager* guiManager = nullptr;
  ScreenFader* screenFader = nullptr;
  LevelsMenuManager* levelsMenuManager = nullptr;
  platform::GameObject* canvas = nullptr;
};

MainSceneMenus BuildMainSceneMenus(platform::Scene& scene, const MainSceneControllers& controllers);

// The name of the object that holds a field of the hub or the transition controller is the field's name,
// so tests and tools find them with FindObjectByName.

}  // namespace tonepath
