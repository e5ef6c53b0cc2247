// The grid size and clean flows with their questions, with and without drawn pairs, the ways a question
// closes, the sounds each button plays, and the grid's pool of cells.
#include <functional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

// The tests drive the editor both by calling its handlers directly and by clicking named scene
// buttons, then read the outcome from the editor's fields, the fixture's helpers and the shared
// GameData, GlobalState and SaveStore. The main test is a table of flows: each reloads the editor,
// draws a pair if asked to, and runs its steps in order, checking the whole visible state after
// each one. Sounds() hands over what has played since the last call, so a call with its result
// dropped clears the list before the action under test.
class LevelEditorPanelsTest : public test::EditorSceneFixture {
 protected:
  // The flag is static and PickingAColour ends with it set to true, so it gets a known value here
  // whatever an earlier test left.
  void BeforeLoad() override { SaveStore::simpleSounds = false; }

  // Joins the names of all shown panels with "+", so one comparison proves that the expected panel
  // is open and the others are closed. Two open at once would give "loadLevelGO+gridCleanGO",
  // which matches no step, and none open gives an empty string.
  std::string OpenPanel() const {
    std::string shown;
    for (const char* panel : {"loadLevelGO", "gridSizeChangeGO", "gridCleanGO", "exitEditorGO", "saveLevelGO",
                              "levelTextInfo"}) {
      if (Shown(panel)) shown += std::string(shown.empty() ? "" : "+") + panel;
    }
    return shown;
  }
};

using Action = std::function<void(LevelEditor&)>;

TEST_F(LevelEditorPanelsTest, GridAndCleanFlowsWithAndWithoutPairs) {
  struct Step {
    const char* what;
    Action act;
    std::vector<std::string> sounds;
    int size;
    const char* panel;
    EditorDialog dialog;
    // False covers both a grid never drawn on and one whose pairs were dropped, since both must
    // end in the same empty state.
    bool pairsKept;
  };
  struct Flow {
    const char* name;
    bool drawn;
    std::vector<Step> steps;
  };
  const Action grid = [](LevelEditor& e) { e.GridSizeNext(); };
  const Action gridYes = [](LevelEditor& e) { e.GridSizeNextConfirm(); };
  const Action gridNo = [](LevelEditor& e) { e.GridSizeNextCancel(); };
  const Action clean = [](LevelEditor& e) { e.ClearButton(); };
  const Action cleanYes = [](LevelEditor& e) { e.GridCleanConfirm(); };
  const Action cleanNo = [](LevelEditor& e) { e.GridCleanCancel(); };
  const Action pick = [](LevelEditor& e) { e.ClickDotColor(6); };
  const EditorDialog load = EditorDialog::LoadInEditor;
  const EditorDialog sizeQ = EditorDialog::GridChangeInEditor;
  const EditorDialog cleanQ = EditorDialog::CleanInEditor;
  // Sizes count from the 5 x 5 grid of a fresh load: two presses with nothing drawn give 6 and 7,
  // while with a pair drawn the size stays 5 until the confirm makes it 6.
  const std::vector<Flow> flows = {
      {"nothing drawn: the grid button changes the size at once",
       false,
       {{"grid", grid, {"UIGridChange"}, 6, "loadLevelGO", load, false},
        {"grid", grid, {"UIGridChange"}, 7, "loadLevelGO", load, false}}},
      {"nothing drawn: the clean button rebuilds the empty grid at once",
       false,
       {{"clean", clean, {"UIGridClean"}, 5, "loadLevelGO", load, false}}},
      {"pairs drawn: the grid button asks; confirm changes the size and drops the pairs",
       true,
       {{"grid", grid, {"UIGridChange"}, 5, "gridSizeChangeGO", sizeQ, true},
        {"confirm", gridYes, {"UIGridChangeConfirm"}, 6, "loadLevelGO", load, false}}},
      {"pairs drawn: cancel keeps the size and the pairs",
       true,
       {{"grid", grid, {"UIGridChange"}, 5, "gridSizeChangeGO", sizeQ, true},
        {"cancel", gridNo, {"UIClick"}, 5, "loadLevelGO", load, true}}},
      {"pairs drawn: picking a colour closes the question and keeps the grid",
       true,
       {{"grid", grid, {"UIGridChange"}, 5, "gridSizeChangeGO", sizeQ, true},
        {"pick", pick, {}, 5, "loadLevelGO", load, true}}},
      {"pairs drawn: the clean button asks; confirm empties the grid at the same size",
       true,
       {{"clean", clean, {"UIGridClean"}, 5, "gridCleanGO", cleanQ, true},
        {"confirm", cleanYes, {"UIGridCleanConfirm"}, 5, "loadLevelGO", load, false}}},
      {"pairs drawn: cancelling the clean question keeps the pairs",
       true,
       {{"clean", clean, {"UIGridClean"}, 5, "gridCleanGO", cleanQ, true},
        {"cancel", cleanNo, {"UIClick"}, 5, "loadLevelGO", load, true}}},
      {"pairs drawn: the grid button over the clean question swaps the questions",
       true,
       {{"clean", clean, {"UIGridClean"}, 5, "gridCleanGO", cleanQ, true},
        {"grid", grid, {"UIGridChange"}, 5, "gridSizeChangeGO", sizeQ, true},
        {"clean", clean, {"UIGridClean"}, 5, "gridCleanGO", cleanQ, true}}},
  };
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.name);
    // Without a reload a flow would inherit the last one's size and open panel: the first flow
    // ends at 7, the second expects 5.
    LoadEditor();
    // The path starts at cell (0, 0), which is why colorData[0] must be 3 for as long as the pair
    // is kept.
    if (flow.drawn) Draw({{3, {{0, 0}, {1, 0}, {1, 1}}}});
    // Used only by steps that keep the pairs; in a flow with nothing drawn it holds the prompt and
    // is not compared.
    const std::string drawnText = JsonText();
    const std::int32_t colour = editor->cColor;
    // Drops the sounds of loading and drawing, so that the first step's list is its own.
    Sounds();
    for (const Step& step : flow.steps) {
      SCOPED_TRACE(step.what);
      step.act(*editor);
      EXPECT_EQ(Sounds(), step.sounds);
      // The size lives in several places that must agree: the selected size, the built grid, the
      // shared board size with its size x size colour list (36 entries for 6), and the label.
      EXPECT_EQ(editor->gridSizeSelected, step.size);
      EXPECT_EQ(editor->gridSizeX, step.size);
      EXPECT_EQ(GameData::Instance().bsize, step.size);
      EXPECT_EQ(GameData::Instance().ColorData.size(), static_cast<std::size_t>(step.size * step.size));
      EXPECT_EQ(editor->gridInfoText->text, std::to_string(step.size) + "x" + std::to_string(step.size));
      EXPECT_EQ(OpenPanel(), step.panel);
      EXPECT_EQ(GlobalState::editorDialog, step.dialog);
      if (step.pairsKept) {
        EXPECT_EQ(JsonText(), drawnText);
        EXPECT_EQ(editor->colorData[0], 3);
        EXPECT_TRUE(TestButtonOn());
      } else {
        EXPECT_EQ(JsonText(), "Draw a path between two cells to make a pair.");
        EXPECT_EQ(editor->colorData, std::vector<std::int32_t>(static_cast<std::size_t>(step.size * step.size), 0));
        EXPECT_TRUE(editor->tempLevel.IsNull());
        EXPECT_FALSE(TestButtonOn());
        EXPECT_EQ(CellColour(0, 0), GameConst::editorDark) << "an empty cell of the night theme";
        EXPECT_FALSE(DotShown(0, 0));
      }
      // The text is wrapped in std::string because comparing two const char* would compare
      // addresses.
      EXPECT_EQ(editor->cColor, std::string(step.what) == "pick" ? 6 : colour) << "the drawing colour stays";
    }
  }
}

// The scene binds each button to its handler: a click does what the handler does.
TEST_F(LevelEditorPanelsTest, ClicksReachTheHandlers) {
  Click("colorType7");
  EXPECT_EQ(editor->cColor, 7);
  // Nothing is drawn yet, so the press goes from 5 to 6 at once; the pair drawn next makes the
  // following press ask.
  Click("editorMainGridBGButtonImage");
  EXPECT_EQ(editor->gridSizeX, 6);
  Draw({{2, {{0, 0}, {0, 1}}}});
  Click("editorMainGridBGButtonImage");
  EXPECT_TRUE(Shown("gridSizeChangeGO"));
  Click("editorGridChangeCancelBGButtonImage");
  EXPECT_TRUE(Shown("loadLevelGO"));
  // The cancel left the size at 6 and the pair in place, so this press asks again and the confirm
  // leads to 7.
  Click("editorMainGridBGButtonImage");
  Click("editorGridChangeConfirmBGButtonImage");
  EXPECT_EQ(editor->gridSizeX, 7);
  // The confirmed size change dropped the pair, and without a new one the clean button would act
  // without asking.
  Draw({{2, {{0, 0}, {0, 1}}}});
  Click("editorMainCleanBGButtonImage");
  EXPECT_TRUE(Shown("gridCleanGO"));
  Click("editorGridCleanCancelBGButtonImage");
  EXPECT_EQ(editor->colorData[0], 2);
  Click("editorMainCleanBGButtonImage");
  Click("editorGridCleanConfirmBGButtonImage");
  EXPECT_EQ(editor->colorData[0], 0);
  const bool day = GlobalState::dayMode;
  Click("editorMainDayNightBGButtonImage");
  EXPECT_EQ(GlobalState::dayMode, !day);
  Click("editorMainAudioOnOffBGButtonImage");
  EXPECT_FALSE(SaveStore::soundEnabled);
}

TEST_F(LevelEditorPanelsTest, TheSizeCyclesFromFiveToTwelve) {
  // 12 wraps to 5, and a size outside the range also goes to 5 in one step, as 0 and 13 show.
  const std::pair<int, int> steps[] = {{5, 6}, {6, 7}, {11, 12}, {12, 5}, {4, 5}, {13, 5}, {0, 5}};
  for (const auto& [from, to] : steps) EXPECT_EQ(LevelEditor::NextGridSize(from), to) << from;
  std::vector<int> seen;
  // Eight presses are one full round of the sizes 5 to 12, ending where it began.
  for (int i = 0; i < 8; ++i) {
    editor->GridSizeNext();
    seen.push_back(editor->gridSizeX);
  }
  EXPECT_EQ(seen, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 5}));
}

// A palette pick plays the colour's first note, or the click in simple-sounds mode, and makes that
// colour's button the large one that cannot be pressed again.
TEST_F(LevelEditorPanelsTest, PickingAColour) {
  for (const bool simple : {false, true}) {
    SaveStore::simpleSounds = simple;
    Sounds();
    // Empties the queue, so that a tone from the first pass cannot be taken for one played in
    // simple-sounds mode.
    audio->ResetInstrumentsQueue();
    editor->ClickDotColor(11);
    EXPECT_EQ(Sounds(), simple ? std::vector<std::string>{"UIClick"} : std::vector<std::string>{});
    const std::string tone =
        audio->toneQueue.empty() ? "" : audio->toneQueue.back()->GetComponent<platform::AudioSource>()->clip()->name();
    EXPECT_EQ(tone, simple ? "" : "Instrument11_0");
    EXPECT_EQ(editor->cColor, 11);
    // The button of colour k is at index k - 1, so colour 11 is at 10. Index 0 is colour 1,
    // selected before the pick, and its smaller scale shows that the old choice was reset.
    EXPECT_FLOAT_EQ(editor->colorTypesGOs[10]->transform().localScale.y, 3.5f);
    EXPECT_FALSE(editor->colorTypesGOs[10]->GetComponent<platform::Button>()->interactable);
    EXPECT_FLOAT_EQ(editor->colorTypesGOs[0]->transform().localScale.y, 2.5f);
    // Selects colour 1 again, so that the second pass also makes a real change to 11.
    editor->ClickDotColor(1);
  }
}

// The cells come from the editor's pool: a grid of any size after a 12 x 12 one makes no new cell, and
// only the cells of the grid in use are shown.
TEST_F(LevelEditorPanelsTest, RebuildingTheGridMakesNoNewCells) {
  // Seven presses take the size from 5 to 12.
  for (int i = 0; i < 7; ++i) editor->GridSizeNext();
  ASSERT_EQ(editor->gridSizeX, 12);
  const long made = editor->pools.copiesMade();
  // 144 is 12 x 12. The smaller grids on the way shared these cells; had each size made its own,
  // the count would be 620.
  EXPECT_EQ(made, 144);
  // Sixteen presses are two full rounds, so every size is built twice and the last grid is 12 x 12
  // again.
  for (int i = 0; i < 16; ++i) {
    editor->GridSizeNext();
    int shown = 0;
    // Spare cells may stay in the container switched off, so only active children count.
    for (const auto& child : editor->container->children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, editor->gridSizeX * editor->gridSizeX);
  }
  EXPECT_EQ(editor->pools.copiesMade(), made);
  EXPECT_EQ(editor->container->childCount(), 144);
}

TEST_F(LevelEditorPanelsTest, TheSoundButtonSwitchesSoundAndItsIcon) {
  ASSERT_TRUE(SaveStore::soundEnabled);
  EXPECT_EQ(editor->editorMainAudioOnOffButtonImage->sprite, editor->audioOnSprite);
  editor->ChangeSoundState();
  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_EQ(editor->editorMainAudioOnOffButtonImage->sprite, editor->audioOffSprite);
  // Clears the list, so that the empty result below belongs to the muted press, which would
  // otherwise play "UIGridChange".
  Sounds();
  editor->GridSizeNext();
  EXPECT_EQ(Sounds(), std::vector<std::string>{}) << "muted";
  editor->ChangeSoundState();
  EXPECT_TRUE(SaveStore::soundEnabled);
  EXPECT_EQ(editor->editorMainAudioOnOffButtonImage->sprite, editor->audioOnSprite);
}

}  // namespace
}  // namespace tonepath
