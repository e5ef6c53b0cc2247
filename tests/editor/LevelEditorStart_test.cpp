// The editor's start: every visit begins on an empty 5 x 5 grid with colour 1, the load and save
// selectors at their first positions and the saved theme, whatever the previous visit left; the grid's
// frame is the largest square of the board area; the texts come from the text table.
#include <filesystem>
#include <fstream>
#include <string>

#include "board/LinkDot.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/LevelCheck.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "scenes/MenuLayout.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

using platform::Color32;

// Each test prepares the surroundings of the editor scene, loads it, and checks what the start
// makes of them. One leaves a used editor and contrary settings behind before loading again, one
// builds the scene with a board area of another shape, and one supplies a text table of its own.
// The preparation has to come before the load, because the start reads the saved settings, the
// slot's text, the area's size and the texts.
class LevelEditorStartTest : public test::EditorSceneFixture {};

TEST_F(LevelEditorStartTest, EveryVisitStartsFreshInTheSavedTheme) {
  const std::string firstLevel = GameData::Instance().GetLevelString(0, 0);
  const LevelCheck first = LevelCheck::OfText(firstLevel);
  ASSERT_TRUE(first.ok());
  // Built from the level's own path count and size, so the expected text follows the shipped level
  // if that changes.
  const std::string firstStatus = "Colours: " + std::to_string(first.pathCount) + " \nGrid: " +
                                  std::to_string(first.size) + "x" + std::to_string(first.size);
  struct Case {
    bool day;
    std::string slot0;
    const char* saveStatus;
    const platform::FontMaterial* saveStatusFont;
  };
  // An empty slot keeps the theme's ordinary look, while the one-point path counts as wrong data
  // and takes the warning look. The second case's status points into firstStatus, which must
  // outlive the table.
  const Case cases[] = {
      {true, "", "There is no level here.", &MenuFonts::day},
      {false, firstLevel, firstStatus.c_str(), &MenuFonts::night},
      {true, "{\"r\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0}]}]}", "This is not a level.", &MenuFonts::wrongDataDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + ", slot 1 holding " + c.slot0);
    // What a previous visit may leave behind.
    editor->GridSizeNext();
    editor->GridSizeNext();
    Draw({{7, {{0, 0}, {1, 0}, {1, 1}}}});
    // The size is 7 and a pair is drawn, so this press only opens the question. The next load has
    // to clear a larger grid, a pair and an open question.
    editor->GridSizeNext();
    // The main scene saves the settings on its way here; the editor reads them back.
    SaveStore::savedDayMode = c.day;
    ASSERT_TRUE(SaveStore::SaveSettings(false));
    ASSERT_TRUE(SaveStore::SaveSettingsVersion(false));
    // The value in memory and the live theme are both set to the opposite of what was saved, so
    // only reading the settings back can give c.day.
    SaveStore::savedDayMode = !c.day;
    SaveStore::SaveCustomLevel(0, c.slot0);
    GlobalState::dayMode = !c.day;
    LoadEditor();
    Sounds();  // nothing is asserted of the start's own sounds but the theme switch below

    EXPECT_EQ(editor->gridSizeSelected, 5);
    EXPECT_EQ(editor->gridSizeX, 5);
    EXPECT_EQ(editor->colorData, std::vector<std::int32_t>(25, 0));
    int cells = 0;
    for (const auto& child : editor->container->children()) cells += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(cells, 25);
    EXPECT_EQ(editor->gridInfoText->text, "5x5");
    EXPECT_EQ(editor->cColor, 1);
    // Colour k has its button at index k - 1; only colour 1 is large and cannot be pressed, being
    // the one already selected.
    for (int k = 1; k <= 16; ++k) {
      const platform::GameObject* button = editor->colorTypesGOs[static_cast<std::size_t>(k - 1)];
      EXPECT_FLOAT_EQ(button->transform().localScale.x, k == 1 ? 3.5f : 2.5f) << "colour " << k;
      EXPECT_EQ(button->GetComponent<platform::Button>()->interactable, k != 1) << "colour " << k;
    }
    EXPECT_EQ(editor->txtSavePosition->text, "1");
    EXPECT_EQ(editor->txtLoadPosition->text, "1");
    EXPECT_EQ(editor->txtLoadDifficulty->text, "BEGINNER");
    // The load selector starts on the first shipped level, so this status is the same in every
    // case, while the save status below follows the text in the first custom slot.
    EXPECT_EQ(editor->txtLoadPositionStatus->text, firstStatus);
    EXPECT_EQ(GlobalState::loadFromPositionStatus, LevelDataStatus::OK);
    EXPECT_EQ(editor->txtSavePositionStatus->text, c.saveStatus);
    EXPECT_EQ(editor->txtSavePositionStatus->fontSharedMaterial, c.saveStatusFont);
    EXPECT_EQ(JsonText(), "Draw a path between two cells to make a pair.");
    EXPECT_TRUE(editor->tempLevel.IsNull());
    EXPECT_FALSE(TestButtonOn());
    EXPECT_FALSE(editor->editorMainEditButton->interactable);
    EXPECT_FALSE(Shown("editorMainHelpBGButtonImage"));
    EXPECT_TRUE(Shown("editorMainGridBGButtonImage"));
    EXPECT_TRUE(Shown("loadLevelGO"));
    for (const char* hidden : {"saveLevelGO", "gridCleanGO", "gridSizeChangeGO", "exitEditorGO", "levelTextInfo",
                               "jsonFieldColorsInfoText", "loadingPanel", "testScene"}) {
      EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_EQ(GlobalState::editorDialog, EditorDialog::LoadInEditor);
    EXPECT_EQ(GlobalState::menuState, MenuState::editorMainMenu);

    EXPECT_EQ(GlobalState::dayMode, c.day);
    EXPECT_EQ(editor->deepGUIBG->sprite, c.day ? editor->deepGUIBGWhite : editor->deepGUIBGBlack);
    EXPECT_EQ(editor->editorMainDayNightButtonImage->sprite, c.day ? editor->dayModeSprite : editor->nightModeSprite);
    EXPECT_EQ(CellColour(2, 2), c.day ? GameConst::editorLight : GameConst::editorDark);
    EXPECT_EQ(editor->editorMainGridButtonImage->color.ToColor32(), c.day ? GameConst::iconDay : GameConst::iconNight);
  }
}

// The frame is the largest square inside the board area less the margin on each side, and the cells
// tile it from its lower-left corner.
TEST_F(LevelEditorStartTest, TheFrameIsTheLargestSquareOfTheBoardArea) {
  struct Case {
    float width, height, frame;
  };
  // The frame is the shorter side less 60, a margin of 30 on each side: 1000 x 600 gives 540 and
  // 800 x 800 gives 740.
  const Case cases[] = {{1000, 600, 540}, {600, 1000, 540}, {800, 800, 740}};
  for (const Case& c : cases) {
    // The case is captured by value because the scene keeps the builder and runs it at loading.
    platform::SceneManager::RegisterScene("EditorArea", [c](platform::Scene& scene) {
      BuildEditorScene(scene);
      platform::Transform& area = platform::FindObjectByName("chessBoard")->transform();
      // The area is resized inside the builder, so that the editor already finds the new size when
      // it starts.
      area.SetSizeDelta({c.width, c.height});
    });
    platform::SceneManager::LoadScene("EditorArea");
    Step();
    // Looked up again because the fixture's pointer still belongs to the scene loaded before.
    editor = platform::FindObjectByName("LevelEditor")->GetComponent<LevelEditor>();
    const float expected = c.frame;
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_FLOAT_EQ(editor->frameWidth, expected);
    EXPECT_FLOAT_EQ(editor->frameHeight, expected);
    EXPECT_FLOAT_EQ(editor->cellWidth, expected / 5);
    // Cells are numbered row by row, so on the 5 x 5 grid 0 is the lower-left corner and 24 the
    // upper-right one.
    const platform::GameObject* corner = FindGridCell(editor->container, 0);
    const platform::GameObject* far = FindGridCell(editor->container, 24);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(far, nullptr);
    // Positions are cell centres measured from the middle of the frame: half the frame less half a
    // cell. For 540 that is 270 - 54, so the corners lie at -216 and 216.
    const float half = expected / 2 - expected / 10;
    EXPECT_FLOAT_EQ(corner->transform().localPosition.x, -half);
    EXPECT_FLOAT_EQ(corner->transform().localPosition.y, -half);
    EXPECT_FLOAT_EQ(far->transform().localPosition.x, half);
    EXPECT_FLOAT_EQ(far->transform().localPosition.y, half);
    // The collider covers the whole cell, 108 for a frame of 540, while the drawn square is 5
    // less, 103. A touch in the visible gap therefore still meets a cell.
    EXPECT_FLOAT_EQ(corner->GetComponent<platform::BoxCollider2D>()->size.x, expected / 5);
    EXPECT_FLOAT_EQ(GridCellColour(*corner)->bounds().width * 100, expected / 5 - 5) << "the gap between cells";
  }
}

// Each text the editor shows is looked up in the text table by its key; a key the table lacks shows
// "ERROR".
class LevelEditorOwnTextsTest : public test::EditorSceneFixture {
 protected:
  // Takes the place of the fixture's SetUp and does not call it, since the text table has to be on
  // disk before the scene loads.
  void SetUp() override {
    folders_.emplace("editor", test::GameFolders::Texts::own);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anything reads it.
    std::ofstream(folders_->root() / "data" / "lang.xml")
        << "<languages><English><text name=\"menu_button_load\">FETCH</text>"
           "<text name=\"text_editor_reset_grid\">Another size?</text></English></languages>";
    // The instance is shared by the whole process; a fresh one drops whatever earlier tests left
    // in it.
    GameData::Instance() = GameData();
    RegisterGameScenes();
    LoadEditor();
  }
};

TEST_F(LevelEditorOwnTextsTest, AMissingKeyShowsError) {
  // Both load buttons use the same key, so one table entry sets both labels.
  EXPECT_EQ(editor->loadFromPositionTxt->text, "FETCH");
  EXPECT_EQ(editor->loadFromClipboardTxt->text, "FETCH");
  EXPECT_EQ(editor->gridChangeInfoText->text, "Another size?");
  for (platform::Text* t : {editor->txtLoadLevel, editor->txtSaveToClipboard, editor->gridCleanInfoText,
                            editor->exitEditorInfoText, editor->levelInfoText, editor->txtLoadDifficulty,
                            editor->txtLoadPositionStatus, editor->saveToPositionTxt}) {
    EXPECT_EQ(t->text, "ERROR") << t->gameObject().name();
  }
  // The prompt for an empty drawing comes from the table too, so it also turns into "ERROR".
  EXPECT_EQ(JsonText(), "ERROR");
  EXPECT_EQ(editor->textSuccessLevelTest, "ERROR");
}

}  // namespace
}  // namespace tonepath
