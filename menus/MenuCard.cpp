/*
 * Passes sprites to the card's renderers and turn requests to its animator. A request only sets
 * the animation bool; turnedCard changes later, when the clip's end event arrives through
 * OnAnimationEvent. TurnCard picks its direction from that flag, so it depends on those events
 * being delivered.
 */
#include "menus/MenuCard.h"

#include <utility>

#include "core/GameConst.h"
#include "menus/CardSteps.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace tonepath {

using card_steps::PutSprite;

void MenuCard::InsertFrontSprite(platform::SpritePtr sprite) { PutSprite(frontSideRenderer, std::move(sprite)); }

void MenuCard::InsertBackSprite(platform::SpritePtr sprite) { PutSprite(backSideRenderer, std::move(sprite)); }

// The picture is mirrored through the renderer, and its transform is set to the fixed card scale,
// replacing any earlier scale.
void MenuCard::InsertInsideSprite(platform::SpritePtr sprite, bool flipX) {
  PutSprite(insideRenderer, std::move(sprite));
  if (insideRenderer != nullptr) insideRenderer->flipX = flipX;
  if (insideTransform != nullptr) insideTransform->localScale = GameConst::cardScale;
}

void MenuCard::InsertOutsideSprite(platform::SpritePtr sprite, bool flipX) {
  PutSprite(outsideRenderer, std::move(sprite));
  if (outsideRenderer != nullptr) outsideRenderer->flipX = flipX;
  if (outsideTransform != nullptr) outsideTransform->localScale = GameConst::cardScale;
}

// Returns the inside sprite itself, or null without an inside renderer.
platform::SpritePtr MenuCard::GetSpriteName() const { return insideRenderer != nullptr ? insideRenderer->sprite : nullptr; }

void MenuCard::SetOpen(bool open) {
  if (myAnimator != nullptr) myAnimator->SetBool(GameConst::triggerOpen, open);
}

void MenuCard::TurnCard() { SetOpen(!turnedCard); }
void MenuCard::TurnCardInside() { SetOpen(true); }
void MenuCard::TurnCardBackside() { SetOpen(false); }

// Resets the flags only; the animation bool stays as it is, so this does not turn the card
// visibly.
void MenuCard::TurnCardBack() {
  hasSprite = false;
  turnedCard = false;
}

void MenuCard::ActivateCard() {
  if (myButton != nullptr) myButton->interactable = true;
}

void MenuCard::DeactivateCard() {
  if (myButton != nullptr) myButton->interactable = false;
}

void MenuCard::EnableCard() { card_steps::ShowWrap(wrapCard, true); }
void MenuCard::DisableCard() { card_steps::ShowWrap(wrapCard, false); }

// Returns false for an unknown event name, telling the caller that the card did not handle it.
bool MenuCard::OnAnimationEvent(const std::string& name) {
  if (name == kTurnedInsideEvent) {
    FinishedTurnInsideAnim();
  } else if (name == kTurnedBacksideEvent) {
    FinishedTurnBacksideAnim();
  } else {
    return false;
  }
  return true;
}

}  // namespace tonepath
