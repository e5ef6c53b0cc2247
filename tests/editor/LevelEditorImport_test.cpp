// The ways a level comes into the editor (a custom slot, the clipboard, the text field, a file), each
// offered the same texts: every text shows its status by its source (kept in the source's status field,
// coloured where the source is), and only a text that passes the check changes the editor; then the
// grid shows exactly that level. Also a clipboard that fails or answers a flood or broken bytes, the copy
// out, and the load selectors.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/LevelCheck.h"
#include "platform/clipboard/ClipboardDouble.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/editor/EditorSnapshot.h"

namespace tonepath {
namespace {

using Status = LevelDataStatus;
using Path = std::vector<std::pair<int, int>>;

// A level text of size `r` ("r" written as `size`, a number unless told otherwise) with these paths and,
// when given, this "d" member.
std::string LevelText(const std::string& size, const std::vector<Path>& paths, const std::string& colours = "") {
  std::string text = "{\"r\":" + size + ",\"c\":" + size + ",\"l\":[";
  for (std::size_t k = 0; k < paths.size(); ++k) {
    text += std::string(k ? "," : "") + "{\"v\":[";
    for (std::size_t p = 0; p < paths[k].size(); ++p) {
      text += std::string(p ? "," : "") + "{\"x\":" + std::to_string(paths[k][p].first) +
              ",\"y\":" + std::to_string(paths[k][p].second) + "}";
    }
    text += "]}";
  }
  text += "]";
  if (!colours.empty()) text += ",\"d\":" + colours;
  return text + "}";
}

// Rows 0..rows-1 of an r x r board, each one path along its row.
std::vector<Path> RowPaths(int r, int rows) {
  std::vector<Path> paths = {};
  for (int y = 0; y < rows; ++y) {
    Path row;
    for (int x = 0; x < r; ++x) row.emplace_back(x, y);
    paths.push_back(row);
  }
  return paths;
}

const std::vector<Path> kThreeOnSix = {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {0, 2}}, {{5, 5}, {4, 5}, {4, 4}}};

struct ImportCase {
  const char* name;
  std::string text;
  Status status;
  std::string shown;
  // For a level that loads: its size and the colour each of its paths is drawn in.
  int size = 0;
  std::vector<Path> paths = {};
  std::vector<int> colours = {};
};

std::vector<ImportCase> ImportCases() {
  std::vector<Path> seventeen;
  for (int k = 0; k < 17; ++k) seventeen.push_back({{k % 12, k / 12 * 2}, {k % 12, k / 12 * 2 + 1}});
  const std::string wrong = "This is not a level.";
  return {
      {"empty", "", Status::emptyData, "There is no level here."},
      {"words", "a level, I promise", Status::WrongData, wrong},
      {"r 4", LevelText("4", {{{0, 0}, {1, 0}}}), Status::WrongSize, "The grid must be from 5x5 to 12x12."},
      {"r as the text \"6\"", LevelText("\"6\"", kThreeOnSix), Status::OK, "Colours: 3 \nGrid: 6x6", 6, kThreeOnSix,
       {1, 2, 3}},
      {"r 6.5", LevelText("6.5", kThreeOnSix), Status::WrongData, wrong},
      {"17 paths", LevelText("12", seventeen), Status::WrongColors, "A level needs from 1 to 16 colours."},
      {"x = r", LevelText("6", {{{5, 0}, {6, 0}}}), Status::WrongData, wrong},
      {"a one-point path", LevelText("6", {{{0, 0}, {1, 0}}, {{3, 3}}}), Status::WrongData, wrong},
      {"two points on one cell", LevelText("6", {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}}), Status::WrongData, wrong},
      {"1 MB", LevelText("6", kThreeOnSix) + std::string(1 << 20, ' '), Status::WrongData, wrong},
      {"\"d\" shorter than \"l\"", LevelText("6", kThreeOnSix, "[{\"b\":5}]"), Status::OK, "Colours: 3 \nGrid: 6x6", 6,
       kThreeOnSix, {5, 2, 3}},
      {"\"d\" naming a later path's place", LevelText("6", kThreeOnSix, "[{\"b\":2}]"), Status::OK,
       "Colours: 3 \nGrid: 6x6", 6, kThreeOnSix, {1, 2, 3}},
      {"\"b\" as strings", LevelText("6", kThreeOnSix, "[{\"b\":\"5\"},{\"b\":\"6\"},{\"b\":\"7\"}]"), Status::OK,
       "Colours: 3 \nGrid: 6x6", 6, kThreeOnSix, {1, 2, 3}},
      {"12 x 12", LevelText("12", RowPaths(12, 12)), Status::OK, "Colours: 12 \nGrid: 12x12", 12, RowPaths(12, 12),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
}

class LevelEditorImportTest : public test::EditorSceneFixture {
 protected:
  // Where a channel shows its status and whether it keeps and colours it.
  struct Channel {
    const char* name;
    std::function<void(LevelEditorImportTest&, const std::string&)> offer;
    std::function<platform::Text*(LevelEditor&)> statusText;
    LevelDataStatus* kept;  // none for the channels that keep no status
  };

  static std::vector<Channel> Channels() {
    return {
        {"custom slot",
         [](LevelEditorImportTest& t, const std::string& text) {
           SaveStore::SaveCustomLevel(0, text);
           while (t.editor->loadDifficulty != GameConst::customDifficulty) t.editor->PlusLevelDifficulty();
           t.editor->LoadLevelFromGame();
         },
         [](LevelEditor& e) { return e.txtLoadPositionStatus; }, &GlobalState::loadFromPositionStatus},
        {"clipboard",
         [](LevelEditorImportTest& t, const std::string& text) {
           t.clipboard->text = text;
           t.editor->LoadLevelFromClipboard();
         },
         [](LevelEditor& e) { return e.txtLoadFromClipboardStatus; }, &GlobalState::loadFromClipboardStatus},
        {"text field",
         [](LevelEditorImportTest& t, const std::string& text) {
           t.editor->tmp_InputField->SetText(text);
           t.editor->LoadDataFromInputField();
         },
         [](LevelEditor& e) { return e.txtLoadFromInputFieldStatus; }, nullptr},
        {"file", [](LevelEditorImportTest& t, const std::string& text) { t.editor->LoadedDataFromFile(text); },
         [](LevelEditor& e) { return e.txtLoadFileStatus; }, nullptr},
    };
  }

  void BeforeLoad() override { platform::Clipboard::Use(clipboard); }
  void TearDown() override {
    platform::Clipboard::Use(nullptr);
    EditorSceneFixture::TearDown();
  }

  // The editor holding a drawn level, in colour 4 (not the colour a load selects).
  void HoldADrawnLevel() {
    editor->GridCleanConfirm();
    Draw({{6, {{0, 4}, {1, 4}, {2, 4}}}, {9, {{4, 0}, {4, 1}}}});
    editor->ClickDotColor(4);
  }

  std::shared_ptr<platform::ClipboardDouble> clipboard = std::make_shared<platform::ClipboardDouble>();
};

TEST_F(LevelEditorImportTest, EveryChannelLoadsOnlyWhatPassesTheCheck) {
  for (const Channel& channel : Channels()) {
    for (const ImportCase& c : ImportCases()) {
      SCOPED_TRACE(std::string(channel.name) + ": " + c.name);
      HoldADrawnLevel();
      const test::EditorSnapshot before = test::EditorSnapshot::Of(*editor);
      // Some other source's status field, which must keep its value.
      Status* const other = channel.kept == &GlobalState::loadFromPositionStatus ? &GlobalState::saveToPositionStatus
                                                                                 : &GlobalState::loadFromPositionStatus;
      const Status otherKept = *other;
      if (channel.kept != nullptr) *channel.kept = Status::UnknownData;

      channel.offer(*this, c.text);

      platform::Text* status = channel.statusText(*editor);
      EXPECT_EQ(status->text, c.shown);
      const bool wrong = c.status != Status::OK && c.status != Status::emptyData;
      if (channel.kept != nullptr) {
        EXPECT_EQ(*channel.kept, c.status);
        EXPECT_EQ(status->fontSharedMaterial, wrong ? editor->fontColorWrongDataNightModeMaterial
                                                    : editor->fontColorNightModeMaterial);
      } else {
        EXPECT_EQ(status->fontSharedMaterial, editor->fontColorNightModeMaterial) << "not coloured by status";
      }
      EXPECT_EQ(*other, otherKept) << "no other source's status changes";

      if (c.status != Status::OK) {
        EXPECT_EQ(test::EditorSnapshot::Of(*editor), before) << "a refused text changes nothing but its status";
        continue;
      }
      ASSERT_EQ(editor->gridSizeX, c.size);
      EXPECT_EQ(editor->cColor, 1);
      EXPECT_TRUE(TestButtonOn());
      std::vector<std::int32_t> cells(static_cast<std::size_t>(c.size * c.size), 0);
      for (std::size_t k = 0; k < c.paths.size(); ++k) {
        const int colour = c.colours[k];
        std::vector<BoardCell> points;
        for (const auto& [x, y] : c.paths[k]) {
          points.push_back({x, y});
          cells[static_cast<std::size_t>(x + y * c.size)] = colour;
          EXPECT_EQ(CellColour(x, y), GameData::Instance().colors[static_cast<std::size_t>(colour)]);
          const bool end = points.size() == 1 || points.size() == c.paths[k].size();
          EXPECT_EQ(DotShown(x, y), end) << x << "," << y;
        }
        EXPECT_EQ(editor->paths[static_cast<std::size_t>(colour)], points) << "path " << k;
      }
      EXPECT_EQ(editor->colorData, cells);
      EXPECT_EQ(GameData::Instance().ColorData, cells) << "the model agrees with the grid";
      EXPECT_EQ(JsonText(), editor->tempLevel.ToCompact());
      EXPECT_TRUE(LevelCheck::OfText(JsonText()).ok());
    }
  }
}

TEST_F(LevelEditorImportTest, AClipboardThatFailsFloodsOrBreaksItsBytesChangesNothingButTheStatus) {
  using Answer = platform::ClipboardDouble::Answer;
  const std::string level = LevelText("6", kThreeOnSix);
  const struct {
    Answer answer;
    Status status;
  } cases[] = {{Answer::failure, Status::emptyData}, {Answer::huge, Status::WrongData},
               {Answer::invalidUtf8, Status::WrongData}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    HoldADrawnLevel();
    const test::EditorSnapshot before = test::EditorSnapshot::Of(*editor);
    clipboard->text = level;
    clipboard->answer = c.answer;
    editor->LoadLevelFromClipboard();
    EXPECT_EQ(GlobalState::loadFromClipboardStatus, c.status);
    EXPECT_EQ(test::EditorSnapshot::Of(*editor), before);
  }
  clipboard->answer = Answer::text;
  editor->LoadLevelFromClipboard();
  EXPECT_EQ(editor->gridSizeX, 6) << "the same level, read whole, loads";
}

TEST_F(LevelEditorImportTest, CopyingOutGivesTheRecordedLevelAndNothingWithoutOne) {
  editor->SaveLevelToClipboard();
  EXPECT_EQ(clipboard->sets, 0) << "nothing drawn, nothing copied";
  HoldADrawnLevel();
  editor->SaveLevelToClipboard();
  EXPECT_EQ(clipboard->text, JsonText());
  clipboard->refusesText = true;
  Draw({{2, {{4, 4}, {4, 3}}}});
  editor->SaveLevelToClipboard();
  EXPECT_NE(clipboard->text, JsonText()) << "a clipboard that refuses keeps its text";
  EXPECT_FALSE(JsonText().empty());
}

// The load selectors: a position stepping round its pack, packs in their order, and a position that
// leaves a larger pack for a smaller one landing on the smaller one's last level.
TEST_F(LevelEditorImportTest, LoadSelectorsWrapAndKeepThePositionInsideThePack) {
  const Status ok = Status::OK;
  editor->MinusLoadPosition();
  EXPECT_EQ(editor->txtLoadPosition->text, "60") << "from 1 down to the beginner pack's last level";
  EXPECT_EQ(GlobalState::loadFromPositionStatus, ok);
  editor->PlusLoadPosition();
  EXPECT_EQ(editor->txtLoadPosition->text, "1");

  const std::vector<std::string> packs = {"EASY", "NORMAL", "ADVANCED", "EXPERT", "MASTER", "CUSTOM", "BEGINNER"};
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    editor->PlusLevelDifficulty();
    shown.push_back(editor->txtLoadDifficulty->text);
  }
  EXPECT_EQ(shown, packs);
  editor->MinusLevelDifficulty();
  EXPECT_EQ(editor->loadDifficulty, GameConst::customDifficulty);
  EXPECT_EQ(editor->txtLoadPositionStatus->text, "There is no level here.") << "an empty custom slot";

  while (editor->loadDifficulty != 4) editor->MinusLevelDifficulty();
  editor->MinusLoadPosition();
  EXPECT_EQ(editor->txtLoadPosition->text, "100");
  editor->PlusLevelDifficulty();
  EXPECT_EQ(editor->txtLoadPosition->text, "100") << "expert 100 to master keeps 100";
  while (editor->loadDifficulty != 0) editor->PlusLevelDifficulty();
  EXPECT_EQ(editor->txtLoadPosition->text, "60") << "into the beginner pack: its last level";
  EXPECT_EQ(editor->loadPosition, 59);
}

}  // namespace
}  // namespace tonepath
