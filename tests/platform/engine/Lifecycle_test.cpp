/*
 * Pins down when and in what order the engine calls a behaviour, from waking through the frame
 * phases to destruction and quitting. Recorders append each call to the fixture's log, and the
 * tests compare that log with an exact sequence. Changes of the active state act at once, while
 * scene loads, Start, the updates and destruction happen inside an engine step. A test therefore
 * often clears the log after its set-up, so that just the calls under study remain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EventLog.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace platform {
namespace {

using testing::Log;
using testing::Only;
using testing::Recorder;

constexpr float kFrame = 1.0f / 30.0f;

class LifecycleTest : public ::testing::Test {
 protected:
  Log log;  // before the engine: the engine's teardown still writes to it
  Engine engine;
};

TEST_F(LifecycleTest, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
  // The builder runs in the step after LoadScene. Its own "built" entry comes before the first
  // Awake, which shows that waking is held back until the whole scene has been built.
  engine.RegisterScene("Level", [this](Scene& scene) {
    GameObject& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(log);
    a.CreateChild("A1").AddComponent<Recorder>(log);
    scene.CreateObject("B").AddComponent<Recorder>(log);
    log.push_back("built");
  });
  ASSERT_TRUE(engine.LoadScene("Level"));
  EXPECT_TRUE(log.empty()) << "the load happens in the next frame";
  engine.Step(kFrame);
  // Each phase walks the scene depth first, with roots in creation order. Awake and OnEnable come
  // as a pair per object, whereas Start, Update and LateUpdate each finish for all three objects
  // before the next phase begins.
  const Log expected = {"built",    "A.Awake",  "A.OnEnable", "A1.Awake",  "A1.OnEnable", "B.Awake",
                        "B.OnEnable", "A.Start", "A1.Start",  "B.Start",   "A.Update",    "A1.Update",
                        "B.Update", "A.LateUpdate", "A1.LateUpdate", "B.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, ActivationDrivesEnableAndDisableAndWakesOnce) {
  GameObject& parent = engine.activeScene().CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  // The child's own flag stays true. It is inactive only through its parent, so the recorder added
  // below must not wake yet.
  parent.SetActive(false);
  child.AddComponent<Recorder>(log);
  EXPECT_TRUE(log.empty()) << "an inactive object does not wake";

  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  // Three changes of state give enable, disable, enable, with Awake before the first one alone.
  // There is no Start, because no frame has run.
  EXPECT_EQ(log, (Log{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButIsNotCalled) {
  GameObject& object = engine.activeScene().CreateObject("X");
  // The object is switched off first so that the recorder can be disabled before it has had a
  // chance to wake.
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(log);
  recorder.SetEnabled(false);
  object.SetActive(true);
  engine.Step(kFrame);
  // Awake depends on the object being active and not on the behaviour being enabled. OnEnable,
  // Start and the updates wait for both.
  EXPECT_EQ(log, (Log{"X.Awake"}));

  recorder.SetEnabled(true);
  engine.Step(kFrame);
  EXPECT_EQ(log, (Log{"X.Awake", "X.OnEnable", "X.Start", "X.Update", "X.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceAndBeforeTheFirstUpdateEvenAfterReenabling) {
  GameObject& object = engine.activeScene().CreateObject("X");
  auto& recorder = object.AddComponent<Recorder>(log);
  engine.Step(kFrame);
  recorder.SetEnabled(false);
  engine.Step(kFrame);
  recorder.SetEnabled(true);
  engine.Step(kFrame);
  EXPECT_EQ(Only(log, "Start"), (Log{"X.Start"}));
  // Of the three frames, the middle one runs with the recorder disabled, which leaves two updates.
  EXPECT_EQ(Only(log, "Update").size(), 2u);
}

class Spawner : public Behaviour {
 public:
  explicit Spawner(Log& log) : log_(&log) {}
  void Update() override {
    // Without this guard the second frame would make another child and add its wake calls to the
    // expected log.
    if (spawned_) return;
    spawned_ = true;
    GameObject& made = gameObject().CreateChild("Made");
    made.AddComponent<Recorder>(*log_);
  }

 private:
  Log* log_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectMadeDuringAFrameWakesAtOnceAndStartsInTheNext) {
  engine.activeScene().CreateObject("S").AddComponent<Spawner>(log);
  engine.Step(kFrame);
  // The new child is active, so it wakes inside AddComponent, in the middle of the update walk. It
  // gets neither Start nor LateUpdate in that same frame.
  EXPECT_EQ(log, (Log{"Made.Awake", "Made.OnEnable"}));
  engine.Step(kFrame);
  EXPECT_EQ(log, (Log{"Made.Awake", "Made.OnEnable", "Made.Start", "Made.Update", "Made.LateUpdate"}));
}

// Runs a callback when enabled: a behaviour that changes the hierarchy in the middle of a walk.
class OnEnableHook : public Behaviour {
 public:
  explicit OnEnableHook(std::function<void()> hook) : hook_(std::move(hook)) {}
  // The hook must hold a callable, since calling an empty std::function throws.
  void OnEnable() override { hook_(); }

 private:
  std::function<void()> hook_;
};

TEST_F(LifecycleTest, AWalkGoesOnWholeAfterACallbackStartsWalksOfItsOwn) {
  GameObject& parent = engine.activeScene().CreateObject("P");
  GameObject& other = engine.activeScene().CreateObject("Q");
  other.SetActive(false);
  other.AddComponent<Recorder>(log);
  for (int i = 0; i < 40; ++i) other.CreateChild("Q" + std::to_string(i));  // a nested walk longer than ours
  parent.SetActive(false);
  parent.AddComponent<Recorder>(log);
  // The hook sits between two recorders on the same object, so the outer walk is interrupted with
  // a component and two children still to visit.
  parent.AddComponent<OnEnableHook>([&] {
    other.SetActive(true);
    // The parent already counts as active here, so this child wakes at once. The outer walk must
    // not wake it a second time.
    parent.CreateChild("Late").AddComponent<Recorder>(log);
  });
  parent.AddComponent<Recorder>(log);
  parent.CreateChild("C1").AddComponent<Recorder>(log);
  parent.CreateChild("C2").AddComponent<Recorder>(log);
  log.clear();

  parent.SetActive(true);
  // The second P pair after the Late entries shows the outer walk picking up at the right
  // component, and C1 and C2 show that it then reaches the children.
  EXPECT_EQ(log, (Log{"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "Late.Awake", "Late.OnEnable", "P.Awake",
                      "P.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject& object = engine.activeScene().CreateObject("D");
  // The child's recorder is added before its parent's, so finding D ahead of D1 below reflects the
  // tree and not the order of creation.
  object.CreateChild("D1").AddComponent<Recorder>(log);
  object.AddComponent<Recorder>(log);
  const int id = object.instanceId();
  engine.Step(kFrame);
  log.clear();

  Destroy(object);
  // A repeated request is harmless: each object still gets a single OnDestroy.
  Destroy(object);
  EXPECT_EQ(GameObject::FindByInstanceId(id), &object) << "still there until the frame ends";
  EXPECT_TRUE(object.destroyRequested());
  engine.Step(kFrame);
  EXPECT_EQ(GameObject::FindByInstanceId(id), nullptr);
  EXPECT_EQ(Only(log, "OnDestroy"), (Log{"D.OnDestroy", "D1.OnDestroy"}));
  EXPECT_EQ(Only(log, "OnDisable"), (Log{"D.OnDisable", "D1.OnDisable"}));
  EXPECT_EQ(engine.activeScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject& object = engine.activeScene().CreateObject("D");
  auto& recorder = object.AddComponent<Recorder>(log);
  engine.Step(kFrame);
  Destroy(recorder);
  engine.Step(kFrame);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Only(log, "OnDestroy"), (Log{"D.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverWokenBehaviourGetsNoOnDestroy) {
  GameObject& object = engine.activeScene().CreateObject("Hidden");
  object.SetActive(false);
  // The object has been off since before the recorder was added, so Awake never ran, and without
  // it there is no OnDisable or OnDestroy either.
  object.AddComponent<Recorder>(log);
  Destroy(object);
  engine.Step(kFrame);
  EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, ShutdownCallsQuitOnceThenTheHandlers) {
  engine.activeScene().CreateObject("Q").AddComponent<Recorder>(log);
  // The handler captures the fixture, so it is removed again before the test ends.
  const int handler = Application::AddQuittingHandler([this] { log.push_back("handler"); });
  engine.Step(kFrame);
  log.clear();
  engine.Shutdown();
  // The second call must add nothing to the log: neither the behaviour nor the handler hears of
  // quitting twice.
  engine.Shutdown();
  Application::RemoveQuittingHandler(handler);
  EXPECT_EQ(log, (Log{"Q.OnApplicationQuit", "handler"}));
}

}  // namespace
}  // namespace platform
