/*
 * Pins down what CommandLine::Parse accepts and refuses. Parse reports a refusal through its error
 * text, so an empty error means the arguments are usable; the first test checks the parsed fields
 * and defaults, the second goes through a table of refused argument lists.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonepath {
namespace {

TEST(CommandLine, ReadsTheOptionsInAnyOrder) {
  // --headless stands last although it depends on --frames, and the path with a space remains one
  // argument.
  const CommandLine line =
      CommandLine::Parse({"--frames", "300", "--scene", "LevelEditor", "--data-dir", "/tmp/x y", "--headless"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.frames, 300);
  EXPECT_EQ(line.dataDir, "/tmp/x y");
  EXPECT_EQ(line.scene, "LevelEditor");

  const CommandLine window = CommandLine::Parse({});
  EXPECT_TRUE(window.error.empty());
  EXPECT_FALSE(window.headless);
  EXPECT_FALSE(window.frames.has_value()) << "a window runs until it is closed";
  EXPECT_TRUE(window.scene.empty()) << "the main scene";
  EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
  EXPECT_FALSE(window.devAutoplay);

  const CommandLine autoplay = CommandLine::Parse({"--dev-autoplay", "--data-dir", "shots"});
  EXPECT_TRUE(autoplay.error.empty()) << autoplay.error;
  EXPECT_TRUE(autoplay.devAutoplay);

  // 4294967295 is the largest unsigned 32-bit value, so it must be accepted and kept exactly; the
  // refusal table holds the next number up.
  const CommandLine session = CommandLine::Parse({"--dev-session", "/tmp/notes", "--dev-seed", "4294967295"});
  EXPECT_TRUE(session.error.empty()) << session.error;
  EXPECT_EQ(session.devSession, "/tmp/notes");
  EXPECT_EQ(session.devSeed, 4294967295u);
  EXPECT_EQ(window.devSession, "") << "no session unless asked";

  // A repeated --set adds to the list in the order given. In analytics.file=a=b.jsonl the key ends
  // at the first =, leaving a=b.jsonl as the value.
  const CommandLine set = CommandLine::Parse({"--set", "ads.init=never", "--set", "analytics.file=a=b.jsonl", "--set", "k="});
  EXPECT_TRUE(set.error.empty()) << set.error;
  EXPECT_EQ(set.settings, (std::vector<std::pair<std::string, std::string>>{
                              {"ads.init", "never"}, {"analytics.file", "a=b.jsonl"}, {"k", ""}}))
      << "the first = splits; a value may be empty";
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  // The rows cover missing and empty values, numbers with a sign, trailing text or too many
  // digits, an unknown option, a stray argument, and options lacking a companion: --headless alone
  // has no frame count.
  const std::vector<std::vector<std::string>> refused = {
      {"--headless"},
      {"--frames"},
      {"--frames", "-1"},
      {"--frames", "12x"},
      {"--frames", ""},
      {"--frames", "99999999999999999999999"},
      {"--data-dir"},
      {"--data-dir", ""},
      {"--dev-session"},
      {"--dev-session", ""},
      {"--dev-seed", "-1"},
      {"--dev-seed", "4294967296"},
      {"--scene"},
      {"--scene", ""},
      {"--fullscreen"},
      {"--set"},
      {"--set", "ads.init"},
      {"--set", "=never"},
      {"--headless", "--frames", "10", "extra"},
      {"--dev-autoplay"},
      {"--dev-autoplay", "--data-dir", ""},
      {"--dev-autoplay", "--headless", "--frames", "10"},
  };
  for (const auto& args : refused) {
    std::string shown;
    // Brackets keep an empty argument visible in a failure message: --frames with an empty value
    // prints as [--frames][].
    for (const auto& a : args) shown += "[" + a + "]";
    EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << shown;
  }
  EXPECT_TRUE(CommandLine::Parse({"--headless", "--frames", "0"}).error.empty()) << "zero frames is a valid start-up check";
  // The autoplay saves its wins: without a folder of its own it would write into the player's store.
  EXPECT_NE(CommandLine::Parse({"--dev-autoplay"}).error.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace tonepath
