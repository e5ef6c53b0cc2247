/*
 * Runs a GameManager and a LevelManager in a real engine scene, with a hub that records calls
 * instead of drawing. The scene callback creates and links the components, the engine steps drive
 * them, and the tests then read the recorded calls and the global flags.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DriverGuiHub.h"
#include "core/GlobalState.h"
#include "core/LevelManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tonepath {
namespace {

// Writes each call to one list, so a test can check the order across different methods as well as
// their arguments.
class FakeHub : public DriverGuiHub {
 public:
  std::vector<std::string> calls;
  void UpdateMe() override { calls.push_back("UpdateMe"); }
  void OnAppLoaded() override { calls.push_back("OnAppLoaded"); }
  void UpdateGameTimer(std::int32_t h, std::int32_t m, std::int32_t s) override {
    calls.push_back("Timer " + std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s));
  }
};

class GameDriverTest : public ::testing::Test {
 protected:
  GameDriverTest() {
    GlobalState::ResetForTests();
    // Both managers must exist before they are linked, since each holds a pointer to the other.
    engine.RegisterScene("MainScene", [this](platform::Scene& scene) {
      game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
      level = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
      game->guiManager = &hub;
      game->levelManager = level;
      level->guiManager = &hub;
      level->gameManager = game;
    });
    engine.LoadScene("MainScene");
  }
  // The flags are static and outlive the fixture, so they are reset both before and after each
  // test.
  ~GameDriverTest() override { GlobalState::ResetForTests(); }

  // Members are destroyed in reverse order, so the hub outlives the engine whose components point
  // to it.
  FakeHub hub;
  platform::Engine engine;
  GameManager* game = nullptr;
  LevelManager* level = nullptr;
};

TEST_F(GameDriverTest, CreationAppliesTheFrameSettings) {
  engine.Step(0.0f);
  EXPECT_EQ(platform::Application::vSyncCount, 0);
  EXPECT_FALSE(platform::Application::runInBackground);
  EXPECT_EQ(platform::Application::targetFrameRate, 30);
  EXPECT_FLOAT_EQ(GlobalState::frameTime, 0.03333333f);
}

TEST_F(GameDriverTest, StartShowsTheAppThenEachFrameStepsTheHubBeforeTheClock) {
  engine.Step(1.0f / 30.0f);
  GlobalState::gameRunning = true;
  // The clock starts only after the first frame. The next two add 0.5 and 0.6 seconds, so the
  // seconds part becomes 1 in the third frame, after that frame's UpdateMe.
  level->EnableStartGUITimer();
  engine.Step(0.5f);
  engine.Step(0.6f);
  EXPECT_EQ(hub.calls, (std::vector<std::string>{"OnAppLoaded", "UpdateMe", "UpdateMe", "UpdateMe", "Timer 0:0:1"}));
}

TEST_F(GameDriverTest, PauseAndFinishHooksSetTheGlobalFlags) {
  engine.Step(0.0f);
  game->PauseGame();
  EXPECT_TRUE(GlobalState::gamePaused);
  game->ResumeGameFaderFinished();
  EXPECT_FALSE(GlobalState::gamePaused);
  game->FinishedGame();
  EXPECT_TRUE(GlobalState::gameFinished);
}

}  // namespace
}  // namespace tonepath
