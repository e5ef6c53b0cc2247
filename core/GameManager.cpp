/*
 * Applies the frame settings at start-up, then relays each frame and the game's state changes to
 * the GUI hub and the level clock. Either manager pointer may be null: its call is then skipped,
 * while the GlobalState flags still change.
 */
#include "core/GameManager.h"

#include "core/DriverGuiHub.h"
#include "core/GameConst.h"
#include "core/GlobalState.h"
#include "core/LevelManager.h"
#include "platform/engine/Application.h"

namespace tonepath {

void GameManager::Awake() {
  platform::Application::vSyncCount = 0;
  platform::Application::runInBackground = false;
  platform::Application::targetFrameRate = GameConst::targetFrameRate;
  GlobalState::frameTime = GameConst::defaultFrameTime;
}

void GameManager::Update() {
  // The hub goes before the clock, so a clock reset made during its update already counts in this
  // frame's step.
  if (guiManager != nullptr) guiManager->UpdateMe();
  if (levelManager != nullptr) levelManager->UpdateMe();
}

void GameManager::FinishedGame() { GlobalState::SetFinished(); }

void GameManager::PauseGame() {
  GlobalState::SetPaused();
  if (levelManager != nullptr) levelManager->PauseLevel();
}

// Clearing the flag is enough: AdvanceClock tests it again each frame.
void GameManager::ResumeGameFaderFinished() { GlobalState::ClearPaused(); }

// The engine has no managed heap to collect; preparing is the clock's hook alone.
void GameManager::PrepareGame(bool value) {
  if (levelManager != nullptr) levelManager->PrepareLevel(value);
}

void GameManager::PreparePlayers(bool value) {
  if (levelManager != nullptr) levelManager->PreparePlayers(value);
}

void GameManager::StartFunny() {
  if (levelManager != nullptr) levelManager->StartFunny();
}

void GameManager::QuitFunny() {
  if (levelManager != nullptr) levelManager->QuitFunny();
}

}  // namespace tonepath
