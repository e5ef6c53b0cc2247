/*
 * Answers questions about the achievements table by row index and passes the end of a game on to
 * the stats. The row getters go through At and turn its null into false, an empty string or -1.
 */
#include "services/AchievementsManager.h"

#include <algorithm>

#include "services/SteamScript.h"

namespace tonepath {

// The range check is done on the signed index, before the cast, since -1 as a size_t would be
// huge. The pointer is for immediate use: growing the table may invalidate it.
const Achievement* AchievementsManager::At(std::int32_t index) const {
  if (index < 0 || index >= GetAchievementsTotalCount()) return nullptr;
  return &m_Achievements[static_cast<std::size_t>(index)];
}

std::int32_t AchievementsManager::GetAchievementsTotalCount() const {
  return static_cast<std::int32_t>(m_Achievements.size());
}

std::int32_t AchievementsManager::GetAchievementsUnlockedCount() const {
  return static_cast<std::int32_t>(
      std::count_if(m_Achievements.begin(), m_Achievements.end(), [](const Achievement& a) { return a.isUnlocked; }));
}

bool AchievementsManager::GetAchievementUnlockedBool(std::int32_t index) const {
  const Achievement* a = At(index);
  return a != nullptr && a->isUnlocked;
}

std::string AchievementsManager::GetAchievementNameText(std::int32_t index) const {
  const Achievement* a = At(index);
  return a != nullptr ? a->achievementName : std::string();
}

std::string AchievementsManager::GetAchievementDescText(std::int32_t index) const {
  const Achievement* a = At(index);
  return a != nullptr ? a->achievementDesc : std::string();
}

std::int32_t AchievementsManager::GetAchievementTotalValueToUnlock(std::int32_t index) const {
  const Achievement* a = At(index);
  // -1 tells a missing row from a real one whose total is 0.
  return a != nullptr ? a->totalValueToUnlock : -1;
}

bool AchievementsManager::IsAchievementHidden(std::int32_t index) const {
  const Achievement* a = At(index);
  return a != nullptr && a->isHidden;
}

void AchievementsManager::FinishedGame() {
  // Does nothing while steamManager is unset.
  if (steamManager != nullptr) steamManager->FinishGameAddDataToStats();
}

}  // namespace tonepath
