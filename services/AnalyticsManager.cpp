/*
 * Gathers values from GlobalState and the game clock into parameter lists and hands them to the
 * analytics service. The quit report updates a list that lives as long as the object, sends it,
 * and then sends the win counts from a list built afresh. The level reports share
 * GlobalState::levelStartStamp: the start writes it, and completing or quitting measures from it.
 */
#include "services/AnalyticsManager.h"

#include <cstdint>
#include <string>

#include "core/GlobalState.h"
#include "platform/engine/Time.h"

namespace tonepath {

namespace {

// The game clock in whole seconds, the fraction dropped.
std::int32_t Now() { return static_cast<std::int32_t>(platform::Time::time()); }

// Replaces the value of a key already present, else appends it. Keys stay unique, so a second quit
// report overwrites the first one's values instead of adding duplicates.
void Put(platform::AnalyticsParameters& parameters, const std::string& key, platform::AnalyticsValue value) {
  for (auto& entry : parameters) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  parameters.emplace_back(key, std::move(value));
}

}  // namespace

void AnalyticsManager::Awake() {
  instance = this;
  appQuitParameters = {{"app_language", std::string()}, {"app_duration", std::int64_t{0}}};
}

// Clears the pointer only while it is still this object's, so a successor whose Awake has already
// run stays reachable.
void AnalyticsManager::OnDestroy() {
  // The object may go with its scene while the run goes on; nobody may reach it afterwards.
  if (instance == this) instance = nullptr;
}

void AnalyticsManager::ReportEventOnAppQuit() {
  Put(appQuitParameters, "app_language", GlobalState::GetLanguageName());
  // Awake does not seed this key, so the first report appends it after app_duration and later ones
  // replace it in place.
  Put(appQuitParameters, "app_theme", std::string(GlobalState::dayMode ? "DayTheme" : "NightTheme"));
  Put(appQuitParameters, "app_duration", std::int64_t{Now()});
  platform::Analytics::CustomEvent("app_quit", appQuitParameters);
  TotalPlayedEvents();
}

void AnalyticsManager::TotalPlayedEvents() {
  // The whole list is assigned anew, so repeated calls do not pile up entries. Up to winStat8 the
  // grid side is the counter's number plus 4; winStat9 goes under gridCxC.
  gridWinsParameters = {
      {"grid5x5", std::int64_t{GlobalState::winStat1}},   {"grid6x6", std::int64_t{GlobalState::winStat2}},
      {"grid7x7", std::int64_t{GlobalState::winStat3}},   {"grid8x8", std::int64_t{GlobalState::winStat4}},
      {"grid9x9", std::int64_t{GlobalState::winStat5}},   {"grid10x10", std::int64_t{GlobalState::winStat6}},
      {"grid11x11", std::int64_t{GlobalState::winStat7}}, {"grid12x12", std::int64_t{GlobalState::winStat8}},
      {"gridCxC", std::int64_t{GlobalState::winStat9}},
  };
  platform::AnalyticsStandardEvents::Custom("grid_wins", gridWinsParameters);
}

void AnalyticsManager::ReportSinglePlayerLevelStartEvent() { GlobalState::levelStartStamp = Now(); }

void AnalyticsManager::ReportSinglePlayerLevelCompleteEvent() {
  // Made and dropped: the service is told nothing about single levels.
  const platform::AnalyticsParameters parameters{{"seconds_played", std::int64_t{Now() - GlobalState::levelStartStamp}}};
  static_cast<void>(parameters);
}

void AnalyticsManager::ReportSinglePlayerLevelQuitEvent() { ReportSinglePlayerLevelCompleteEvent(); }

void AnalyticsManager::ReportGameStartEvent() { platform::AnalyticsStandardEvents::GameStart(); }

}  // namespace tonepath
