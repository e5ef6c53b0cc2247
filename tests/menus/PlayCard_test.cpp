// The play card on a test object: the number it answers, the triggers each turn fires, and its random
// draws (the front background's mirroring and the preview's start), replayed from seeds.
#include "menus/PlayCard.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {
namespace {

using platform::GameObject;
using platform::SpriteRenderer;

// Two looping states named as the card's previews, long enough that a start time reads back as it was set.
std::shared_ptr<const platform::AnimatorController> PreviewStates() {
  auto loop = std::make_shared<platform::AnimationClip>();
  loop->length = 4.0f;
  loop->loop = true;
  auto c = std::make_shared<platform::AnimatorController>();
  c->states.push_back({"Backside", nullptr, 1.0f});
  c->states.push_back({PlayCard::kInsidePreviewState, loop, 1.0f});
  c->states.push_back({PlayCard::kBacksidePreviewState, loop, 1.0f});
  return c;
}

// SetUp puts one card in the engine's active scene and wires its animator, wrap object, inside
// picture and front background; its other pictures stay unset here. The raw pointers are good only
// while engine lives.
class PlayCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& root = engine.activeScene().CreateObject("card");
    animator = &root.AddComponent<platform::Animator>(PreviewStates());
    card = &root.AddComponent<PlayCard>();
    card->myAnimator = animator;
    card->wrapCard = &root.CreateChild("wrap").transform();
    card->insideRenderer = &root.CreateChild("inside").AddComponent<SpriteRenderer>();
    card->frontBGRenderer = &root.CreateChild("frontBG").AddComponent<SpriteRenderer>();
  }
  // The triggers set since the last call, which clears them.
  std::string Fired() {
    // The names come back in a fixed order, inside before backside, joined by a space. With both
    // set the answer is "TurnInside TurnBackside", so comparing with one name also proves that the
    // other trigger stayed unset.
    std::string fired;
    for (const char* t : {PlayCard::kTurnInside, PlayCard::kTurnBackside}) {
      if (animator->IsTriggerSet(t)) fired += fired.empty() ? t : std::string(" ") + t;
      animator->ResetTrigger(t);
    }
    return fired;
  }

  platform::Engine engine;
  platform::Animator* animator = nullptr;
  PlayCard* card = nullptr;
};

TEST_F(PlayCardTest, AnswersItsNumberOnlyWhileActivated) {
  struct Step {
    const char* what;
    std::function<void(PlayCard&)> act;
    int id;
  };
  // The steps run in order on one card, so each starts from what the one before left. The 7 set
  // before activation is kept through a deactivation and answered again later, and 0 is a number
  // like any other; only -1 means no answer.
  const std::vector<Step> steps = {
      {"new", [](PlayCard&) {}, -1},
      {"numbered, not activated", [](PlayCard& c) { c.SetMyId(7); }, -1},
      {"activated", [](PlayCard& c) { c.ActivateCard(); }, 7},
      {"deactivated", [](PlayCard& c) { c.DeactivateCard(); }, -1},
      {"activated again", [](PlayCard& c) { c.ActivateCard(); }, 7},
      {"renumbered", [](PlayCard& c) { c.SetMyId(0); }, 0},
      {"hidden and deactivated", [](PlayCard& c) { c.DisableAndDeactivateCard(); }, -1},
  };
  for (const Step& step : steps) {
    step.act(*card);
    EXPECT_EQ(card->GetMyId(), step.id) << step.what;
  }
  EXPECT_FALSE(card->wrapCard->gameObject().activeSelf());
  card->EnableCard();
  EXPECT_TRUE(card->wrapCard->gameObject().activeSelf());
}

TEST_F(PlayCardTest, TurnCardFiresTheTriggerOfTheLastTurnAgain) {
  struct Step {
    const char* what;
    std::function<void(PlayCard&)> act;
    const char* fired;
    bool inside;
  };
  const auto turn = [](PlayCard& c) { c.TurnCard(); };
  const auto inside = [](PlayCard& c) { c.TurnCardInside(); };
  const auto backside = [](PlayCard& c) { c.TurnCardBackside(); };
  // One card runs through all the steps. TurnCard does not flip the side: it repeats whichever
  // turn came last, and a card never turned counts as lying on its back.
  const std::vector<Step> steps = {
      {"a new card turns to its back", turn, "TurnBackside", false},
      {"turn inside", inside, "TurnInside", true},
      {"turn: inside again", turn, "TurnInside", true},
      {"turn: inside once more", turn, "TurnInside", true},
      {"turn to the back", backside, "TurnBackside", false},
      {"turn: the back again", turn, "TurnBackside", false},
  };
  for (const Step& step : steps) {
    step.act(*card);
    // Fired clears both triggers, so a repeated TurnInside in the table has to be set anew by that
    // step and cannot be left over from the step before.
    EXPECT_EQ(Fired(), step.fired) << step.what;
    EXPECT_EQ(card->turnedInside, step.inside) << step.what;
  }
}

// One draw of 0..3 per picture put in: 0 plain, 1 and 2 mirrored, 3 mirrored and upside down.
TEST_F(PlayCardTest, ThePictureMirrorsTheFrontBackgroundOneToTwoToOne) {
  struct Look {
    bool flipX, flipY;
  };
  constexpr std::array<Look, 4> kLookOfDraw = {{{false, false}, {true, false}, {true, false}, {true, true}}};
  constexpr std::uint32_t kSeed = 20240611;
  constexpr int kPictures = 4000;
  platform::Random::InitState(kSeed);
  std::vector<int> draws;
  // The draws are taken ahead and the seed is set again, so picture i must use draws[i]. This
  // holds only while InsertInsideSprite makes exactly one Range(0, 4) draw a call; a second draw
  // inside it would shift the later pictures against the list.
  for (int i = 0; i < kPictures; ++i) draws.push_back(platform::Random::Range(0, 4));

  platform::Random::InitState(kSeed);
  const auto picture = std::make_shared<const platform::Sprite>("picture", 1, 1, std::vector<platform::Color32>(1));
  int plain = 0, mirrored = 0, upsideDown = 0;
  for (int i = 0; i < kPictures; ++i) {
    card->InsertInsideSprite(picture);
    const SpriteRenderer& bg = *card->frontBGRenderer;
    // A draw of 3 looks up {true, true}, mirrored and upside down; draws 1 and 2 share one look,
    // which is why mirrored comes out twice as often.
    const Look expected = kLookOfDraw[static_cast<std::size_t>(draws[static_cast<std::size_t>(i)])];
    ASSERT_EQ(bg.flipX, expected.flipX) << "picture " << i;
    ASSERT_EQ(bg.flipY, expected.flipY) << "picture " << i;
    (bg.flipY ? upsideDown : bg.flipX ? mirrored : plain) += 1;
  }
  EXPECT_EQ(card->GetSpriteName(), picture);
  // Three standard deviations of a quarter (and a half) of 4000 draws are about 82 (and 95).
  EXPECT_NEAR(plain, 1000, 82);
  // Half of the draws are 1 or 2, and sqrt(4000 * 0.5 * 0.5) is about 31.6, three times which is
  // 95. The seed is fixed, so the counts are the same on each run.
  EXPECT_NEAR(mirrored, 2000, 95);
  EXPECT_NEAR(upsideDown, 1000, 82);
}

TEST_F(PlayCardTest, APreviewStartsAtARandomPointOfItsFirstSixth) {
  for (const bool inside : {true, false}) {
    const char* state = inside ? PlayCard::kInsidePreviewState : PlayCard::kBacksidePreviewState;
    SCOPED_TRACE(state);
    float lowest = 1.0f, highest = 0.0f;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      platform::Random::InitState(seed);
      // The start is drawn here first, then the seed is set again so that the preview's own first
      // draw gives the same number.
      const float expected = platform::Random::Range(0.0f, PlayCard::kPreviewStartSpread);
      platform::Random::InitState(seed);
      if (inside) {
        card->TurnCardInsidePreview();
      } else {
        card->TurnCardBacksidePreview();
      }
      // No engine step runs in between, so a preview must enter its state at once, with the start
      // time already applied.
      ASSERT_EQ(animator->currentStateName(), state);
      ASSERT_FLOAT_EQ(animator->normalizedTime(), expected) << "seed " << seed;
      lowest = std::min(lowest, expected);
      highest = std::max(highest, expected);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 0.1666f);
    EXPECT_GT(highest - lowest, 0.1f) << "the starts spread over the range";
  }
}

TEST(PlayCardUnwired, EveryStepSkipsWhatTheSceneLeftUnsetAndTheDrawsStayTheSame) {
  platform::Engine engine;
  auto& card = engine.activeScene().CreateObject("bare").AddComponent<PlayCard>();
  platform::Random::InitState(5);
  card.InsertInsideSprite(nullptr);
  card.InsertFrontSprite(nullptr);
  card.InsertBackSprite(nullptr);
  card.InsertOutsideSprite(nullptr);
  card.TurnCardInside();
  card.TurnCard();
  card.TurnCardBackside();
  card.TurnCardInsidePreview();
  card.TurnCardBacksidePreview();
  card.EnableCard();
  card.DisableAndDeactivateCard();
  // This draw shows where the generator stands after the card's calls; a draw added or left out
  // above would shift which number comes next.
  const int next = platform::Random::Range(0, 1000);
  platform::Random::InitState(5);
  // The replay holds the draws the calls above must have made, in order: one whole number for the
  // inside sprite, then one start for each of the two previews. The other inserts and the turns
  // draw nothing.
  platform::Random::Range(0, 4);
  platform::Random::Range(0.0f, PlayCard::kPreviewStartSpread);
  platform::Random::Range(0.0f, PlayCard::kPreviewStartSpread);
  EXPECT_EQ(platform::Random::Range(0, 1000), next) << "a card draws as many numbers wired or not";
  EXPECT_EQ(card.GetMyId(), -1);
}

}  // namespace
}  // namespace tonepath
