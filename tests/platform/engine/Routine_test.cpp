/*
 * Checks when coroutines owned by a behaviour resume within a frame, and when they are cancelled.
 * The runner writes its updates and its routines' progress, with frame numbers, to one log, so the
 * tests can see on which side of Update a routine goes on. A counter of live sentinels shows
 * whether a cancelled routine's locals were really destroyed. StartRoutine runs a routine up to
 * its first wait at once, and the engine's steps carry it from there.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

using testing::Log;

// Counts how many of its instances are alive, to see that a cancelled routine's locals are destroyed.
struct Sentinel {
  explicit Sentinel(int& alive) : alive_(&alive) { ++*alive_; }
  ~Sentinel() { --*alive_; }
  // A copy would lower the count on destruction without having raised it.
  Sentinel(const Sentinel&) = delete;
  Sentinel& operator=(const Sentinel&) = delete;
  int* alive_;
};

class Runner : public Behaviour {
 public:
  Log log;
  // Has to be set before Guarded runs, as that routine dereferences it. The fixture's constructor
  // does so.
  int* alive = nullptr;

  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back("frame " + std::to_string(Time::frameCount()));
      co_await WaitFrame{};
    }
    log.push_back("done " + std::to_string(Time::frameCount()));
  }

  Routine Seconds(float seconds) {
    co_await WaitSeconds{seconds};
    log.push_back("seconds " + std::to_string(Time::frameCount()));
  }

  Routine Realtime(float seconds) {
    co_await WaitSecondsRealtime{seconds};
    log.push_back("realtime " + std::to_string(Time::frameCount()));
  }

  Routine Guarded() {
    Sentinel guard(*alive);
    // The loop never ends by itself, so `guard` goes away only when the routine is cancelled.
    for (;;) co_await WaitFrame{};
  }

  Routine EndOfFrame() {
    log.push_back("before");
    co_await WaitEndOfFrame{};
    log.push_back("end " + std::to_string(Time::frameCount()));
    co_await WaitEndOfFrame{};
    log.push_back("end " + std::to_string(Time::frameCount()));
  }

  Routine Fixed() {
    for (int i = 0; i < 3; ++i) {
      co_await WaitFixedStep{};
      log.push_back("fixed " + std::to_string(Time::frameCount()));
    }
  }

  Routine Child() {
    log.push_back("child begins");
    co_await WaitFrame{};
    log.push_back("child ends");
  }

  Routine Parent() {
    log.push_back("parent begins");
    co_await Child();
    log.push_back("parent resumes " + std::to_string(Time::frameCount()));
  }

  Routine StopsItself() {
    log.push_back("running");
    co_await WaitFrame{};
    // The call comes from inside a running routine, which cannot be destroyed under its own feet.
    // It runs on to the next wait and is dropped there.
    StopAllRoutines();
    log.push_back("still runs to its next wait");
    co_await WaitFrame{};
    log.push_back("never");
  }

  void Update() override { log.push_back("update " + std::to_string(Time::frameCount())); }
};

class RoutineTest : public ::testing::Test {
 protected:
  // The member initialisers below have already run when this body does, so `runner` is bound by
  // then.
  RoutineTest() { runner.alive = &alive; }

  int alive = 0;  // live Sentinels; outlives the engine
  Engine engine;
  GameObject& object = engine.activeScene().CreateObject("Runner");
  Runner& runner = object.AddComponent<Runner>();

  void Steps(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
};

TEST_F(RoutineTest, WaitFrameResumesAfterUpdateOfTheNextFrame) {
  engine.Step(0.1f);  // frame 1
  runner.log.clear();
  // Started between frames, so the first entry still carries frame number 1.
  runner.StartRoutine(runner.Frames(2));
  EXPECT_EQ(runner.log, (Log{"frame 1"})) << "runs at once up to its first wait";
  Steps(2);
  EXPECT_EQ(runner.log, (Log{"frame 1", "update 2", "frame 2", "update 3", "done 3"}));
  EXPECT_EQ(runner.routineCount(), 0);
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTimeAndRealtimeDoesNot) {
  // At half speed a step of 0.1 advances scaled time by 0.05, so the 0.1 second wait needs two
  // frames.
  Time::SetTimeScale(0.5f);
  runner.StartRoutine(runner.Seconds(0.1f));
  runner.StartRoutine(runner.Realtime(0.1f));
  runner.log.clear();
  Steps(2, 0.1f);
  // Scaled time reaches 0.1 only in frame 2; unscaled time in frame 1.
  EXPECT_EQ(runner.log, (Log{"update 1", "realtime 1", "update 2", "seconds 2"}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsOneFrame) {
  engine.Step(0.1f);
  // A wait of zero seconds is not skipped: the routine still gives up control and resumes after
  // the next frame's Update.
  runner.StartRoutine(runner.Seconds(0.0f));
  runner.log.clear();
  engine.Step(0.1f);
  EXPECT_EQ(runner.log, (Log{"update 2", "seconds 2"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
  engine.Step(0.1f);
  runner.log.clear();
  runner.StartRoutine(runner.EndOfFrame());
  Steps(2);
  // The routine reaches its first wait before frame 2 and resumes at that frame's end. A second
  // wait begun there is not met by the same frame end, so it resumes in frame 3.
  EXPECT_EQ(runner.log, (Log{"before", "update 2", "end 2", "update 3", "end 3"}));
}

TEST_F(RoutineTest, FixedStepWaitsCountFixedSteps) {
  Time::SetFixedDeltaTime(0.1f);
  runner.StartRoutine(runner.Fixed());
  runner.log.clear();
  // 0.25 holds two steps of 0.1 and leaves 0.05 over. The log also shows that fixed steps come
  // before Update.
  engine.Step(0.25f);  // two fixed steps in frame 1
  engine.Step(0.05f);  // the accumulated 0.1 makes a third in frame 2
  EXPECT_EQ(runner.log, (Log{"fixed 1", "fixed 1", "update 1", "fixed 2", "update 2"}));
  EXPECT_NEAR(Time::fixedTime(), 0.3f, 1e-5f);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  engine.Step(0.1f);
  runner.log.clear();
  runner.StartRoutine(runner.Parent());
  engine.Step(0.1f);
  // The child's end and the parent's next line fall in the same frame: awaiting a routine adds no
  // extra frame of its own.
  EXPECT_EQ(runner.log, (Log{"parent begins", "child begins", "update 2", "child ends", "parent resumes 2"}));
}

TEST_F(RoutineTest, RoutineIsCancelledWhenItsOwnerIsDestroyed) {
  runner.StartRoutine(runner.Guarded());
  Steps(2);
  EXPECT_EQ(alive, 1);
  Destroy(object);
  EXPECT_EQ(alive, 1) << "the owner lives to the end of the frame";
  engine.Step(0.1f);
  EXPECT_EQ(alive, 0) << "the routine's locals went with its owner";
  // One more frame after the owner has gone, to show that nothing tries to resume the cancelled
  // routine.
  engine.Step(0.1f);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  runner.StartRoutine(runner.Guarded());
  runner.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(runner.routineCount(), 1);
  runner.SetEnabled(true);
  object.SetActive(false);
  // No step lies between the deactivation and this check, so the routine's locals are destroyed
  // within SetActive.
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(runner.routineCount(), 0);
  // An id of 0 means that nothing was started, and the count below shows that the refused routine
  // leaves no sentinel alive.
  EXPECT_EQ(runner.StartRoutine(runner.Guarded()), 0) << "refused on an inactive object";
  EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StopRoutineAndStoppingItselfAreSafe) {
  const RoutineId id = runner.StartRoutine(runner.Guarded());
  // Stopping from outside destroys the waiting routine immediately, without waiting for a frame.
  runner.StopRoutine(id);
  EXPECT_EQ(alive, 0);

  runner.StartRoutine(runner.StopsItself());
  runner.log.clear();
  Steps(3);
  // The entry "never" is missing, because the routine was dropped at the wait after
  // StopAllRoutines. The updates go on, since only routines were stopped.
  EXPECT_EQ(runner.log, (Log{"update 1", "still runs to its next wait", "update 2", "update 3"}));
  EXPECT_EQ(runner.routineCount(), 0);
}

}  // namespace
}  // namespace platform
