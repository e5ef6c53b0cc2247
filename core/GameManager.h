#pragma once
// The game driver: applies the start-up frame settings and, once per frame, advances the GUI hub and then
// the level clock. It is the only object whose per-frame call does game work.

#include "platform/engine/Behaviour.h"

namespace tonepath {

class AchievementsManager;
class DriverGuiHub;
class LevelManager;
class SteamScript;

class GameManager : public platform::Behaviour {
 public:
  DriverGuiHub* guiManager = nullptr;
  LevelManager* levelManager = nullptr;
  AchievementsManager* achievementsManager = nullptr;
  SteamScript* steamManager = nullptr;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool) override {}

  void FinishedGame();
  void QuitGame() {}
  void PauseGame();
  void ResumeGameFaderFinished();
  void PrepareGame(bool value);
  void PreparePlayers(bool value);
  void StartFunny();
  void QuitFunny();
};

}  // namespace tonepath
