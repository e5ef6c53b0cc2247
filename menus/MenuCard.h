#pragma once
// A card-shaped menu item that turns over with the animation bool "Open": its clips turn it to the inside
// while the bool is on and back while it is off, and tell the card at the end of each turn, which is
// where `turnedCard` comes from. The faces' sprites are put in by whoever lays the cards out; the card
// itself only remembers whether one has been (`hasSprite`). Every reference is set in the scene and may
// be left empty, in which case the steps that need it are skipped.
#include <cstdint>
#include <string>

#include "platform/engine/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

namespace platform {
class Animator;
class Button;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace tonepath {

class GUIManager;

class MenuCard : public platform::Behaviour, public platform::AnimationEventReceiver {
 public:
  // The events at the ends of the turn clips.
  static constexpr const char* kTurnedInsideEvent = "FinishedTurnInsideAnim";
  static constexpr const char* kTurnedBacksideEvent = "FinishedTurnBacksideAnim";

  GUIManager* guiManager = nullptr;
  platform::SpriteRenderer* frontSideRenderer = nullptr;
  platform::SpriteRenderer* backSideRenderer = nullptr;
  platform::SpriteRenderer* insideRenderer = nullptr;
  platform::SpriteRenderer* outsideRenderer = nullptr;
  platform::Animator* myAnimator = nullptr;
  platform::Transform* myCard = nullptr;
  platform::Transform* wrapCard = nullptr;
  platform::Transform* insideTransform = nullptr;
  platform::Transform* outsideTransform = nullptr;
  platform::Button* myButton = nullptr;
  std::int32_t myId = 0;
  bool hasSprite = false;
  bool turnedCard = false;

  void SetGUIManager(GUIManager* manager) { guiManager = manager; }
  void SetMyId(std::int32_t id) { myId = id; }
  void SetHasSprite(bool value) { hasSprite = value; }
  bool GetHasSprite() const { return hasSprite; }
  void SetCardTurned(bool value) { turnedCard = value; }
  bool IsCardTurned() const { return turnedCard; }

  void InsertFrontSprite(platform::SpritePtr sprite);
  void InsertBackSprite(platform::SpritePtr sprite);
  // The picture sprites are small and shown at the card's scale.
  void InsertInsideSprite(platform::SpritePtr sprite, bool flipX);
  void InsertOutsideSprite(platform::SpritePtr sprite, bool flipX);
  platform::SpritePtr GetSpriteName() const;

  // Asks for the face the card does not show yet; until a turn has ended, asking again asks for the same.
  void TurnCard();
  void TurnCardInside();
  void TurnCardBackside();
  void FinishedTurnInsideAnim() { turnedCard = true; }
  void FinishedTurnBacksideAnim() { turnedCard = false; }
  void TurnCardBack();

  void ActivateCard();
  void DeactivateCard();
  void EnableCard();
  void DisableCard();

  bool OnAnimationEvent(const std::string& name) override;

 private:
  void SetOpen(bool open);
};

}  // namespace tonepath
