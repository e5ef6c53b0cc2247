/*
 * Loads the main scene into an engine and checks what stands in it: objects found by name or tag,
 * the references between their components, the frame settings, and a panel opened through the
 * switcher. The fixture registers the scenes, loads the main one and steps a single frame before a
 * test body looks anything up. The global state is shared by the whole process, so it is reset
 * before and after each test. The last test loads the scene a second time to show that this state
 * outlives it.
 */
#include "scenes/MainScene.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GlobalState.h"
#include "core/LevelManager.h"
#include "core/Logger.h"
#include "core/ScreenManager.h"
#include "core/ThreadDispatcher.h"
#include "menus/GUIManager.h"
#include "menus/MenuWidgets.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameScenes.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AtlasLoader.h"
#include "services/AtlasRegistrationListener.h"
#include "services/ScreenshotHandler.h"
#include "services/SteamScript.h"

namespace tonepath {
namespace {

class MainSceneTest : public ::testing::Test {
 protected:
  // The reset comes before the load, so that a flag left by another test, such as appLoaded,
  // cannot change how this scene starts.
  MainSceneTest() {
    GlobalState::ResetForTests();
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    engine.Step(1.0f / 30.0f);
  }
  ~MainSceneTest() override { GlobalState::ResetForTests(); }

  // As a member it exists before the constructor's body loads the scene, and it is destroyed after
  // the destructor's body has reset the state.
  platform::Engine engine;
};

TEST_F(MainSceneTest, HoldsTheDriverObjectsByNameWiredTogether) {
  auto* game = platform::FindObjectByName("GameManager")->GetComponent<GameManager>();
  auto* gui = platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>();
  auto* level = platform::FindObjectByName("LevelManager")->GetComponent<LevelManager>();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(gui, nullptr);
  ASSERT_NE(level, nullptr);
  // Comparing pointers shows that the components refer to the very instances found by name, and
  // the links between game and level are checked in both directions.
  EXPECT_EQ(game->guiManager, gui);
  EXPECT_EQ(game->levelManager, level);
  EXPECT_EQ(level->guiManager, gui);
  EXPECT_EQ(level->gameManager, game);
  EXPECT_NE(ThreadDispatcher::instance, nullptr);
  EXPECT_NE(platform::Camera::main(), nullptr);
  EXPECT_NE(platform::FindObjectByName("ScreenManager")->GetComponent<ScreenManager>(), nullptr);
  EXPECT_NE(platform::FindObjectByName("Logger")->GetComponent<Logger>(), nullptr);
}

TEST_F(MainSceneTest, HoldsTheServiceObjectsByNameAndTheHubByItsTag) {
  auto* game = platform::FindObjectByName("GameManager")->GetComponent<GameManager>();
  auto* gui = platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>();
  auto* achievements = platform::FindObjectByName("AchievementsManager")->GetComponent<AchievementsManager>();
  auto* steam = platform::FindObjectByName("SteamScript")->GetComponent<SteamScript>();
  ASSERT_NE(achievements, nullptr);
  ASSERT_NE(steam, nullptr);
  EXPECT_EQ(game->achievementsManager, achievements);
  EXPECT_EQ(game->steamManager, steam);
  EXPECT_EQ(achievements->steamManager, steam);
  EXPECT_EQ(achievements->guiManager, gui);
  EXPECT_EQ(AnalyticsManager::Instance(), platform::FindObjectByName("AnalyticsManager")->GetComponent<AnalyticsManager>());
  // The comparison above would also hold for two nulls; this rules that out.
  EXPECT_NE(AnalyticsManager::Instance(), nullptr);
  EXPECT_NE(platform::FindObjectByName("AtlasLoader")->GetComponent<AtlasLoader>(), nullptr);
  EXPECT_NE(platform::FindObjectByName("AtlasRegistrationListener")->GetComponent<AtlasRegistrationListener>(), nullptr);
  ASSERT_NE(ScreenshotHandler::Instance(), nullptr);
  EXPECT_EQ(ScreenshotHandler::Instance()->snapCamera, platform::Camera::main());
  // The tag sits on the GUIManager's own object, hence the comparison of addresses. An unknown tag
  // gives null.
  EXPECT_EQ(platform::FindGameObjectWithTag("GameCanvas"), &gui->gameObject());
  EXPECT_EQ(platform::FindGameObjectWithTag("NoSuchTag"), nullptr);
}

TEST_F(MainSceneTest, ThePanelSwitcherOpensAMenuPanelAndReachesItsWidget) {
  auto* screens = platform::FindObjectByName("ScreenManager")->GetComponent<ScreenManager>();
  platform::GameObject& panel = engine.activeScene().CreateObject("Panel");
  // Switched off first, so that finding it active afterwards proves that the switcher did it.
  panel.SetActive(false);
  auto& animator = panel.AddComponent<platform::Animator>();
  auto& menu = panel.AddComponent<PlayMenu>();
  screens->OpenPanel(&animator);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(animator.IsTriggerSet("Open"));
  // The switcher is handed just the animator, so it has to find the menu widget through the
  // animator's object. The cast compares the two as the base type.
  EXPECT_EQ(screens->currentMenu, static_cast<MenuPanel*>(&menu));
}

TEST_F(MainSceneTest, StartsWithTheGameFrameSettings) {
  EXPECT_EQ(platform::Application::targetFrameRate, 30);
  EXPECT_EQ(platform::Application::vSyncCount, 0);
  // One frame at the target rate of 30 is 1/30 s, the same step that the fixture uses.
  EXPECT_FLOAT_EQ(GlobalState::frameTime, 0.03333333f);
}

TEST_F(MainSceneTest, ReloadingKeepsTheGlobalState) {
  // Set by hand, since the single frame stepped so far is too short for the start to be over.
  GlobalState::appLoaded = true;
  platform::SceneManager::LoadScene(kMainSceneName);
  engine.Step(1.0f / 30.0f);
  EXPECT_TRUE(GlobalState::appLoaded);
  EXPECT_NE(platform::FindObjectByName("GameManager"), nullptr);
}

}  // namespace
}  // namespace tonepath
