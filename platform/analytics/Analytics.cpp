#include "platform/analytics/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"

namespace platform {
namespace {

// UTC, to the millisecond.
std::string Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

std::string Line(const std::string& name, const AnalyticsParameters& parameters) {
  JsonNode params = JsonNode::MakeObject();
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      params.Set(key, JsonNode::MakeString(*text));
    } else {
      params.Set(key, JsonNode::MakeNumber(static_cast<double>(std::get<std::int64_t>(value))));
    }
  }
  JsonNode line = JsonNode::MakeObject();
  line.Set("time", JsonNode::MakeString(Now()));
  line.Set("name", JsonNode::MakeString(name));
  line.Set("params", std::move(params));
  return line.ToCompact() + "\n";
}

// Appends `text` in one write; a write cut short is taken back. Empty on success, else the reason.
std::string Append(const std::filesystem::path& file, const std::string& text) {
  // A link in the file's place is refused: the data folder's files are the game's own.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return std::strerror(errno);
  struct stat before {};
  const bool sized = ::fstat(fd, &before) == 0;
  ssize_t written = 0;
  do {
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  std::string reason;
  if (written < 0) {
    reason = std::strerror(errno);
  } else if (static_cast<std::size_t>(written) != text.size()) {
    reason = "the disk took only part of the line";
    if (sized) static_cast<void>(::ftruncate(fd, before.st_size));
  }
  if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
  return reason;
}

}  // namespace

std::filesystem::path Analytics::File() {
  std::filesystem::path file = Settings::Get("analytics.file").value_or("analytics.jsonl");
  if (file.empty()) file = "analytics.jsonl";
  if (file.is_absolute()) return file;
  // With no data folder there is no place for it: never the folder the game happened to start in.
  const std::filesystem::path folder = DataFolder::Path();
  return folder.empty() ? std::filesystem::path() : folder / file;
}

bool Analytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  const std::filesystem::path file = File();
  const std::string reason = file.empty() ? "there is no data folder" : Append(file, Line(name, parameters));
  if (reason.empty()) return true;
  // Once per file, not once per event: a full disk would otherwise fill the terminal.
  static std::set<std::filesystem::path> said;
  if (said.insert(file).second) {
    std::fprintf(stderr, "tonepath: cannot write analytics to %s: %s; events are dropped\n", file.c_str(),
                 reason.c_str());
  }
  return false;
}

}  // namespace platform
