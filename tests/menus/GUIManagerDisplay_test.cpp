// The hub's heads-up display writes and the finish screen's check of the next custom level, on a hub
// whose text fields are plain texts of a test scene.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveStore.h"
#include "core/TextTable.h"
#include "menus/GUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

// Gives the hub one text object for each field these tests read. The scene owns the texts and the
// hub only points at them, so each test starts with a fresh engine and fresh fields.
class GUIManagerDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint note takes its word from the text table, so a language has to be loaded before a
    // test asks for it.
    ASSERT_TRUE(TextTable::LoadLanguage("English"));
    // The list holds the addresses of the hub's pointers, so the loop can aim each one at a new
    // text.
    for (platform::Text** field : {&gui.text_gui_level_time_h_count, &gui.text_gui_level_time_m_count,
                                   &gui.text_gui_level_time_s_count, &gui.text_gui_level_help_count,
                                   &gui.text_gui_level_complete_count, &gui.text_gui_level_stars1_count}) {
      *field = &engine.activeScene().CreateObject("text").AddComponent<platform::Text>();
    }
  }
  std::string Clock() const {
    return gui.text_gui_level_time_h_count->text + ":" + gui.text_gui_level_time_m_count->text + ":" +
           gui.text_gui_level_time_s_count->text;
  }

  test::GameFolders folders_{"menus"};  // first: it outlives the engine
  platform::Engine engine;
  GUIManager gui;
};

TEST_F(GUIManagerDisplayTest, ClockShowsTwoDigitsAndWritesHoursOnlyWhenItMust) {
  gui.UpdateGameTimer(0, 0, 0);
  EXPECT_EQ(Clock(), "00:00:00");
  // A marker no clock write would produce: if it survives the next call, the hours text was left
  // alone.
  gui.text_gui_level_time_h_count->text = "kept";
  gui.UpdateGameTimer(0, 5, 7);
  EXPECT_EQ(Clock(), "kept:05:07") << "under an hour the hours text is not written";
  gui.UpdateGameTimer(1, 2, 3);
  EXPECT_EQ(Clock(), "01:02:03");
  // Two digits are a minimum, not a width: 123 hours come out whole, while 9 seconds are padded to
  // 09.
  gui.UpdateGameTimer(123, 0, 9);
  EXPECT_EQ(Clock(), "123:00:09");
}

TEST_F(GUIManagerDisplayTest, HintsNoteIsHiddenUntilTheFirstHint) {
  const std::string hint = TextTable::GetText("text_hint");
  ASSERT_FALSE(hint.empty());
  gui.InsertLevelHelpUsedCount(0);
  EXPECT_FALSE(gui.text_gui_level_help_count->gameObject().activeSelf());
  gui.InsertLevelHelpUsedCount(1);
  EXPECT_TRUE(gui.text_gui_level_help_count->gameObject().activeSelf());
  // One hint takes the word as the table gives it; from the count of 3 below, an S is appended to
  // the same word.
  EXPECT_EQ(gui.text_gui_level_help_count->text, "(+1 " + hint + ")");
  gui.InsertLevelHelpUsedCount(3);
  EXPECT_EQ(gui.text_gui_level_help_count->text, "(+3 " + hint + "S)");
  // A negative count hides the note just as zero does, even after it has been shown.
  gui.InsertLevelHelpUsedCount(-2);
  EXPECT_FALSE(gui.text_gui_level_help_count->gameObject().activeSelf());
}

TEST_F(GUIManagerDisplayTest, ProgressAndOneStarCountCarryTheirSigns) {
  gui.InsertLevelProgressCompleteCount(0);
  EXPECT_EQ(gui.text_gui_level_complete_count->text, "0%");
  gui.InsertLevelProgressCompleteCount(66);
  EXPECT_EQ(gui.text_gui_level_complete_count->text, "66%");
  gui.InsertStars1Count(24);
  EXPECT_EQ(gui.text_gui_level_stars1_count->text, "24+");
}

// A custom level is offered as the next level only inside the narrower bounds: size 5 to 10, 1 to 10 paths.
std::string Level(const std::string& size, int paths) {
  // The size is pasted in as raw text, so a caller can pass 8 as a number or, with its own quotes,
  // as a JSON string.
  std::string text = "{\"r\":" + size + ",\"c\":" + size + ",\"l\":[";
  // Every path is a single dot in column 0, at y 0, 1, 2 and so on, with a comma before each path
  // but the first. The cases that are offered therefore pass with one-dot paths: size and path
  // count decide here, not whether the level can be played.
  for (int k = 0; k < paths; ++k) text += std::string(k ? "," : "") + "{\"v\":[{\"x\":0,\"y\":" + std::to_string(k) + "}]}";
  return text + "]}";
}

TEST_F(GUIManagerDisplayTest, NextCustomLevelMustBeReadableAndInsideTheBounds) {
  struct Case {
    const char* name;
    std::string text;
    bool offered;
  };
  const Case cases[] = {
      {"empty slot", "", false},
      {"not JSON", "{\"r\":10,", false},
      {"not an object", "[1,2]", false},
      {"10 x 10 with 10 colours", Level("10", 10), true},
      {"5 x 5 with 1 colour", Level("5", 1), true},
      {"12 x 12", Level("12", 4), false},
      {"4 x 4", Level("4", 2), false},
      {"11 colours", Level("8", 11), false},
      {"no paths", Level("8", 0), false},
      {"size as a numeric string, as the level reader takes it", Level("\"8\"", 3), true},
      {"size as a word", Level("\"big\"", 3), false},
      {"no size", "{\"l\":[{\"v\":[]}]}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share slot 5, so each must replace what the one before left there. An empty text
    // means that nothing is saved, hence the delete.
    if (c.text.empty()) {
      SaveStore::DeleteCustomLevel(5);
    } else {
      SaveStore::SaveCustomLevel(5, c.text);
    }
    EXPECT_EQ(gui.IsSaveDataStatusCorrect(5), c.offered);
  }
}

}  // namespace
}  // namespace tonepath
