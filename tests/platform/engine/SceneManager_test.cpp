/*
 * Loads scenes through a live Engine and checks which objects survive, which are destroyed and in
 * what order their callbacks run. The fixture registers two builder lambdas; a test asks
 * SceneManager for one of them, steps the engine so the request takes effect, then looks at the
 * active scene. Recorder components append entries such as "Hub.OnDestroy" to the fixture's log,
 * and Only picks out one callback's entries in order.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace platform {
namespace {

using testing::Log;
using testing::Only;
using testing::Recorder;

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    SceneManager::RegisterScene("Main", [this](Scene& scene) {
      ++mainBuilds;
      scene.CreateObject("Hub").AddComponent<Recorder>(log);
      GameObject& keeper = scene.CreateObject("Keeper");
      keeper.AddComponent<Recorder>(log);
    });
    SceneManager::RegisterScene("Editor", [this](Scene& scene) {
      scene.CreateObject("EditorHub").AddComponent<Recorder>(log);
    });
  }

  Log log;
  int mainBuilds = 0;
  // Declared last, so it is destroyed first, while the log its recorders write to still exists.
  Engine engine;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAndKeepsSurvivingObjects) {
  ASSERT_TRUE(SceneManager::LoadScene("Main"));
  engine.Step(0.1f);
  GameObject* keeper = FindObjectByName("Keeper");
  ASSERT_NE(keeper, nullptr);
  keeper->DontDestroyOnLoad();
  const int keeperId = keeper->instanceId();
  // Drops the entries of the first load, so that what follows comes from the switch to Editor
  // alone.
  log.clear();

  ASSERT_TRUE(SceneManager::LoadScene("Editor"));
  engine.Step(0.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Editor");
  EXPECT_EQ(FindObjectByName("Hub"), nullptr);
  EXPECT_EQ(FindObjectByName("Keeper"), keeper);
  EXPECT_EQ(GameObject::FindByInstanceId(keeperId), keeper);
  EXPECT_EQ(Only(log, "OnDestroy"), (Log{"Hub.OnDestroy"}));
  EXPECT_EQ(Only(log, "Awake"), (Log{"EditorHub.Awake"}));
  EXPECT_EQ(Only(log, "Update"), (Log{"Keeper.Update", "EditorHub.Update"})) << "survivors run first";
  EXPECT_EQ(Only(log, "Start"), (Log{"EditorHub.Start"})) << "a survivor does not start again";
}

TEST_F(SceneManagerTest, ReloadingTheSameSceneBuildsItAfresh) {
  SceneManager::LoadScene("Main");
  engine.Step(0.1f);
  GameObject* first = FindObjectByName("Hub");
  SceneManager::LoadScene("Main");
  engine.Step(0.1f);
  EXPECT_EQ(mainBuilds, 2);
  EXPECT_NE(FindObjectByName("Hub"), nullptr);
  // The log is not cleared between the loads, so the two entries are Hub and Keeper of the first
  // build; here nobody asked for Keeper to be kept.
  EXPECT_EQ(Only(log, "OnDestroy").size(), 2u);
  (void)first;
}

TEST_F(SceneManagerTest, AsyncLoadClimbsToNinetyPercentThenActivates) {
  SceneManager::LoadScene("Main");
  engine.Step(0.1f);
  std::shared_ptr<AsyncLoad> load = SceneManager::LoadSceneAsync("Editor");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->progress(), 0.0f);
  std::vector<float> progress;
  // The limit of ten frames ends the test if the load never finishes.
  for (int frame = 0; frame < 10 && !load->isDone(); ++frame) {
    engine.Step(0.1f);
    progress.push_back(load->progress());
  }
  ASSERT_TRUE(load->isDone());
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
  EXPECT_EQ(progress[2], 0.9f);
  EXPECT_EQ(progress[3], 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Editor");
}

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  std::shared_ptr<AsyncLoad> load = SceneManager::LoadSceneAsync("Editor");
  load->allowSceneActivation = false;
  // Three frames reach 0.9, so the other three show that the load is held there.
  for (int i = 0; i < 6; ++i) engine.Step(0.1f);
  EXPECT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(SceneManager::GetActiveScene().name(), "Editor");
  load->allowSceneActivation = true;
  engine.Step(0.1f);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Editor");
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedAndChangesNothing) {
  SceneManager::LoadScene("Main");
  engine.Step(0.1f);
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // A refused request must also leave nothing queued that this frame could carry out.
  engine.Step(0.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_NE(FindObjectByName("Hub"), nullptr);
}

}  // namespace
}  // namespace platform
