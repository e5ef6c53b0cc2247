// The turning cards as built for a scene: each turn frame by frame (the body's x scale and which face
// shows), the events and triggers that drive it, the preview loops from seeded starts, and a picture.
#include "scenes/TurningCards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConst.h"
#include "menus/MenuCard.h"
#include "menus/PlayCard.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteCanvas.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/sdl/SdlOffscreenFrame.h"

namespace tonepath {
namespace {

using platform::GameObject;

// What a card shows: its body's x scale and which faces are up.
struct Look {
  float scaleX;
  bool front;
  bool back;
};

Look LookOf(const GameObject& root) {
  const GameObject& body = *root.FindChild("Wrap/Card");
  return {body.transform().localScale.x, root.FindChild("Wrap/Card/Front")->activeSelf(),
          root.FindChild("Wrap/Card/Back")->activeSelf()};
}

// A turn sampled every 0.1 s: squeezed to edge-on at 0.25 s, where the faces swap, and flat again at 0.5 s.
struct Sample {
  float scaleX;
  bool newFace;
};
constexpr Sample kTurn[] = {{0.6f, false}, {0.2f, false}, {0.2f, true}, {0.6f, true}, {1.0f, true}};
constexpr float kSampleSeconds = 0.1f;

class TurningCardsTest : public ::testing::Test {
 protected:
  void Step(float seconds) { engine.Step(seconds); }
  // Steps through one turn toward the inside (or the back) and checks each sample.
  void ExpectTurn(const GameObject& card, bool toInside, const std::string& what) {
    for (const Sample& s : kTurn) {
      Step(kSampleSeconds);
      const Look look = LookOf(card);
      const bool frontUp = s.newFace == toInside;
      EXPECT_NEAR(look.scaleX, s.scaleX, 1e-4f) << what;
      EXPECT_EQ(look.front, frontUp) << what;
      EXPECT_EQ(look.back, !frontUp) << what;
    }
  }

  platform::Engine engine;
  GameObject& row = engine.activeScene().CreateObject("Cards");
};

TEST_F(TurningCardsTest, ACardRestsOnItsBackAndTurnsByAnXScaleFlipThatSwapsFacesHalfWay) {
  MenuCard& menuCard = BuildMenuCard(row, "menuCard");
  PlayCard& playCard = BuildPlayCard(row, "playCard");
  Step(kSampleSeconds);
  for (const GameObject* card : {&menuCard.gameObject(), &playCard.gameObject()}) {
    const Look look = LookOf(*card);
    EXPECT_EQ(look.scaleX, 1.0f);
    EXPECT_FALSE(look.front) << card->name();
    EXPECT_TRUE(look.back) << card->name();
  }

  menuCard.TurnCard();
  playCard.TurnCardInside();
  for (int i = 0; i < 5; ++i) {
    Step(kSampleSeconds);
    for (const GameObject* card : {&menuCard.gameObject(), &playCard.gameObject()}) {
      const Look look = LookOf(*card);
      const Sample& s = kTurn[i];
      EXPECT_NEAR(look.scaleX, s.scaleX, 1e-4f) << card->name() << " at sample " << i;
      EXPECT_EQ(look.front, s.newFace) << card->name() << " at sample " << i;
      EXPECT_EQ(look.back, !s.newFace) << card->name() << " at sample " << i;
    }
    EXPECT_EQ(menuCard.IsCardTurned(), i == 4) << "the end of the turn tells the card, at sample " << i;
  }
  Step(kSampleSeconds);
  EXPECT_TRUE(menuCard.myAnimator->IsInState("Inside"));
  EXPECT_TRUE(playCard.myAnimator->IsInState("Inside"));

  menuCard.TurnCard();
  ExpectTurn(menuCard.gameObject(), false, "the menu card turned back");
  EXPECT_FALSE(menuCard.IsCardTurned());
  playCard.TurnCardBackside();
  ExpectTurn(playCard.gameObject(), false, "the play card turned back");
}

TEST_F(TurningCardsTest, AMenuCardAskedBackMidTurnEndsTheTurnAndTurnsBack) {
  MenuCard& card = BuildMenuCard(row, "menuCard");
  Step(kSampleSeconds);
  card.TurnCardInside();
  Step(0.2f);
  card.TurnCard();  // no turn has ended yet: asks for the inside again
  card.TurnCardBackside();
  Step(0.3f);
  EXPECT_TRUE(card.IsCardTurned()) << "the turn inside ran to its end";
  ExpectTurn(card.gameObject(), false, "then straight back");
  EXPECT_FALSE(card.IsCardTurned());
  EXPECT_TRUE(card.myAnimator->IsInState("Backside"));
}

TEST_F(TurningCardsTest, APlayCardTakesATriggerForItsFaceAndKeepsOneForTheOtherTillTheTurnEnds) {
  PlayCard& card = BuildPlayCard(row, "playCard");
  platform::Animator& animator = *card.myAnimator;
  Step(kSampleSeconds);
  card.TurnCardBackside();  // already on its back
  Step(kSampleSeconds);
  EXPECT_TRUE(animator.IsInState("Backside"));
  EXPECT_FALSE(animator.IsTriggerSet(PlayCard::kTurnBackside)) << "taken, so it cannot turn the card later";

  card.TurnCardInside();
  Step(0.2f);
  card.TurnCard();  // "TurnInside" again, during the turn
  Step(0.3f);
  Step(kSampleSeconds);
  EXPECT_TRUE(animator.IsInState("Inside"));
  EXPECT_FALSE(animator.IsTriggerSet(PlayCard::kTurnInside));
  EXPECT_EQ(LookOf(card.gameObject()).scaleX, 1.0f) << "no second turn";

  card.TurnCardBackside();
  Step(0.2f);
  card.TurnCardInside();  // the other face, during the turn: waits, then turns
  Step(0.3f);
  EXPECT_TRUE(animator.IsInState("Backside"));
  ExpectTurn(card.gameObject(), true, "the waiting turn inside");
}

TEST_F(TurningCardsTest, PreviewsLoopATurnAndBackFromSeededStartsSoARowDoesNotTurnInStep) {
  for (const bool startsInside : {true, false}) {
    SCOPED_TRACE(startsInside ? "inside preview" : "backside preview");
    std::vector<PlayCard*> cards;
    std::vector<float> starts;
    for (std::uint32_t seed : {11u, 12u, 13u}) {
      PlayCard& card = BuildPlayCard(row, "preview" + std::to_string(seed));
      platform::Random::InitState(seed);
      starts.push_back(platform::Random::Range(0.0f, PlayCard::kPreviewStartSpread));
      platform::Random::InitState(seed);
      if (startsInside) {
        card.TurnCardInsidePreview();
      } else {
        card.TurnCardBacksidePreview();
      }
      cards.push_back(&card);
    }
    // Frame by frame over one loop: when each card's first turn shows its other face.
    constexpr float kFrame = 1.0f / 120.0f;
    std::vector<float> swappedAt(cards.size(), -1.0f);
    for (float t = kFrame; t <= kCardPreviewSeconds; t += kFrame) {
      Step(kFrame);
      for (std::size_t i = 0; i < cards.size(); ++i) {
        const Look look = LookOf(cards[i]->gameObject());
        const bool otherFace = startsInside ? look.back : look.front;
        if (otherFace && swappedAt[i] < 0) swappedAt[i] = t;
      }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      ASSERT_GE(swappedAt[i], 0.0f) << "card " << i << " never turned";
      // The first swap is at 1.75 s of the loop; a card started at s of it gets there 4 s x s earlier.
      const float expected = kCardPreviewHoldSeconds + kCardTurnSeconds / 2 - starts[i] * kCardPreviewSeconds;
      EXPECT_NEAR(swappedAt[i], expected, 2 * kFrame) << "card " << i;
      const Look look = LookOf(cards[i]->gameObject());
      EXPECT_EQ(look.front, startsInside) << "a loop later, card " << i << " shows its first face again";
    }
    EXPECT_GT(std::fabs(swappedAt[0] - swappedAt[1]) + std::fabs(swappedAt[1] - swappedAt[2]), 0.1f);

    cards.front()->TurnCardBackside();
    cards.back()->TurnCardInside();
    Step(kCardTurnSeconds + 0.01f);
    Step(kFrame);
    EXPECT_TRUE(cards.front()->myAnimator->IsInState("Backside")) << "a trigger ends the preview with a turn";
    EXPECT_TRUE(cards.back()->myAnimator->IsInState("Inside"));
    for (PlayCard* card : cards) platform::Destroy(card->gameObject());
    Step(kFrame);
  }
}

// A round picture 2 world units across as the card shows it: the menu card shows its pictures at its card
// scale (20), the play card at their own size.
platform::SpritePtr Picture(float shownScale, platform::Color32 colour, const char* name) {
  constexpr int pixels = 200;
  platform::SpriteCanvas c(pixels, pixels);
  const float half = static_cast<float>(pixels) / 2;
  c.FillCircle(platform::Vec2{half, half}, half * 0.9f, colour);
  c.FillCircle(platform::Vec2{half * 1.3f, half * 1.3f}, half * 0.3f, platform::Color32{255, 255, 255, 255});
  return c.ToSprite(name, 100 * shownScale);
}

class TurningCardsPictureTest : public TurningCardsTest {
 protected:
  void TearDown() override {
    frame.reset();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
  }
  std::unique_ptr<platform::SdlOffscreenFrame> frame = std::make_unique<platform::SdlOffscreenFrame>(1600, 560);
};

// Left to right: a menu card on its back, one open with its picture, a play card edge-on in mid-turn, and
// two open play cards whose front backgrounds came out plain and mirrored upside down.
TEST_F(TurningCardsPictureTest, ARowOfCards) {
  ASSERT_TRUE(frame->ready()) << frame->error();
  GameObject& cameraObject = engine.activeScene().CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.orthographicSize = 2.8f;
  camera.backgroundColor = platform::Color{0.93f, 0.92f, 0.9f, 1};

  const platform::Color32 red{214, 72, 64, 255};
  MenuCard& closed = BuildMenuCard(row, "closed");
  MenuCard& open = BuildMenuCard(row, "open");
  open.InsertInsideSprite(Picture(GameConst::cardScale.x, red, "menuPicture"), false);
  PlayCard& turning = BuildPlayCard(row, "turning");
  PlayCard& plain = BuildPlayCard(row, "plain");
  PlayCard& upsideDown = BuildPlayCard(row, "upsideDown");
  const std::vector<GameObject*> cards = {&closed.gameObject(), &open.gameObject(), &turning.gameObject(),
                                          &plain.gameObject(), &upsideDown.gameObject()};
  for (std::size_t i = 0; i < cards.size(); ++i)
    cards[i]->transform().localPosition = {-6.4f + 3.2f * static_cast<float>(i), 0, 0};
  for (PlayCard* card : {&turning, &plain, &upsideDown}) card->InsertInsideSprite(Picture(1, red, "playPicture"));
  plain.frontBGRenderer->flipX = plain.frontBGRenderer->flipY = false;
  upsideDown.frontBGRenderer->flipX = upsideDown.frontBGRenderer->flipY = true;
  Step(0.1f);
  open.TurnCardInside();
  for (PlayCard* card : {&turning, &plain, &upsideDown}) card->TurnCardInside();
  Step(0.2f);
  turning.myAnimator->speed = 0;  // held just before edge-on
  Step(0.3f);
  Step(0.1f);

  ASSERT_TRUE(frame->Draw());
  if (const char* dir = std::getenv("TONEPATH_SCREENSHOT_DIR")) {
    EXPECT_TRUE(frame->SavePng(std::string(dir) + "/turning-cards.png"));
  }
  // 100 pixels a world unit, the row's centre in the middle of the frame.
  const auto at = [&](float worldX, float worldY) {
    return frame->PixelAt(static_cast<int>(800 + worldX * 100), static_cast<int>(280 - worldY * 100));
  };
  const platform::Color32 back = at(-6.4f + 0.225f, 0.3f);  // between the back's dots
  EXPECT_LT(back.r, 80) << "the closed card shows its dark back";
  EXPECT_EQ(at(-3.2f, -0.3f), red) << "the open menu card shows its picture at the card scale";
  EXPECT_EQ(at(-3.2f, 1.9f).r, 250) << "on the light front";
  EXPECT_EQ(at(0.6f, 0.0f), at(0.0f, 2.5f)) << "edge-on, the turning card is narrow: the background shows beside it";
  EXPECT_LT(at(0.0f, 0.3f).r, 80) << "still on its back";
  // The front background's corner disc: lower left when plain, upper right when mirrored and upside down.
  const platform::Color32 disc{232, 220, 196, 255};
  EXPECT_EQ(at(3.2f - 0.7f, -1.1f), disc);
  EXPECT_EQ(at(6.4f + 0.7f, 1.1f), disc);
  EXPECT_NE(at(6.4f - 0.7f, -1.1f), disc);
}

}  // namespace
}  // namespace tonepath
