#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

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
  auto& probe = engine.activeScene().CreateObject("Probe").AddComponent<QuitsAtFrame>(-1);
  HeadlessBackend backend(engine);
  EXPECT_EQ(backend.Run(300), 300);
  EXPECT_EQ(Time::frameCount(), 300);
  EXPECT_NEAR(Time::time(), 10.0f, 1e-3f);
  EXPECT_EQ(probe.quitCalls, 1);
}

TEST(HeadlessBackend, StopsEarlyWhenTheGameQuits) {
  Engine engine;
  engine.activeScene().CreateObject("Probe").AddComponent<QuitsAtFrame>(12);
  HeadlessBackend backend(engine);
  EXPECT_EQ(backend.Run(300), 12);
}

}  // namespace
}  // namespace platform
