// The level the editor records from its drawing, the statuses it gives the texts it is offered (per
// source, with the status kept and the text's colour), and its checks of stored texts.
#include <functional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/LevelCheck.h"
#include "scenes/MenuLayout.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

using Status = LevelDataStatus;
using Source = LevelDataSource;

constexpr const char* kOkSevenOnEight = "Colours: 7 \nGrid: 8x8";

// Seven two-point paths on an 8 x 8 board.
std::string SevenOnEight() {
  std::string text = "{\"r\":8,\"c\":8,\"l\":[";
  for (int k = 0; k < 7; ++k) {
    text += std::string(k ? "," : "") + "{\"v\":[{\"x\":" + std::to_string(k) + ",\"y\":0},{\"x\":" + std::to_string(k) +
            ",\"y\":1}]}";
  }
  return text + "]}";
}

struct TextCase {
  const char* what;
  std::string text;
  Status status;
  const char* shown;
};

std::vector<TextCase> TextCases() {
  return {
      {"empty", "", Status::emptyData, "There is no level here."},
      {"not JSON", "hello", Status::WrongData, "This is not a level."},
      {"size 13", "{\"r\":13,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}]}", Status::WrongSize,
       "The grid must be from 5x5 to 12x12."},
      {"no paths", "{\"r\":6,\"l\":[]}", Status::WrongColors, "A level needs from 1 to 16 colours."},
      {"seven paths on 8 x 8", SevenOnEight(), Status::OK, kOkSevenOnEight},
      {"a one-point path", "{\"r\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0}]}]}", Status::WrongData, "This is not a level."},
      {"a point off the board", "{\"r\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":6,\"y\":0}]}]}", Status::WrongData,
       "This is not a level."},
      {"two points on one cell", "{\"r\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":0,\"y\":0}]}]}", Status::WrongData,
       "This is not a level."},
  };
}

class LevelEditorRecordingTest : public test::EditorSceneFixture {
 protected:
  struct Kept {
    Status loadFromPosition, loadFromClipboard, saveToPosition, saveToClipboard;
    bool operator==(const Kept&) const = default;
  };
  static Kept KeptStatuses() {
    return {GlobalState::loadFromPositionStatus, GlobalState::loadFromClipboardStatus,
            GlobalState::saveToPositionStatus, GlobalState::saveToClipboardStatus};
  }
  static void KeepAll(Status s) {
    GlobalState::loadFromPositionStatus = GlobalState::loadFromClipboardStatus = GlobalState::saveToPositionStatus =
        GlobalState::saveToClipboardStatus = s;
  }
};

// Every source gets the same answer for the same text; each keeps the status in its own field, and the
// text-field and file imports (source "empty") keep none.
TEST_F(LevelEditorRecordingTest, StatusTextsPerSource) {
  const Source sources[] = {Source::empty, Source::LoadFromPosition, Source::LoadFromClipboard, Source::SaveToPosition,
                            Source::SaveToClipboard};
  for (const TextCase& c : TextCases()) {
    for (const Source source : sources) {
      SCOPED_TRACE(std::string(c.what) + ", source " + std::to_string(ToInt(source)));
      KeepAll(Status::UnknownData);
      EXPECT_EQ(editor->GetStatusTextFromData(c.text, source), c.shown);
      Kept expected{Status::UnknownData, Status::UnknownData, Status::UnknownData, Status::UnknownData};
      if (source == Source::LoadFromPosition) expected.loadFromPosition = c.status;
      if (source == Source::LoadFromClipboard) expected.loadFromClipboard = c.status;
      if (source == Source::SaveToPosition) expected.saveToPosition = c.status;
      if (source == Source::SaveToClipboard) expected.saveToClipboard = c.status;
      EXPECT_TRUE(KeptStatuses() == expected);
    }
  }
}

// The three coloured status texts take the wrong-data look for a text the editor cannot use, the
// ordinary look for an empty or good one, each in the theme's own variant.
TEST_F(LevelEditorRecordingTest, StatusColoursFollowTheKeptStatusAndTheTheme) {
  LevelEditor* e = editor;
  struct Target {
    Source source;
    platform::Text* text;
    std::function<void()> colour;
  };
  const Target targets[] = {
      {Source::LoadFromPosition, e->txtLoadPositionStatus, [e] { e->ColorLoadPositionStatus(); }},
      {Source::LoadFromClipboard, e->txtLoadFromClipboardStatus, [e] { e->ColorClipboardStatus(); }},
      {Source::SaveToPosition, e->txtSavePositionStatus, [e] { e->ColorSavePositionStatus(); }},
  };
  for (const bool day : {true, false}) {
    GlobalState::dayMode = day;
    for (const TextCase& c : TextCases()) {
      for (const Target& t : targets) {
        editor->GetStatusTextFromData(c.text, t.source);
        t.colour();
        const bool wrong = c.status != Status::emptyData && c.status != Status::OK;
        const platform::FontMaterial* expected =
            wrong ? (day ? &MenuFonts::wrongDataDay : &MenuFonts::wrongDataNight) : (day ? &MenuFonts::day : &MenuFonts::night);
        EXPECT_EQ(t.text->fontSharedMaterial, expected) << c.what << ", day " << day;
      }
    }
  }
}

TEST_F(LevelEditorRecordingTest, RecordingWritesThePathsInColourOrderWithTheGridSize) {
  editor->RecordData(false);
  EXPECT_FALSE(editor->levelRecorded);
  EXPECT_TRUE(editor->tempLevel.IsNull()) << "nothing to test, save or copy";
  EXPECT_EQ(JsonText(), "Draw a path between two cells to make a pair.");
  EXPECT_FALSE(editor->IsCurrentlyEditedLevelDataCorrect());

  editor->GridSizeNext();  // 6 x 6
  Draw({{9, {{5, 5}, {5, 4}, {4, 4}}}, {1, {{0, 0}, {1, 0}}}});
  const std::string expected =
      "{\"r\":6,\"c\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]},{\"v\":[{\"x\":5,\"y\":5},{\"x\":5,\"y\":4},"
      "{\"x\":4,\"y\":4}]}],\"d\":[{\"b\":1},{\"b\":9}]}";
  EXPECT_EQ(JsonText(), expected);
  EXPECT_TRUE(editor->levelRecorded);
  EXPECT_EQ(editor->tempLevel.ToCompact(), expected);
  EXPECT_TRUE(editor->IsCurrentlyEditedLevelDataCorrect());
  EXPECT_EQ(editor->GetStatusTextFromData(JsonText(), Source::empty), "Colours: 2 \nGrid: 6x6");

  // A recorded level the grid could not hold is refused as a text would be.
  editor->tempLevel = *platform::JsonNode::Parse("{\"r\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0}]}]}");
  EXPECT_FALSE(editor->IsCurrentlyEditedLevelDataCorrect());
}

// The checks of stored texts: a custom slot's, and a pack position's or slot's text by what it holds.
TEST_F(LevelEditorRecordingTest, StoredTextsAreCheckedAsEveryOtherText) {
  struct Case {
    const char* what;
    std::string stored;
    bool slotCorrect;
    bool dataIsText;     // GetLevelData answers the text itself
    bool dataIsUnknown;  // ... or the unknown-data text; neither: none
  };
  const std::vector<Case> cases = {
      {"an empty slot", "", false, false, false},
      {"a good level", SevenOnEight(), true, true, false},
      {"not JSON", "{{{", false, false, true},
      {"no size", "{\"l\":[]}", false, false, true},
      {"size 13", "{\"r\":13,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}]}", false, false, false},
      {"a one-point path", "{\"r\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0}]}]}", false, false, false},
  };
  for (const Case& c : cases) {
    SaveStore::SaveCustomLevel(7, c.stored);
    EXPECT_EQ(editor->IsSaveDataStatusCorrect(7), c.slotCorrect) << c.what;
    const std::string data = editor->GetLevelData(7, GameConst::customDifficulty);
    EXPECT_EQ(data, c.dataIsText ? c.stored : c.dataIsUnknown ? "This level cannot be read." : "") << c.what;
    EXPECT_EQ(editor->GetSaveStatusText(7, GameConst::customDifficulty, Source::SaveToPosition),
              editor->GetStatusTextFromData(c.stored, Source::empty))
        << c.what;
    EXPECT_EQ(GlobalState::saveToPositionStatus, LevelCheck::OfText(c.stored).status) << c.what;
  }
  EXPECT_FALSE(editor->IsSaveDataStatusCorrect(-1));
  EXPECT_FALSE(editor->IsSaveDataStatusCorrect(GameConst::customLevelSlots));
  const std::string first = GameData::Instance().GetLevelString(0, 0);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(editor->GetLevelData(0, 0), first) << "a shipped level";
  EXPECT_EQ(editor->GetLevelData(60, 0), "") << "past the beginner pack's end";
}

}  // namespace
}  // namespace tonepath
