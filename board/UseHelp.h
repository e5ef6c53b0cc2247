#pragma once
// Hints: rebuilds the board, marks the first pair whose colour is not yet recorded as solved, and lays the
// solution path of every recorded pair from the level text; the hint counts once as a hint and once as a
// move. A pair is known by its colour (PairColour) here as in the stroke input and the win check, so a
// level whose colour entries are out of order keeps one identity per pair; for entries 1 to n in order
// (every shipped level) that is the lowest unrecorded colour. LaySolution is the laying step alone, which
// the editor's test-mode hint reuses for every pair.

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
}

namespace tonepath {

class GameData;
class LinkDot;
class TouchDotsCenter;

class UseHelp : public platform::Behaviour {
 public:
  // Set in the scene.
  LinkDot* linkDot = nullptr;
  TouchDotsCenter* touchDotsCenter = nullptr;
  platform::GameObject* tContainer = nullptr;

  void UseHelpNow();
};

// Lays the solution of pair `pair` of the level text under its colour c onto the model and the links under
// `linkContainer`: a new path, every cell after the first coloured c in ColorData, each step's link shown
// in colour c, the pair marked joined. A pair with fewer than two points lays nothing.
void LaySolution(GameData& model, platform::GameObject* linkContainer, int32_t pair);

}  // namespace tonepath
