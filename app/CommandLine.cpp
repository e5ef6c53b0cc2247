#include "CommandLine.h"

#include <charconv>

namespace tonepath {

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--frames") {
      if (!hasValue) {
        line.error = "--frames needs a number";
        break;
      }
      const std::string& value = args[++i];
      std::int64_t frames = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
        line.error = "--frames needs a whole number of at least 0, not \"" + value + "\"";
      } else {
        line.frames = frames;
      }
    } else if (arg == "--data-dir") {
      if (!hasValue || args[i + 1].empty()) {
        line.error = "--data-dir needs a folder";
        break;
      }
      line.dataDir = args[++i];
    } else if (arg == "--scene") {
      if (!hasValue || args[i + 1].empty()) {
        line.error = "--scene needs a scene name";
        break;
      }
      line.scene = args[++i];
    } else if (arg == "--dev-autoplay") {
      line.devAutoplay = true;
    } else if (arg == "--set") {
      const std::size_t equals = hasValue ? args[i + 1].find('=') : std::string::npos;
      if (equals == std::string::npos || equals == 0) {
        line.error = "--set needs KEY=VALUE";
        break;
      }
      const std::string& setting = args[++i];
      line.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else {
      line.error = "unknown argument \"" + arg + "\"";
    }
  }
  if (line.error.empty() && line.headless && !line.frames) line.error = "--headless needs --frames N";
  // The autoplay wins a hundred levels and writes as many pictures: never into the player's own store.
  if (line.error.empty() && line.devAutoplay && line.dataDir.empty()) {
    line.error = "--dev-autoplay saves progress and pictures, so it needs a folder of its own: --data-dir DIR";
  }
  return line;
}

const char* CommandLine::Usage() {
  return "usage: tonepath [--headless --frames N] [--frames N] [--data-dir DIR] [--scene NAME]\n"
         "                [--set KEY=VALUE]... [--dev-autoplay]\n"
         "  --headless      run with no window and no sound device\n"
         "  --frames N      quit in order after N frames\n"
         "  --data-dir DIR  keep settings and progress in DIR instead of the default data folder\n"
         "  --scene NAME    start in the scene NAME: MainScene (the default) or LevelEditor\n"
         "  --set KEY=VALUE use VALUE for the setting KEY, over the settings files (e.g. ads.init=never)\n"
         "for development:\n"
         "  --dev-autoplay  play every advanced level by hints and save a picture of each in the data\n"
         "                  folder (needs --data-dir DIR)\n";
}

}  // namespace tonepath
