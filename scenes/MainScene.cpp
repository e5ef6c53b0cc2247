/*
 * Builds the main scene in one pass: camera, managers, board view, sound and input, and last the
 * menus. MainSceneControllers gathers pointers to the objects as they are made and carries them
 * into BuildMainSceneMenus, so its fields have to be filled before that call. The GUI manager
 * comes out of that call, which is why the links from achievements and adverts to it are set at
 * the very end.
 */
#include "scenes/MainScene.h"

#include "audio/AudioRig.h"
#include "board/BoardViewScene.h"
#include "board/TouchDotsCenter.h"
#include "board/UseHelp.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Logger.h"
#include "core/ScreenManager.h"
#include "core/ThreadDispatcher.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "scenes/MainSceneMenus.h"
#include "services/AchievementsManager.h"
#include "services/AdMobInit.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"
#include "services/AtlasLoader.h"
#include "services/AtlasRegistrationListener.h"
#include "services/ScreenshotHandler.h"
#include "services/SteamScript.h"

namespace tonepath {

void BuildMainScene(platform::Scene& scene) {
  platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The board stands at the world's origin; the camera looks a little above it, so the board sits in the
  // middle of the room between the tall top bar and the lower dock rather than against the top bar.
  cameraObject.transform().localPosition = {0.0f, 0.9f, -10.0f};
  cameraObject.AddComponent<platform::Camera>();
  cameraObject.AddComponent<ScreenshotHandler>();

  // A local that is gone when this function returns: whatever a component needs later must be
  // copied into that component, not reached through this struct.
  MainSceneControllers controllers;
  controllers.gameManager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  controllers.levelManager = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
  scene.CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
  scene.CreateObject("Logger").AddComponent<Logger>();
  scene.CreateObject("ScreenManager").AddComponent<ScreenManager>();
  // The two managers point at each other, so both must exist before either link is set.
  controllers.gameManager->levelManager = controllers.levelManager;
  controllers.levelManager->gameManager = controllers.gameManager;
  scene.CreateObject("AdMobInit").AddComponent<AdMobInit>();
  auto& adMobManager = scene.CreateObject("AdMobManager").AddComponent<AdMobManager>();
  scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  auto& achievements = scene.CreateObject("AchievementsManager").AddComponent<AchievementsManager>();
  auto& steam = scene.CreateObject("SteamScript").AddComponent<SteamScript>();
  achievements.steamManager = &steam;
  controllers.gameManager->achievementsManager = &achievements;
  controllers.gameManager->steamManager = &steam;
  scene.CreateObject("AtlasLoader").AddComponent<AtlasLoader>();
  scene.CreateObject("AtlasRegistrationListener").AddComponent<AtlasRegistrationListener>();

  // The board view comes before the touch and hint objects because they take its linkDot. Both get
  // the same one, as do the menus through controllers.
  const BoardViewObjects board = BuildBoardView(scene);
  controllers.linkDot = board.linkDot;
  controllers.touchDotsCenter = &scene.CreateObject("TouchDotsCenter").AddComponent<TouchDotsCenter>();
  controllers.touchDotsCenter->linkDot = board.linkDot;
  controllers.useHelp = &scene.CreateObject("UseHelp").AddComponent<UseHelp>();
  controllers.useHelp->linkDot = board.linkDot;
  controllers.useHelp->touchDotsCenter = controllers.touchDotsCenter;
  controllers.useHelp->tContainer = board.container;

  controllers.audioManager = &BuildAudioManager(scene);
  controllers.inputsManager = &scene.CreateObject("InputsManager").AddComponent<InputsManager>();
  controllers.inputsManager->touchDotsCenter = controllers.touchDotsCenter;

  GUIManager* gui = BuildMainSceneMenus(scene, controllers).guiManager;
  // From here on the GUI manager exists, and the links that had to wait for it can be set.
  achievements.guiManager = gui;
  gui->adMobManager = &adMobManager;
  // The advert manager sees the GUI manager only as an AdvertHub, and the pointer travels together
  // with the GUI manager's lifeline; the other direction is a plain pointer.
  adMobManager.guiManager = Watched<AdvertHub>(gui, gui->lifeline);
}

}  // namespace tonepath
