#pragma once
// The achievements holder. Its table starts empty and nothing fills it, so every getter answers its
// fallback; an index outside the table (negative ones too) gets the fallback as well.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "services/Achievement.h"

namespace tonepath {

class GUIManager;
class SteamScript;

class AchievementsManager : public platform::Behaviour {
 public:
  GUIManager* guiManager = nullptr;  // set in the scene; not used
  SteamScript* steamManager = nullptr;
  std::vector<Achievement> m_Achievements;

  std::int32_t GetAchievementsTotalCount() const;
  std::int32_t GetAchievementsUnlockedCount() const;
  bool GetAchievementUnlockedBool(std::int32_t index) const;
  std::string GetAchievementNameText(std::int32_t index) const;
  std::string GetAchievementDescText(std::int32_t index) const;
  std::int32_t GetAchievementTotalValueToUnlock(std::int32_t index) const;
  bool IsAchievementHidden(std::int32_t index) const;
  void FinishedGame();

 private:
  const Achievement* At(std::int32_t index) const;
};

}  // namespace tonepath
