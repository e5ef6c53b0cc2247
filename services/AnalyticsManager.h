#pragma once
// The quit-time analytics of the main scene: at the exit confirmation "app_quit" (language, theme,
// seconds played) and then "grid_wins" (this run's wins per pack) go to the analytics service. The
// level reports made during play send nothing; the start report only notes the time. Callers reach it
// through `Instance()`, which is null while no such object lives, and then skip.
#include "platform/analytics/Analytics.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class AnalyticsManager : public platform::Behaviour {
 public:
  static AnalyticsManager* Instance() { return instance; }

  void Awake() override;
  void OnDestroy() override;

  void ReportEventOnAppQuit();
  void TotalPlayedEvents();
  void ReportSinglePlayerLevelStartEvent();
  void ReportSinglePlayerLevelCompleteEvent();
  void ReportSinglePlayerLevelQuitEvent();
  void ReportGameStartEvent();

  platform::AnalyticsParameters appQuitParameters;
  platform::AnalyticsParameters gridWinsParameters;

 private:
  static inline AnalyticsManager* instance = nullptr;
};

}  // namespace tonepath
