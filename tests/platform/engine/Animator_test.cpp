/*
 * Drives an animator through a small menu state machine and checks the state it is in, the values
 * its curves write and the events it sends. Most tests set a trigger or boolean and then advance
 * time by hand in fixed steps; one goes through the engine's own frame step instead. The
 * controller holds the states, transitions and clips, while the animator keeps the running state
 * and latched triggers. A log component on the same object collects the events in the order they
 * fire.
 */
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AnimationEventReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"

namespace platform {
namespace {

// Clip lengths and event times are whole multiples of this step, so events fall on frame
// boundaries, where an off-by-one would show.
constexpr float kFrame = 0.1f;

// The list is never cleared by the component itself, so a test that runs in two parts sees the
// events of both unless it clears them.
class EventLog : public Cloneable<EventLog, Component>, public AnimationEventReceiver {
 public:
  std::vector<std::string> events;
  bool OnAnimationEvent(const std::string& name) override {
    events.push_back(name);
    return true;
  }
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  return clip;
}

// "Idle" (default) -> "SlideOut" on the trigger "SlideOut"; "SlideOut" -> "Out" when its clip ends;
// "Out" -> "SlideIn" on "SlideIn"; any state -> "Shown" while the boolean "shown" is set.
std::shared_ptr<AnimatorController> MenuController() {
  auto slideOut = Clip("SlideOut", 1.0f);
  // The curve is an offset added to the resting position, not a place: from rest at x = 5 it ends
  // at -5. The empty path means the animated object itself.
  slideOut->curves.push_back({"", ClipProperty::localPositionOffset, {{0, Vec3(0, 0)}, {1, Vec3(-10, 0)}}, {}});
  slideOut->curves.push_back({"", ClipProperty::colorAlpha, {{0, Vec3(1, 0)}, {1, Vec3(0, 0)}}, {}});
  slideOut->events.push_back({0.5f, "Halfway"});
  // Lies exactly on the clip's end, where the exit transition is also due, so it must fire before
  // the state is left.
  slideOut->events.push_back({1.0f, "SlideOutFinished"});
  auto slideIn = Clip("SlideIn", 0.5f);
  // The path names a child, so this curve scales the panel and leaves the menu object alone.
  slideIn->curves.push_back({"panel", ClipProperty::localScale, {{0, Vec3(0, 0, 0)}, {0.5f, Vec3(2, 2, 2)}}, {}});
  auto c = std::make_shared<AnimatorController>();
  c->states = {{"Idle", nullptr, 1.0f}, {"SlideOut", slideOut, 1.0f}, {"Out", nullptr, 1.0f},
               {"SlideIn", slideIn, 1.0f}, {"Shown", nullptr, 1.0f}};
  c->transitions.push_back({"Idle", "SlideOut", {{AnimatorCondition::Kind::trigger, "SlideOut"}}});
  AnimatorTransition atEnd{"SlideOut", "Out", {}};
  // With no conditions, the exit time alone is what makes this transition wait for the clip to
  // end.
  atEnd.hasExitTime = true;
  c->transitions.push_back(atEnd);
  c->transitions.push_back({"Out", "SlideIn", {{AnimatorCondition::Kind::trigger, "SlideIn"}}});
  c->transitions.push_back({"", "Shown", {{AnimatorCondition::Kind::boolTrue, "shown"}}});
  c->bools.push_back({"shown", false});
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = &engine.activeScene().CreateObject("menu");
    // A resting place away from the origin shows whether movement is relative; from the origin,
    // offset and absolute position would look alike.
    object->transform().localPosition = {5, 1, 0};
    object->CreateChild("panel");
    renderer = &object->AddComponent<SpriteRenderer>();
    log = &object->AddComponent<EventLog>();
    // Added last, once the child, the renderer and the log that its clips address are in place.
    animator = &object->AddComponent<Animator>(MenuController());
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed float, which could otherwise add a step: 0.5
    // s must be five steps, not six.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) animator->Advance(kFrame);
  }

  Engine engine;
  GameObject* object = nullptr;
  SpriteRenderer* renderer = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AClipRunsToItsEndFiringEachEventOnceAndMovingFromItsRest) {
  animator->SetTrigger("SlideOut");
  animator->Advance(kFrame);
  EXPECT_EQ(animator->currentStateName(), "SlideOut");
  EXPECT_FALSE(animator->IsTriggerSet("SlideOut")) << "taking the transition consumes the trigger";
  Run(0.5f);
  // The frame that took the transition also moved the clip, so 0.6 s have passed: the offset is -6
  // and the alpha 1 - 0.6 = 0.4.
  EXPECT_NEAR(object->transform().localPosition.x, 5.0f - 6.0f, 1e-4f);
  EXPECT_NEAR(renderer->color.a, 0.4f, 1e-4f);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Halfway"}));
  Run(1.0f);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Halfway", "SlideOutFinished"}));
  EXPECT_EQ(animator->currentStateName(), "Out") << "left at the clip's end";
  // The state "Out" has no clip, and the last values written by the old one stay in force.
  EXPECT_NEAR(object->transform().localPosition.x, -5.0f, 1e-4f);
  Run(1.0f);
  EXPECT_EQ(log->events.size(), 2u);
}

TEST_F(AnimatorTest, ATriggerStaysLatchedUntilAStateUsesIt) {
  animator->SetTrigger("SlideIn");  // nothing leaves Idle on SlideIn
  Run(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("SlideIn"));
  animator->SetTrigger("SlideOut");
  // Ten frames finish the one-second clip, and the rest fall in "SlideIn", whose half second is
  // not yet over.
  Run(1.3f);
  EXPECT_EQ(animator->currentStateName(), "SlideIn") << "Out took the latched trigger at once";
  Run(0.5f);
  EXPECT_EQ(object->FindChild("panel")->transform().localScale, Vec3(2, 2, 2)) << "a curve on a child";

  animator->SetTrigger("SlideOut");
  animator->ResetTrigger("SlideOut");
  EXPECT_FALSE(animator->IsTriggerSet("SlideOut"));
}

TEST_F(AnimatorTest, BooleansAndPlayAtANormalisedTime) {
  animator->Play("SlideOut", 0.5f);
  // Half of a one-second clip gives an offset of -5, so x is 5 - 5 = 0 before any time has been
  // advanced.
  EXPECT_NEAR(object->transform().localPosition.x, 0.0f, 1e-4f) << "applied at once";
  animator->Advance(kFrame);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Halfway"})) << "an event at the start time fires";
  animator->SetBool("shown", true);
  EXPECT_TRUE(animator->GetBool("shown"));
  animator->Advance(kFrame);
  EXPECT_EQ(animator->currentStateName(), "Shown");
  animator->Advance(kFrame);
  EXPECT_EQ(animator->currentStateName(), "Shown") << "no transition to itself";
}

TEST_F(AnimatorTest, HidingRewindsToTheDefaultStateAndPutsTheObjectBack) {
  animator->SetTrigger("SlideOut");
  animator->SetBool("shown", false);
  Run(0.5f);
  ASSERT_NE(object->transform().localPosition.x, 5.0f);
  // Latched just before hiding and not usable in the current state, so hiding is the one thing
  // that can clear it.
  animator->SetTrigger("SlideIn");
  object->SetActive(false);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(object->transform().localPosition.x, 5.0f);
  EXPECT_FALSE(animator->IsTriggerSet("SlideIn"));
  object->SetActive(true);
  animator->SetTrigger("SlideOut");
  Run(1.0f);
  // The first entry comes from the run before hiding. The other two show that the clip started
  // again from its beginning.
  EXPECT_EQ(log->events, (std::vector<std::string>{"Halfway", "Halfway", "SlideOutFinished"}));
}

TEST_F(AnimatorTest, TheEngineAdvancesItByTheFrameTime) {
  animator->SetTrigger("SlideOut");
  // 1.2 s in all, enough to pass the one-second clip's end with two frames to spare.
  for (int i = 0; i < 12; ++i) engine.Step(kFrame);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Halfway", "SlideOutFinished"}));
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsOncePerLoop) {
  auto loop = Clip("Spin", 1.0f, true);
  loop->events.push_back({0.0f, "Start"});
  loop->events.push_back({0.5f, "Middle"});
  auto c = std::make_shared<AnimatorController>();
  c->states = {{"Spin", loop, 1.0f}};
  animator->SetController(c);
  for (int i = 0; i < 26; ++i) animator->Advance(0.1f);  // 2.6 loops
  // Over 2.6 loops the starts fall at 0, 1 and 2 and the middles at 0.5, 1.5 and 2.5.
  const std::vector<std::string> expected = {"Start", "Middle", "Start", "Middle", "Start", "Middle"};
  EXPECT_EQ(log->events, expected);
  log->events.clear();
  animator->Play("Spin");
  animator->Advance(3.0f);  // one long frame
  // A single step can span several loops. Starts at 0, 1, 2 and 3 and middles at 0.5, 1.5 and 2.5
  // make seven, as the end time counts too.
  EXPECT_EQ(log->events.size(), 7u);
}

TEST_F(AnimatorTest, ACopySharesTheControllerAndStartsRewound) {
  animator->SetTrigger("SlideOut");
  animator->Advance(kFrame);
  GameObject& copy = Instantiate(*object, nullptr, true);
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  // Compares pointers: both animators use one controller object, so a change to it would reach
  // both.
  EXPECT_EQ(copied->controller(), animator->controller());
  EXPECT_EQ(copied->currentStateName(), "Idle");
}

}  // namespace
}  // namespace platform
