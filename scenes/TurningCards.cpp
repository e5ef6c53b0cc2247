/*
 * Draws the card faces, builds the clips and state machines that turn a card over, and assembles
 * the objects those clips drive. A builder gets its controller, BuildCard creates the object tree
 * and adds the animator, and the builder then adds the card component and hands it the parts.
 * Clips find their objects by path, so the child names in BuildCard and the path constants must
 * agree. Sprites and controllers are made on first use and shared by the cards built after that.
 */
#include "scenes/TurningCards.h"

#include <utility>
#include <vector>

#include "core/GameConst.h"
#include "menus/MenuCard.h"
#include "menus/PlayCard.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteCanvas.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"

namespace tonepath {
namespace {

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::ClipCurve;
using platform::ClipKey;
using platform::ClipProperty;
using platform::Color32;
using platform::GameObject;
using platform::Rect;
using platform::SpriteCanvas;
using platform::SpritePtr;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;

// These paths start at the card's root, which carries the animator. Renaming a child in BuildCard
// means changing its path here too.
constexpr const char* kBody = "Wrap/Card";
constexpr const char* kFront = "Wrap/Card/Front";
constexpr const char* kBack = "Wrap/Card/Back";
// A quarter of a second: the moment when the body has no width and the two face ramps cross.
constexpr float kHalfTurn = kCardTurnSeconds * 0.5f;

// ---- Sprites ----

constexpr int kCardWidth = 300;
constexpr int kCardHeight = 420;
constexpr float kCardCorner = 28;
constexpr float kPixelsPerUnit = 100;
constexpr Rect kCardRect{0, 0, kCardWidth, kCardHeight};

struct CardSprites {
  SpritePtr front, back, frontBG;
};

// The initialiser of the local static runs on the first call alone, so further cards reuse the
// same three sprites instead of drawing them again.
const CardSprites& GetCardSprites() {
  static const CardSprites sprites = [] {
    CardSprites s;
    SpriteCanvas front(kCardWidth, kCardHeight);
    front.FillRoundedRect(kCardRect, kCardCorner, Color32{250, 248, 242, 255});
    front.StrokeRoundedRect(kCardRect, kCardCorner, 6, Color32{196, 190, 178, 255});
    s.front = front.ToSprite("cardFront", kPixelsPerUnit);

    const Color32 ink{132, 160, 204, 255};
    SpriteCanvas back(kCardWidth, kCardHeight);
    back.FillRoundedRect(kCardRect, kCardCorner, Color32{44, 60, 92, 255});
    back.StrokeRoundedRect(Rect{18, 18, kCardWidth - 36, kCardHeight - 36}, kCardCorner - 12, 5, ink);
    // Dot centres run from 60 to 240 in x and from 75 to 345 in y, which leaves equal margins on
    // opposite sides: 300 - 240 = 60 and 420 - 345 = 75.
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 5; ++column)
        back.FillCircle(Vec2{60.0f + 45.0f * static_cast<float>(column), 75.0f + 45.0f * static_cast<float>(row)}, 8,
                        ink);
    s.back = back.ToSprite("cardBack", kPixelsPerUnit);

    // A corner disc over a bar along one edge: each of the mirrored forms looks different.
    const Color32 tint{232, 220, 196, 255};
    SpriteCanvas frontBG(kCardWidth, kCardHeight);
    frontBG.FillCircle(Vec2{72, 92}, 42, tint);
    frontBG.FillBar(Vec2{40, 34}, Vec2{260, 34}, 16, tint);
    s.frontBG = frontBG.ToSprite("cardFrontBG", kPixelsPerUnit);
    return s;
  }();
  return sprites;
}

// ---- Clips ----

Vec3 Flag(bool on) { return on ? Vec3(1, 0, 0) : Vec3(0, 0, 0); }

// A face shows while its curve is above one half, so two opposite ramps swap the faces half way.
ClipCurve FaceCurve(const char* path, std::vector<ClipKey> keys) {
  // Flag keeps the on/off value in x, the only component read here. At exactly one half both faces
  // are off, which cannot be seen because the body's width is zero at that moment.
  return {path, ClipProperty::custom, std::move(keys),
          [](GameObject& face, Vec3 value) { face.SetActive(value.x > 0.5f); }};
}

// Scale is a property the clip names directly, so the setter stays empty; only the custom face
// curves bring their own.
ClipCurve BodyCurve(std::vector<ClipKey> keys) { return {kBody, ClipProperty::localScale, std::move(keys), {}}; }

constexpr Vec3 kFlat{1, 1, 1};
constexpr Vec3 kEdgeOn{0, 1, 1};

// One key at time 0 for the scale and for both faces, so a resting state states the whole look of
// the card and does not lean on what the clip before it left behind.
std::shared_ptr<const AnimationClip> Rest(const char* name, bool inside) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->curves.push_back(BodyCurve({{0, kFlat}}));
  clip->curves.push_back(FaceCurve(kFront, {{0, Flag(inside)}}));
  clip->curves.push_back(FaceCurve(kBack, {{0, Flag(!inside)}}));
  return clip;
}

// Example with toInside true: the front ramps from 0 to 1 and the back from 1 to 0. At 0.3 s the
// front is at 0.6 and shown, the back at 0.4 and hidden, and the body has opened again to an x
// scale of 0.2.
std::shared_ptr<const AnimationClip> Turn(const char* name, bool toInside, const char* endEvent) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = kCardTurnSeconds;
  clip->curves.push_back(BodyCurve({{0, kFlat}, {kHalfTurn, kEdgeOn}, {kCardTurnSeconds, kFlat}}));
  clip->curves.push_back(FaceCurve(kFront, {{0, Flag(!toInside)}, {kCardTurnSeconds, Flag(toInside)}}));
  clip->curves.push_back(FaceCurve(kBack, {{0, Flag(toInside)}, {kCardTurnSeconds, Flag(!toInside)}}));
  // The event lies on the clip's last instant, when the card is flat again; a null name gives a
  // turn that reports nothing.
  if (endEvent != nullptr) clip->events.push_back({kCardTurnSeconds, endEvent});
  return clip;
}

std::shared_ptr<const AnimationClip> Preview(const char* name, bool startInside) {
  constexpr float hold = kCardPreviewHoldSeconds;
  constexpr float over = hold + kCardTurnSeconds;  // the first turn is over
  // 2 * (1.5 + 0.5) = 4. These values are exact in binary, so comparing floats with == works;
  // changing one constant without the others stops the build.
  static_assert(2 * over == kCardPreviewSeconds);
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = kCardPreviewSeconds;
  clip->loop = true;
  // The card is edge-on at 1.75 s and again at 3.75 s, and flat while a face is held, from 0 to
  // 1.5 s and from 2 to 3.5 s.
  clip->curves.push_back(BodyCurve({{0, kFlat},
                                    {hold, kFlat},
                                    {hold + kHalfTurn, kEdgeOn},
                                    {over, kFlat},
                                    {over + hold, kFlat},
                                    {over + hold + kHalfTurn, kEdgeOn},
                                    {kCardPreviewSeconds, kFlat}}));
  // `first` is whether this face shows at the start. The last key equals the first, so the loop
  // restarts without a jump.
  const auto face = [&](const char* path, bool first) {
    return FaceCurve(path, {{0, Flag(first)},
                            {hold, Flag(first)},
                            {over, Flag(!first)},
                            {over + hold, Flag(!first)},
                            {kCardPreviewSeconds, Flag(first)}});
  };
  clip->curves.push_back(face(kFront, startInside));
  clip->curves.push_back(face(kBack, !startInside));
  return clip;
}

AnimatorTransition When(const char* from, const char* to, AnimatorCondition::Kind kind, const char* parameter) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.conditions.push_back({kind, parameter});
  return t;
}

// Carries no condition: the end of the `from` state's clip is what moves the animator on.
AnimatorTransition AtEnd(const char* from, const char* to) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.hasExitTime = true;
  return t;
}

// The four states both cards share, with the turns' ends.
std::shared_ptr<AnimatorController> TurningStates(const char* insideEvent, const char* backsideEvent) {
  // Only the turns' ends are wired here; the caller adds what leaves a resting state. Neither
  // controller adds another way out of a turn, so a turn once begun plays to its end.
  auto c = std::make_shared<AnimatorController>();
  c->states.push_back({"Backside", Rest("Backside", false), 1.0f});
  c->states.push_back({"TurnCardInside", Turn("TurnCardInside", true, insideEvent), 1.0f});
  c->states.push_back({"Inside", Rest("Inside", true), 1.0f});
  c->states.push_back({"TurnCardBackside", Turn("TurnCardBackside", false, backsideEvent), 1.0f});
  c->transitions.push_back(AtEnd("TurnCardInside", "Inside"));
  c->transitions.push_back(AtEnd("TurnCardBackside", "Backside"));
  return c;
}

// ---- Objects ----

struct CardParts {
  // Plain pointers that own nothing. frontBG stays null unless BuildCard was asked for that layer.
  GameObject* root = nullptr;
  GameObject* wrap = nullptr;
  GameObject* body = nullptr;
  GameObject* inside = nullptr;
  GameObject* outside = nullptr;
  SpriteRenderer* front = nullptr;
  SpriteRenderer* back = nullptr;
  SpriteRenderer* frontBG = nullptr;
  platform::Animator* animator = nullptr;
};

// Sorting orders within a face: 0 for the face itself, 1 for the front background, 2 for the
// picture. A null sprite makes a renderer whose picture is to be set later.
SpriteRenderer& AddSprite(GameObject& object, SpritePtr sprite, int sortingOrder) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

CardParts BuildCard(GameObject& parent, const std::string& name,
                    std::shared_ptr<const AnimatorController> controller, bool withFrontBG) {
  const CardSprites& sprites = GetCardSprites();
  CardParts p;
  p.root = &parent.CreateChild(name);
  p.wrap = &p.root->CreateChild("Wrap");
  p.body = &p.wrap->CreateChild("Card");
  GameObject& front = p.body->CreateChild("Front");
  p.front = &AddSprite(front, sprites.front, 0);
  if (withFrontBG) p.frontBG = &AddSprite(front.CreateChild("FrontBG"), sprites.frontBG, 1);
  p.inside = &front.CreateChild("Inside");
  AddSprite(*p.inside, nullptr, 2);
  // A new card shows its back, in line with the default state "Backside", even before the animator
  // has applied a clip.
  front.SetActive(false);
  GameObject& back = p.body->CreateChild("Back");
  p.back = &AddSprite(back, sprites.back, 0);
  p.outside = &back.CreateChild("Outside");
  AddSprite(*p.outside, nullptr, 2);
  // Added once the tree is complete, so each path used by the clips already has its object.
  p.animator = &p.root->AddComponent<platform::Animator>(std::move(controller));
  return p;
}

}  // namespace

std::shared_ptr<const AnimatorController> MenuCardController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = TurningStates(MenuCard::kTurnedInsideEvent, MenuCard::kTurnedBacksideEvent);
    c->bools.push_back({GameConst::triggerOpen, false});
    // The bool is looked at in the resting states only. If it goes true and then false during the
    // turn to the inside, the card still reaches "Inside" and turns back from there.
    c->transitions.push_back(When("Backside", "TurnCardInside", AnimatorCondition::Kind::boolTrue, GameConst::triggerOpen));
    c->transitions.push_back(When("Inside", "TurnCardBackside", AnimatorCondition::Kind::boolFalse, GameConst::triggerOpen));
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> PlayCardController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = TurningStates(nullptr, nullptr);
    // No transition leads into a preview, so code has to put the animator into one of these states
    // itself.
    c->states.push_back({PlayCard::kInsidePreviewState, Preview(PlayCard::kInsidePreviewState, true), 1.0f});
    c->states.push_back({PlayCard::kBacksidePreviewState, Preview(PlayCard::kBacksidePreviewState, false), 1.0f});
    constexpr auto trigger = AnimatorCondition::Kind::trigger;
    // Turns first: of two triggers waiting together, both play out, one after the other.
    for (const char* from : {"Backside", PlayCard::kInsidePreviewState, PlayCard::kBacksidePreviewState})
      c->transitions.push_back(When(from, "TurnCardInside", trigger, PlayCard::kTurnInside));
    // The trigger alone picks the turn that ends a preview; the faces then follow the turn's own
    // first keys, whichever face the preview was showing.
    for (const char* from : {"Inside", PlayCard::kInsidePreviewState, PlayCard::kBacksidePreviewState})
      c->transitions.push_back(When(from, "TurnCardBackside", trigger, PlayCard::kTurnBackside));
    // A trigger for the face already shown is taken, so it cannot turn the card later.
    c->transitions.push_back(When("Inside", "Inside", trigger, PlayCard::kTurnInside));
    // These come after the turns on purpose. With both triggers waiting in "Inside", the card
    // turns to its back and then inside again; were the self-transition first, it would use up
    // TurnInside and the card would end on its back.
    c->transitions.push_back(When("Backside", "Backside", trigger, PlayCard::kTurnBackside));
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

// The component's fields are filled after AddComponent returns, so code that runs within that call
// cannot count on them.
MenuCard& BuildMenuCard(GameObject& parent, const std::string& name) {
  const CardParts p = BuildCard(parent, name, MenuCardController(), false);
  auto& card = p.root->AddComponent<MenuCard>();
  card.frontSideRenderer = p.front;
  card.backSideRenderer = p.back;
  card.insideRenderer = p.inside->GetComponent<SpriteRenderer>();
  card.outsideRenderer = p.outside->GetComponent<SpriteRenderer>();
  card.myAnimator = p.animator;
  // The clips write the body's scale and never touch the wrapper, so a scale meant to last belongs
  // on the wrapper.
  card.myCard = &p.body->transform();
  card.wrapCard = &p.wrap->transform();
  card.insideTransform = &p.inside->transform();
  card.outsideTransform = &p.outside->transform();
  card.myButton = &p.root->AddComponent<platform::Button>();
  return card;
}

// Unlike a menu card, this one gets no button and no picture transforms, but it does get the front
// background's renderer.
PlayCard& BuildPlayCard(GameObject& parent, const std::string& name) {
  const CardParts p = BuildCard(parent, name, PlayCardController(), true);
  auto& card = p.root->AddComponent<PlayCard>();
  card.frontSideRenderer = p.front;
  card.backSideRenderer = p.back;
  card.insideRenderer = p.inside->GetComponent<SpriteRenderer>();
  card.outsideRenderer = p.outside->GetComponent<SpriteRenderer>();
  card.frontBGRenderer = p.frontBG;
  card.myAnimator = p.animator;
  card.myCard = &p.body->transform();
  card.wrapCard = &p.wrap->transform();
  return card;
}

}  // namespace tonepath
