/*
 * Turns the program's arguments into a CommandLine value in one pass from left to right, then
 * checks the rules that span several options. An option with a value consumes the argument after
 * it, and the first problem ends the pass with a message in error. Fields set before that point
 * keep their values, so a caller has to look at error before using the rest; main looks at help
 * even earlier.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdint>
#include <limits>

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
    } else if (arg == "--frames" || arg == "--dev-seed") {
      if (!hasValue) {
        line.error = arg + " needs a number";
        break;
      }
      const std::string& value = args[++i];
      std::int64_t number = 0;
      // from_chars takes no leading space or plus sign and stops at the first character that does
      // not fit, so "12x" leaves end short of the text's end and is refused. An empty value, or
      // one too big for 64 bits, is reported through ec.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      // The seed's limit, 4294967295, keeps the narrowing cast below lossless.
      const std::int64_t most = arg == "--frames" ? std::numeric_limits<std::int64_t>::max()
                                                  : std::numeric_limits<std::uint32_t>::max();
      if (ec != std::errc() || end != value.data() + value.size() || number < 0 || number > most) {
        line.error = arg + " needs a whole number from 0 to " + std::to_string(most) + ", not \"" + value + "\"";
      } else if (arg == "--frames") {
        line.frames = number;
      } else {
        line.devSeed = static_cast<std::uint32_t>(number);
      }
    } else if (arg == "--data-dir" || arg == "--dev-session") {
      // hasValue is tested first, which keeps args[i + 1] in range.
      if (!hasValue || args[i + 1].empty()) {
        line.error = arg + " needs a folder";
        break;
      }
      (arg == "--data-dir" ? line.dataDir : line.devSession) = args[++i];
    } else if (arg == "--scene") {
      if (!hasValue || args[i + 1].empty()) {
        line.error = "--scene needs a scene name";
        break;
      }
      line.scene = args[++i];
    } else if (arg == "--dev-autoplay") {
      line.devAutoplay = true;
    } else if (arg == "--set") {
      // The first equals sign splits the text: "ads.init=never" splits at 8 into ads.init and
      // never, and "a=b=c" into a and b=c. An empty value is accepted, an empty key is not.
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
  // Checked after the loop because the two options may come in either order. Presence is what
  // counts, so --frames 0 passes. main dereferences frames in a headless run and relies on this.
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
         "  --dev-session DIR  play a scripted session that saves every frame, noting each save in DIR\n"
         "  --dev-seed N       the session's random seed (default 1)\n"
         "  --dev-autoplay  play every advanced level by hints and save a picture of each in the data\n"
         "                  folder (needs --data-dir DIR)\n";
}

}  // namespace tonepath
