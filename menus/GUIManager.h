#pragma once
// The GUI hub. This first version holds only the operations the game driver and the level clock call;
// the menus subsystem replaces this file with the hub that prepares every menu, dialog and display.

#include <cstdint>

#include "core/DriverGuiHub.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class GUIManager : public platform::Behaviour, public DriverGuiHub {
 public:
  // The hub fills these: the fader and input steps with the frame-rate counters, the main menu's
  // appearance after the scene starts, and the heads-up display's clock.
  void UpdateMe() override;
  void OnAppLoaded() override;
  void UpdateGameTimer(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) override;
};

}  // namespace tonepath
