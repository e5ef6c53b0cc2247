#pragma once
// The desktop store's hooks. This build has no store client: each hook answers empty, false or 0.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tonepath {

class SteamScript : public platform::Behaviour {
 public:
  void FinishGameAddDataToStats() {}
  std::string GetSteamUserName() const { return {}; }
  bool StatsValid() const { return statsValid; }
  std::int32_t GetSteamGameLanguage() const { return 0; }
  bool GetIsSteamLogged() const { return false; }

 private:
  bool statsValid = false;
};

}  // namespace tonepath
