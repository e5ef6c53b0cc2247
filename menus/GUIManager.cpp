#include "menus/GUIManager.h"

namespace tonepath {

void GUIManager::UpdateMe() {}

void GUIManager::OnAppLoaded() {}

void GUIManager::UpdateGameTimer(std::int32_t, std::int32_t, std::int32_t) {}

void GUIManager::InsertLevelTriesCount(std::int32_t) {}

void GUIManager::InsertLevelProgressCompleteCount(std::int32_t) {}

void GUIManager::InsertLevelHelpUsedCount(std::int32_t) {}

void GUIManager::InsertUsedHelpCount(std::int32_t) {}

void GUIManager::ShowFinishGameMenu() {}

}  // namespace tonepath
