/*
 * Runs an Engine under HeadlessBackend for a bounded number of frames and checks the frame count
 * Run returns and how the run ends. Behaviours added to the active scene beforehand trigger the
 * ending from inside Update, by a quit request or a raised signal, and count their
 * OnApplicationQuit calls. Signal dispositions belong to the whole process, so the signal tests
 * also check what is left behind.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

class QuitsAtFrame : public Behaviour {
 public:
  explicit QuitsAtFrame(int frame) : frame_(frame) {}
  void Awake() override { Application::targetFrameRate = 30; }
  void Update() override {
    if (Time::frameCount() == frame_) Application::Quit();
  }
  void OnApplicationQuit() override { quitCalls++; }
  int quitCalls = 0;

 private:
  int frame_;
};

TEST(HeadlessBackend, RunsTheAskedFramesAtTheTargetRateThenShutsDown) {
  Engine engine;
  // No frame count equals -1, so this probe never quits and the run goes to its limit.
  auto& probe = engine.activeScene().CreateObject("Probe").AddComponent<QuitsAtFrame>(-1);
  HeadlessBackend backend(engine);
  EXPECT_EQ(backend.Run(300), 300);
  EXPECT_EQ(Time::frameCount(), 300);
  // 300 frames at the 30 per second set in Awake make 10 seconds of game time.
  EXPECT_NEAR(Time::time(), 10.0f, 1e-3f);
  EXPECT_EQ(probe.quitCalls, 1);
}

TEST(HeadlessBackend, StopsEarlyWhenTheGameQuits) {
  Engine engine;
  engine.activeScene().CreateObject("Probe").AddComponent<QuitsAtFrame>(12);
  HeadlessBackend backend(engine);
  EXPECT_EQ(backend.Run(300), 12);
}

class SignalsAtFrame : public Behaviour {
 public:
  SignalsAtFrame(int frame, int signal) : frame_(frame), signal_(signal) {}
  void Update() override {
    if (Time::frameCount() == frame_) std::raise(signal_);
  }
  void OnApplicationQuit() override { quitCalls++; }
  int quitCalls = 0;

 private:
  int frame_;
  int signal_;
};

TEST(HeadlessBackend, InterruptTerminateOrHangUpSignalEndsTheRunInOrder) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Engine engine;
    auto& probe = engine.activeScene().CreateObject("Probe").AddComponent<SignalsAtFrame>(7, signal);
    int savedAtQuit = 0;
    const int handler = Application::AddQuittingHandler([&] { ++savedAtQuit; });
    HeadlessBackend backend(engine);
    EXPECT_EQ(backend.Run(1000), 7) << signal;
    // The handler captures a local of this loop pass by reference, so it is removed before that
    // local goes out of scope.
    Application::RemoveQuittingHandler(handler);
    EXPECT_EQ(backend.stoppedBy(), signal);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(probe.quitCalls, 1);
    EXPECT_EQ(savedAtQuit, 1);
    // After the run the signal does what it did before.
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

TEST(HeadlessBackend, SignalIgnoredWhenTheRunStartsStaysIgnored) {
  // As for a job started in the background or under nohup.
  std::signal(SIGINT, SIG_IGN);
  {
    Engine engine;
    engine.activeScene().CreateObject("Probe").AddComponent<SignalsAtFrame>(7, SIGINT);
    HeadlessBackend backend(engine);
    // The ignored SIGINT raised at frame 7 has no effect, so all 20 frames run.
    EXPECT_EQ(backend.Run(20), 20);
    EXPECT_EQ(backend.stoppedBy(), 0);
  }
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  // The disposition is put back before the check, so a failure here cannot leave SIGINT ignored
  // for later tests.
  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace platform
