#pragma once
// A card that turns over with the triggers "TurnInside" and "TurnBackside" and can loop a preview of a
// turn from a random point, so the cards of a row do not turn in step. It answers its number only while
// it is activated. Putting in the inside picture also mirrors the front background at random: plain one
// time in four, mirrored two times in four, mirrored and upside down one time in four. Random draws go
// through platform::Random. References are set in the scene and may be left empty.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

namespace platform {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace tonepath {

class LevelManager;

class PlayCard : public platform::Behaviour {
 public:
  static constexpr const char* kTurnInside = "TurnInside";
  static constexpr const char* kTurnBackside = "TurnBackside";
  static constexpr const char* kInsidePreviewState = "TurnCardInsidePreview";
  static constexpr const char* kBacksidePreviewState = "TurnCardBacksidePreview";
  // The latest normalised time a preview starts from.
  static constexpr float kPreviewStartSpread = 0.1666f;

  LevelManager* levelManager = nullptr;
  platform::SpriteRenderer* frontSideRenderer = nullptr;
  platform::SpriteRenderer* backSideRenderer = nullptr;
  platform::SpriteRenderer* insideRenderer = nullptr;
  platform::SpriteRenderer* outsideRenderer = nullptr;
  platform::SpriteRenderer* frontBGRenderer = nullptr;
  platform::Animator* myAnimator = nullptr;
  platform::Transform* myCard = nullptr;
  platform::Transform* wrapCard = nullptr;
  std::int32_t myId = -1;
  bool myCardActivated = false;
  bool turnedInside = false;

  void Awake() override { myId = -1; }

  void SetLevelManager(LevelManager* manager) { levelManager = manager; }
  void SetMyId(std::int32_t id) { myId = id; }
  std::int32_t GetMyId() const { return myCardActivated ? myId : -1; }
  void ActivateCard() { myCardActivated = true; }
  void DeactivateCard() { myCardActivated = false; }
  void EnableCard();
  void DisableCard();
  void DisableAndDeactivateCard();

  void InsertFrontSprite(platform::SpritePtr sprite);
  void InsertBackSprite(platform::SpritePtr sprite);
  void InsertOutsideSprite(platform::SpritePtr sprite);
  void InsertInsideSprite(platform::SpritePtr sprite);
  platform::SpritePtr GetSpriteName() const;

  void TurnCardInside();
  void TurnCardBackside();
  // Asks again for the face of the last turn.
  void TurnCard();
  void TurnCardInsidePreview();
  void TurnCardBacksidePreview();

 private:
  void Fire(const char* trigger);
  void PlayPreview(const char* state);
};

}  // namespace tonepath
