/*
 * Steps an Engine by chosen frame times and checks the static Time clocks and the number of
 * FixedUpdate calls that result. The clocks belong to the current engine's run, so each test makes
 * its own Engine before touching Time.
 */
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

class FixedCounter : public Behaviour {
 public:
  int fixedSteps = 0;
  void FixedUpdate() override { ++fixedSteps; }
};

TEST(Time, ClocksFollowTheChosenFrameTimes) {
  Engine engine;
  engine.Step(0.5f);
  Time::SetTimeScale(0.5f);
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f) << "the game's frame time is scaled";
  // The first frame ran at scale 1 and the second at 0.5: 0.5 + 0.25 * 0.5 = 0.625.
  EXPECT_FLOAT_EQ(Time::time(), 0.625f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f) << "real time ignores the scale";
  EXPECT_EQ(Time::frameCount(), 2);

  engine.Step(-1.0f);
  EXPECT_EQ(Time::deltaTime(), 0.0f) << "a clock that went backwards gives an empty frame";
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);

  Time::SetTimeScale(-2.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::SetFixedDeltaTime(0.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kDefaultFixedDeltaTime) << "a zero step is refused";
}

// The inner scope destroys the first engine before the second is made, so its scale of 3 and its 2
// s frame could only leak through Time's static state.
TEST(Time, ANewEngineStartsItsClocksFromZero) {
  {
    Engine engine;
    Time::SetTimeScale(3.0f);
    engine.Step(2.0f);
  }
  Engine engine;
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::fixedTime(), 0.0f);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Time, FixedStepsKeepPaceWithTheFramesAndALongStallIsCapped) {
  Engine engine;
  auto& counter = engine.activeScene().CreateObject("C").AddComponent<FixedCounter>();
  engine.Step(1.0f / 60.0f);  // starts the behaviour; half a step accumulates
  for (int i = 0; i < 59; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(counter.fixedSteps, 30) << "one second of frames makes one second of fixed steps";
  EXPECT_NEAR(Time::fixedTime(), 1.0, 1e-4);

  counter.fixedSteps = 0;
  engine.Step(5.0f);
  // Ten steps of 1/30 s are a third of a second; the rest of the stall is dropped.
  EXPECT_EQ(counter.fixedSteps, 10) << "a five-second stall catches up a third of a second only";
  engine.Step(0.0f);
  EXPECT_EQ(counter.fixedSteps, 10) << "and leaves nothing owed";
}

}  // namespace
}  // namespace platform
