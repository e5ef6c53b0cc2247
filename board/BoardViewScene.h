#pragma once
// The scene objects of the board view, for the scene builders and the tests: the in-game container with
// the frame, the grid overlay and the cell container; the hidden templates of the cell (sprite, box
// collider tagged "GameTile", TouchDots), the dot (sprite and the animator with its "Open" clip) and the
// link, the dot and the link each with its rim (PairRim) on a child; and the LinkDot object wired to all of
// them. Sorting orders: frame -2, overlay -1, rims 1; the view itself gives cells 1, links 2 and dots 3.

#include <memory>

#include "platform/engine/AnimatorController.h"

namespace platform {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace platform

namespace tonepath {

class LinkDot;

struct BoardViewObjects {
  platform::GameObject* inGameContainer = nullptr;
  platform::GameObject* container = nullptr;
  platform::SpriteRenderer* frame = nullptr;
  platform::SpriteRenderer* overlay = nullptr;
  LinkDot* linkDot = nullptr;
};

// The dot's animator: "Idle" (nothing animated) and "Open", entered from any state by the trigger "Open":
// the dot grows from nothing with a small overshoot and fades in, over 0.3 s.
std::shared_ptr<const platform::AnimatorController> DotAnimatorController();

// Builds the objects under `parent` (null: at the top of the scene). The LinkDot wakes (and fills its
// pools) when the scene is loaded, or at once in a scene already running.
BoardViewObjects BuildBoardView(platform::Scene& scene, platform::GameObject* parent = nullptr);

}  // namespace tonepath
