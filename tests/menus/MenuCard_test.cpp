// The menu card on a test object: which face each turn asks for, as the end-of-turn events come or not,
// and where the pictures go.
#include "menus/MenuCard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConst.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"

namespace tonepath {
namespace {

using platform::GameObject;
using platform::SpriteRenderer;

// Four pixels fill the 2 x 2 size. Each call makes a new sprite, so comparing pointers tells
// whether a renderer got this very picture and not one of the same name.
platform::SpritePtr Picture(const char* name) {
  return std::make_shared<const platform::Sprite>(name, 2, 2, std::vector<platform::Color32>(4));
}

// Builds the card as a small tree: animator, card and button on the root, and below it a wrapper
// that holds the inside and outside faces. The engine's scene owns all of it; the raw pointers
// here are only for looking in.
class MenuCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& root = engine.activeScene().CreateObject("card");
    animator = &root.AddComponent<platform::Animator>();
    card = &root.AddComponent<MenuCard>();
    card->myAnimator = animator;
    card->myButton = &root.AddComponent<platform::Button>();
    GameObject& wrap = root.CreateChild("wrap");
    card->wrapCard = &wrap.transform();
    GameObject& inside = wrap.CreateChild("inside");
    card->insideTransform = &inside.transform();
    card->insideRenderer = &inside.AddComponent<SpriteRenderer>();
    GameObject& outside = wrap.CreateChild("outside");
    card->outsideTransform = &outside.transform();
    card->outsideRenderer = &outside.AddComponent<SpriteRenderer>();
  }
  // Reads the face the card last asked the animator for. It can differ from IsCardTurned, which
  // changes only when a turn is reported as ended.
  bool Open() const { return animator->GetBool(GameConst::triggerOpen); }

  platform::Engine engine;
  platform::Animator* animator = nullptr;
  MenuCard* card = nullptr;
};

TEST_F(MenuCardTest, EachTurnAsksForTheFaceNotYetShownAsTheEndOfTurnEventsTellIt) {
  // One action and what must hold right after it: the animator's bool and whether the card counts
  // as turned.
  struct Step {
    const char* what;
    std::function<void(MenuCard&)> act;
    bool open;
    bool turned;
  };
  // Makes a step that sends one end-of-turn event by hand, as no animation runs here, and expects
  // the card to recognise it. The name is captured by value because the step runs after this call
  // has returned.
  const auto event = [](const char* name) {
    return [name](MenuCard& c) { EXPECT_TRUE(c.OnAnimationEvent(name)) << name; };
  };
  // The steps run in order on one card, so each starts from the state the last one left and none
  // can be moved alone. The first turn sets the bool but not the turned state; a second turn
  // therefore asks for the inside again, and only the event makes the next turn ask for the back.
  const std::vector<Step> steps = {
      {"turn", [](MenuCard& c) { c.TurnCard(); }, true, false},
      {"turn again, no turn has ended", [](MenuCard& c) { c.TurnCard(); }, true, false},
      {"the turn inside ends", event("FinishedTurnInsideAnim"), true, true},
      {"turn", [](MenuCard& c) { c.TurnCard(); }, false, true},
      {"turn again, no turn has ended", [](MenuCard& c) { c.TurnCard(); }, false, true},
      {"the turn back ends", event("FinishedTurnBacksideAnim"), false, false},
      {"turn inside", [](MenuCard& c) { c.TurnCardInside(); }, true, false},
      {"turn inside again", [](MenuCard& c) { c.TurnCardInside(); }, true, false},
      {"the turn inside ends", event("FinishedTurnInsideAnim"), true, true},
      {"turned back by hand: the picture is forgotten, the bool stays",
       [](MenuCard& c) {
         // Set first, so that the false below can only come from TurnCardBack.
         c.SetHasSprite(true);
         c.TurnCardBack();
         EXPECT_FALSE(c.GetHasSprite());
       },
       true, false},
      {"so a turn asks for the inside", [](MenuCard& c) { c.TurnCard(); }, true, false},
      {"turn to the back", [](MenuCard& c) { c.TurnCardBackside(); }, false, false},
      {"an unknown event changes nothing", [](MenuCard& c) { EXPECT_FALSE(c.OnAnimationEvent("Other")); }, false, false},
  };
  for (const Step& step : steps) {
    step.act(*card);
    EXPECT_EQ(Open(), step.open) << step.what;
    EXPECT_EQ(card->IsCardTurned(), step.turned) << step.what;
  }
}

TEST_F(MenuCardTest, PicturesGoToTheirFaceAtTheCardScaleWithTheAskedMirroring) {
  struct Case {
    bool inside;
    bool flipX;
  };
  // The two faces and the two mirrorings are tried in all four combinations, so a picture sent to
  // the wrong face or a mirroring that is ignored shows up.
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.inside ? "inside" : "outside") + (c.flipX ? ", mirrored" : ""));
    platform::Transform& place = *(c.inside ? card->insideTransform : card->outsideTransform);
    const SpriteRenderer& renderer = *(c.inside ? card->insideRenderer : card->outsideRenderer);
    // Each face is used in two rounds. Resetting the scale keeps the second from passing on the
    // value the first one left.
    place.localScale = platform::Vec3::one();
    const platform::SpritePtr picture = Picture("picture");
    if (c.inside) {
      card->InsertInsideSprite(picture, c.flipX);
    } else {
      card->InsertOutsideSprite(picture, c.flipX);
    }
    EXPECT_EQ(renderer.sprite, picture);
    EXPECT_EQ(renderer.flipX, c.flipX);
    EXPECT_EQ(place.localScale, GameConst::cardScale);
  }
  // The last two rounds filled the outside face, yet the card still answers with the picture
  // inside.
  EXPECT_EQ(card->GetSpriteName(), card->insideRenderer->sprite) << "the inside picture names the card";
}

TEST_F(MenuCardTest, TheButtonAndTheWrapperFollowTheCardsSwitches) {
  // The card is switched off before on, so each check sees a change and not the button's starting
  // value.
  card->DeactivateCard();
  EXPECT_FALSE(card->myButton->interactable);
  card->ActivateCard();
  EXPECT_TRUE(card->myButton->interactable);
  card->DisableCard();
  EXPECT_FALSE(card->wrapCard->gameObject().activeSelf());
  EXPECT_TRUE(card->gameObject().activeSelf()) << "only the wrapper hides: the animator keeps its state";
  card->EnableCard();
  EXPECT_TRUE(card->wrapCard->gameObject().activeSelf());
}

// None of the card's pointers is assigned here, so each call below has to return without touching
// a renderer, transform, button or animator.
TEST(MenuCardUnwired, EveryStepSkipsWhatTheSceneLeftUnset) {
  platform::Engine engine;
  auto& card = engine.activeScene().CreateObject("bare").AddComponent<MenuCard>();
  card.InsertFrontSprite(Picture("front"));
  card.InsertBackSprite(Picture("back"));
  card.InsertInsideSprite(Picture("inside"), true);
  card.InsertOutsideSprite(Picture("outside"), true);
  card.TurnCard();
  card.TurnCardInside();
  card.TurnCardBackside();
  card.ActivateCard();
  card.DeactivateCard();
  card.EnableCard();
  card.DisableCard();
  // The inserted pictures had no renderer to go to, so there is none to name. Nor did any turn
  // end, so the card does not count as turned.
  EXPECT_EQ(card.GetSpriteName(), nullptr);
  EXPECT_FALSE(card.IsCardTurned());
}

}  // namespace
}  // namespace tonepath
