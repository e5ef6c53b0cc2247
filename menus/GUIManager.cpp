#include "menus/GUIManager.h"

namespace tonepath {

void GUIManager::UpdateMe() {}

void GUIManager::OnAppLoaded() {}

void GUIManager::UpdateGameTimer(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace tonepath
