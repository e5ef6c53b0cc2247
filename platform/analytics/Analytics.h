#pragma once
// A local stand-in for an analytics events service: each event sent is one JSON line appended to
// `analytics.jsonl` in the data folder (or to the file named by the setting `analytics.file`; a
// relative name is taken in the data folder), flushed at once:
//
//   {"time":"2026-03-01T12:00:00.250Z","name":"app_quit","params":{"app_language":"English","app_duration":75}}
//
// Parameters keep the order they were given in; their values are texts or whole numbers. A send that
// cannot write changes nothing else: the reason is said once on stderr and the game goes on. The file
// is appended to with one write per line, so a line is never split by another send; a write cut short
// is taken back, so the file holds whole lines only. Main thread.
//
//   platform::Analytics::CustomEvent("grid_wins", {{"grid5x5", 3}, {"gridCxC", 1}});
//   platform::AnalyticsStandardEvents::GameStart();

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
 public:
  // True when the line was written.
  static bool CustomEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  // The file events go to now.
  static std::filesystem::path File();
};

// The service's library of standard events; they go to the same file.
class AnalyticsStandardEvents {
 public:
  static bool Custom(const std::string& name, const AnalyticsParameters& parameters = {}) {
    return Analytics::CustomEvent(name, parameters);
  }
  // "game_start", with no parameters.
  static bool GameStart() { return Analytics::CustomEvent("game_start"); }
};

}  // namespace platform
