/*
 * Adds up frame time while a level runs and hands the split time to the GUI hub when the displayed
 * second changes.
 */
#include "core/LevelManager.h"

#include <cmath>

#include "core/DriverGuiHub.h"
#include "core/GlobalState.h"
#include "core/LevelWon.h"
#include "platform/engine/Time.h"

namespace tonepath {

void LevelManager::Start() {
  if (guiManager != nullptr) guiManager->OnAppLoaded();
}

void LevelManager::UpdateMe() {
  if (AdvanceClock(platform::Time::deltaTime(), IsCurrentLevelWon()) && guiManager != nullptr) {
    guiManager->UpdateGameTimer(hours, minutes, seconds);
  }
}

bool LevelManager::AdvanceClock(float frameSeconds, bool levelWon) {
  if (!GlobalState::gameRunning || GlobalState::gamePaused || !timerEnabled) return false;
  elapsedSeconds += frameSeconds;
  if (levelWon) return false;
  const auto s = static_cast<std::int32_t>(std::floor(std::fmod(elapsedSeconds, 60.0f)));
  seconds = s;
  // After a reset the last shown second is 0, so the first push comes at second 1.
  if (s == lastShownSecond) return false;
  // With 3725.4 seconds elapsed, this gives 1 hour, 2 minutes and 5 seconds; the hours wrap to 0
  // after 60.
  hours = static_cast<std::int32_t>(std::fmod(elapsedSeconds, 216000.0f)) / 3600;
  minutes = static_cast<std::int32_t>(std::fmod(elapsedSeconds, 3600.0f)) / 60;
  lastShownSecond = s;
  return true;
}

void LevelManager::ResetClock() {
  GlobalState::gameRunning = false;
  GlobalState::gameFinished = false;
  elapsedSeconds = 0.0f;
  lastShownSecond = 0;
  seconds = minutes = hours = 0;
  // The clock stands still until both gameRunning and timerEnabled are set again.
  timerEnabled = false;
}

}  // namespace tonepath
