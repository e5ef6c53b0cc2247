#pragma once
// Hints: rebuilds the board, marks the lowest colour not yet recorded as solved, and lays the solution
// path of every recorded colour from the level text; the hint counts once as a hint and once as a move.
// LaySolution is the laying step alone, which the editor's test-mode hint reuses for every colour.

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

// Lays the solution of colour c (pair c - 1 of the level text) onto the model and the links under
// `linkContainer`: a new path, every cell after the first coloured c in ColorData, each step's link shown
// in the pair's colour, the pair marked joined. A pair with fewer than two points lays nothing.
void LaySolution(GameData& model, platform::GameObject* linkContainer, int32_t colour);

}  // namespace tonepath
