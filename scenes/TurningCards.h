#pragma once
// Turning cards as scene data: the card objects, their face sprites and the clips that turn them. A card
// is a root object carrying the card component, its animator (and, for a MenuCard, its button), with
//   Wrap                     the wrapper that EnableCard / DisableCard show and hide
//   Wrap/Card                the body the turn clips scale
//   Wrap/Card/Front          the face seen when turned to the inside, with the inside picture under
//                            Front/Inside (a PlayCard also has its front background in Front/FrontBG)
//   Wrap/Card/Back           the face seen from the back, with the outside picture under Back/Outside
// A turn squeezes the body's x scale to zero and out again over kCardTurnSeconds, swapping the faces
// where the card is edge-on. No scene shows cards yet; a menu that lays them out builds them here.
#include <memory>
#include <string>

#include "platform/engine/AnimatorController.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tonepath {

class MenuCard;
class PlayCard;

inline constexpr float kCardTurnSeconds = 0.5f;
// A preview loop: the named face held, a turn, the other face held, a turn back.
inline constexpr float kCardPreviewSeconds = 4.0f;
inline constexpr float kCardPreviewHoldSeconds = 1.5f;

// States "Backside" (the default), "TurnCardInside", "Inside", "TurnCardBackside", driven by the bool
// "Open"; each turn ends with "FinishedTurnInsideAnim" or "FinishedTurnBacksideAnim".
std::shared_ptr<const platform::AnimatorController> MenuCardController();
// The same four states driven by the triggers "TurnInside" and "TurnBackside", plus the looping states
// "TurnCardInsidePreview" and "TurnCardBacksidePreview", which either trigger leaves by a turn. A trigger
// for the face already shown is taken and does nothing; one that comes during a turn waits for its end.
std::shared_ptr<const platform::AnimatorController> PlayCardController();

MenuCard& BuildMenuCard(platform::GameObject& parent, const std::string& name);
PlayCard& BuildPlayCard(platform::GameObject& parent, const std::string& name);

}  // namespace tonepath
