#pragma once
// The level clock: time spent on the current level in real frame time, split into hours, minutes and
// seconds, pushed to the GUI hub once per displayed second and frozen from the frame the level is won.
// GameManager advances it once per frame through UpdateMe; the GUI hub resets and starts it.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace tonepath {

class DriverGuiHub;
class GameManager;

class LevelManager : public platform::Behaviour {
 public:
  DriverGuiHub* guiManager = nullptr;
  GameManager* gameManager = nullptr;
  platform::Transform* paralaxBGs = nullptr;
  bool timerEnabled = false;
  float elapsedSeconds = 0.0f;
  std::int32_t lastShownSecond = 0;
  std::int32_t seconds = 0;
  std::int32_t minutes = 0;
  std::int32_t hours = 0;

  // Shows the main menu once the scene has started, at launch and on return from the editor.
  void Start() override;

  void UpdateMe();
  // One clock step with the frame's elapsed seconds; true when a new second is to be shown, with
  // hours, minutes and seconds already stored. UpdateMe pushes them.
  bool AdvanceClock(float frameSeconds, bool levelWon);

  void EnableStartGUITimer() { timerEnabled = true; }
  void StartGamePrepare() { ResetClock(); }
  void RestartLevelPrepare() { ResetClock(); }
  void NextLevelPrepare() { ResetClock(); }

  std::int32_t GetHoursTime() const { return hours; }
  std::int32_t GetMinutesTime() const { return minutes; }
  std::int32_t GetSecondsTime() const { return seconds; }

  // Hooks other objects call; they have nothing to do.
  void PauseLevel() {}
  void PrepareLevel(bool) {}
  void PreparePlayers(bool) {}
  void StartFunny() {}
  void QuitFunny() {}

 private:
  void ResetClock();
};

}  // namespace tonepath
