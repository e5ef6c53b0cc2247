#include "menus/PoolAchievementsMenuManager.h"

namespace tonepath {

// Only the current instance clears it: destroying an older component leaves the newer one reachable.
void PoolAchievementsMenuManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

platform::GameObject* PoolAchievementsMenuManager::GetAchievementMenuLine() {
  return achievementMenuLine != nullptr ? TakeFromPool(*achievementMenuLine) : nullptr;
}

}  // namespace tonepath
