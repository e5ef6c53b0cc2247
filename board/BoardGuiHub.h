#pragma once
// What the board tells the GUI hub while a level is played: the move and hint counters, the progress and
// the finish. GUIManager implements it; the scene hands it to TouchDotsCenter as its `guiManager`.

#include <cstdint>

namespace tonepath {

class BoardGuiHub {
 public:
  virtual ~BoardGuiHub() = default;
  virtual void InsertLevelTriesCount(std::int32_t value) = 0;
  virtual void InsertLevelProgressCompleteCount(std::int32_t value) = 0;
  virtual void InsertLevelHelpUsedCount(std::int32_t value) = 0;
  virtual void InsertUsedHelpCount(std::int32_t value) = 0;
  virtual void ShowFinishGameMenu() = 0;
};

}  // namespace tonepath
