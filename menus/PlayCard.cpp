/*
 * Drives a card's turns through animator triggers and its pictures through the renderers.
 * turnedInside records the face asked for as soon as a turn is requested, not when the animation
 * ends, and TurnCard repeats that request.
 */
#include "menus/PlayCard.h"

#include <utility>

#include "menus/CardSteps.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

using card_steps::PutSprite;

void PlayCard::EnableCard() { card_steps::ShowWrap(wrapCard, true); }
void PlayCard::DisableCard() { card_steps::ShowWrap(wrapCard, false); }

// Hides the card and also stops it answering with its number, since GetMyId gives -1 while
// deactivated.
void PlayCard::DisableAndDeactivateCard() {
  DisableCard();
  DeactivateCard();
}

void PlayCard::InsertFrontSprite(platform::SpritePtr sprite) { PutSprite(frontSideRenderer, std::move(sprite)); }
void PlayCard::InsertBackSprite(platform::SpritePtr sprite) { PutSprite(backSideRenderer, std::move(sprite)); }
void PlayCard::InsertOutsideSprite(platform::SpritePtr sprite) { PutSprite(outsideRenderer, std::move(sprite)); }

void PlayCard::InsertInsideSprite(platform::SpritePtr sprite) {
  PutSprite(insideRenderer, std::move(sprite));
  // Drawn even without a background, so the draws stay the same whatever the scene sets.
  const int r = platform::Random::Range(0, 4);
  if (frontBGRenderer == nullptr) return;
  // Draws 1 and 2 mirror sideways only, 3 also flips upside down, and 0 clears both flips left by
  // an earlier picture.
  frontBGRenderer->flipX = r != 0;
  frontBGRenderer->flipY = r == 3;
}

platform::SpritePtr PlayCard::GetSpriteName() const { return insideRenderer != nullptr ? insideRenderer->sprite : nullptr; }

void PlayCard::Fire(const char* trigger) {
  if (myAnimator != nullptr) myAnimator->SetTrigger(trigger);
}

void PlayCard::TurnCardInside() {
  turnedInside = true;
  Fire(kTurnInside);
}

void PlayCard::TurnCardBackside() {
  turnedInside = false;
  Fire(kTurnBackside);
}

void PlayCard::TurnCard() { Fire(turnedInside ? kTurnInside : kTurnBackside); }

// The start point is drawn before the animator is tested, so a card without one still uses up a
// random number.
void PlayCard::PlayPreview(const char* state) {
  const float start = platform::Random::Range(0.0f, kPreviewStartSpread);
  if (myAnimator != nullptr) myAnimator->Play(state, start);
}

void PlayCard::TurnCardInsidePreview() { PlayPreview(kInsidePreviewState); }
void PlayCard::TurnCardBacksidePreview() { PlayPreview(kBacksidePreviewState); }

}  // namespace tonepath
