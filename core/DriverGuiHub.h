#pragma once
// What the game driver and the level clock ask of the GUI hub: its frame step, the app-loaded step when
// the main scene starts, and the clock display. GUIManager implements it; the scene hands it to
// GameManager and LevelManager as their `guiManager`, so core does not depend on the menus.

#include <cstdint>

namespace tonepath {

class DriverGuiHub {
 public:
  virtual ~DriverGuiHub() = default;
  virtual void UpdateMe() = 0;
  virtual void OnAppLoaded() = 0;
  virtual void UpdateGameTimer(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) = 0;
};

}  // namespace tonepath
