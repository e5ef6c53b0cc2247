#pragma once
// The command line of the game: `tonepath [--headless] [--frames N] [--data-dir DIR] [--scene NAME]
// [--set KEY=VALUE]... [--help]`, and the development options `--dev-session DIR`, `--dev-seed N` and
// `--dev-autoplay` (with its own --data-dir).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tonepath {

struct CommandLine {
  bool headless = false;
  bool help = false;
  // Frames to run before quitting; none means until the window closes. Headless runs need it.
  std::optional<std::int64_t> frames;
  std::string dataDir;
  // A development option: the folder of the scripted session's notes (DevSession.h), empty for none.
  std::string devSession;
  std::uint32_t devSeed = 1;
  // The scene to start in; empty for the main scene. Whether such a scene exists is the caller's check.
  std::string scene;
  // Settings that win over the settings files, in the order given (a later one for the same key wins).
  std::vector<std::pair<std::string, std::string>> settings;
  // Development: the main scene plays the advanced pack by hints and photographs every level.
  bool devAutoplay = false;
  // Set when the arguments cannot be used; the message says why.
  std::string error;

  static CommandLine Parse(const std::vector<std::string>& args);
  static const char* Usage();
};

}  // namespace tonepath
