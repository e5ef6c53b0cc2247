// Testing the level being made: the switch to the test board and back (the drawing as it was), the win
// with its save panel, the restart, the hint that lays every pair, and what a test counts.
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/TouchDotsCenterEditor.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/editor/EditorSnapshot.h"

namespace tonepath {
namespace {

// Five pairs on the 5 x 5 grid, one per row.
const std::vector<std::pair<int, test::Cells>> kFiveRows = {
    {1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}, {2, {{0, 1}, {1, 1}, {2, 1}}}, {3, {{4, 2}, {3, 2}}},
    {4, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},         {5, {{1, 4}, {2, 4}, {3, 4}}},
};

// The tests share one path: draw pairs in the editor, call Play() to switch to the test board,
// send strokes to that board, then read the result from GameData and from what the scene shows.
// Sounds() is called bare before an action, so that the exact comparison after it covers that
// action alone.
class LevelEditorTestModeTest : public test::EditorSceneFixture {
 protected:
  // A static setting, fixed before the scene loads so that a value left by another test cannot
  // change which sounds are expected here.
  void BeforeLoad() override { SaveStore::simpleSounds = false; }
  bool WinChantPlays() const {
    const platform::AudioSource* chant = audio->UIFinishChantsASource;
    // The clip is tested before its name is read, so a source with no clip gives false instead of
    // a null access.
    return chant->isPlaying() && chant->clip() && chant->clip()->name() == "winner1Star";
  }
  TouchDotsCenterEditor& Board() const { return *editor->touchDotsCenterEditor; }
  // Fatal assertions cannot be used in a function that returns a value, so a missing cell is
  // recorded as a failure and the stroke goes on with a zero point.
  platform::Vec2 BoardPoint(int x, int y) const {
    const platform::GameObject* cell = Board().linkDot->GetBgGO(x, y);
    if (cell == nullptr) {
      ADD_FAILURE() << "no board cell " << x << "," << y;
      return {};
    }
    return cell->transform().position().xy();
  }
  // One stroke on the test board, as the editor's input sends it.
  void BoardStroke(const test::Cells& cells) {
    // The press takes the first cell, the moves start at the second and the release repeats the
    // last: pair 3 is pressed at 4,2, moved to 3,2 and released at 3,2. The list must not be
    // empty, because front() and back() are read unchecked.
    Board().OnMouseDownNew(BoardPoint(cells.front().first, cells.front().second));
    for (std::size_t i = 1; i < cells.size(); ++i) Board().OnMouseOverNew(BoardPoint(cells[i].first, cells[i].second));
    Board().OnMouseUpNew(BoardPoint(cells.back().first, cells.back().second));
  }
  int Joined() const {
    int joined = 0;
    for (int flag : GameData::Instance().linkedVorkets) joined += flag == 1 ? 1 : 0;
    return joined;
  }
  // The drawing has to come first, since Play() does not start a test on an empty grid. The sounds
  // of drawing are dropped, but those of Play() stay until the next Sounds().
  void DrawAndTest() {
    Draw(kFiveRows);
    Sounds();
    editor->Play();
  }
  bool Testing() const { return GameData::Instance().isTesting; }
};

TEST_F(LevelEditorTestModeTest, NothingDrawnNothingToTest) {
  editor->Play();
  EXPECT_FALSE(Testing());
  EXPECT_TRUE(editor->editMode);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Shown("editorScene"));
}

TEST_F(LevelEditorTestModeTest, DrawTestWinAndBackToTheDrawingAsItWas) {
  Draw(kFiveRows);
  // Colour 7 is not used by the five pairs, so a return that picked the last drawn colour or a
  // default one would be noticed.
  editor->ClickDotColor(7);
  const test::EditorSnapshot drawn = test::EditorSnapshot::Of(*editor);
  Sounds();

  editor->Play();
  EXPECT_TRUE(Testing());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"UITestLevel"});
  EXPECT_TRUE(Shown("testScene") && !Shown("editorScene") && !Shown("colorContainer"));
  EXPECT_TRUE(Shown("levelTextInfo") && !Shown("loadLevelGO"));
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::TextInfoInEditor);
  EXPECT_TRUE(!Shown("editorMainGridButtonImage") && Shown("editorMainHelpButtonImage"));
  EXPECT_EQ(editor->jsonFieldColorsInfoText->text, editor->textLevelTest);
  EXPECT_EQ(GameData::Instance().winLinkCount, 5) << "the board holds the drawn pairs";

  // One stroke per pair gives five tries. The strokes cover 5 + 3 + 2 + 4 + 3 = 17 of the 25
  // cells, so the win comes from joining the pairs and not from filling the board.
  for (const auto& [colour, cells] : kFiveRows) BoardStroke(cells);
  EXPECT_TRUE(GameData::Instance().isWin);
  EXPECT_EQ(GameData::Instance().triesCount, 5);
  EXPECT_TRUE(WinChantPlays());
  EXPECT_TRUE(Shown("saveLevelGO") && !Shown("levelTextInfo"));
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::SaveInEditor);
  EXPECT_EQ(editor->jsonFieldColorsInfoText->text, editor->textSuccessLevelTest);
  EXPECT_EQ(editor->jsonFieldColorsInfoText->fontSharedMaterial, editor->fontColorSuccessTestNightModeMaterial);
  EXPECT_TRUE(Shown("jsonFieldColorsInfoText"));

  Sounds();
  // The same call that began the test ends it, here after a win.
  editor->Play();
  EXPECT_FALSE(Testing());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"UIEditLevel"});
  EXPECT_TRUE(Shown("editorScene") && Shown("colorContainer") && Shown("loadLevelGO"));
  EXPECT_TRUE(!Shown("saveLevelGO") && !Shown("jsonFieldColorsInfoText"));
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::LoadInEditor);
  EXPECT_EQ(test::EditorSnapshot::Of(*editor).colorData, drawn.colorData);
  // The test board writes its strokes into this same array, so the drawing has to be put back
  // there as well as in the editor's own colorData.
  EXPECT_EQ(GameData::Instance().ColorData, drawn.modelColours) << "the drawing input sees the drawn cells again";
  const test::EditorSnapshot back = test::EditorSnapshot::Of(*editor);
  EXPECT_EQ(back.paths, drawn.paths);
  EXPECT_EQ(back.recorded, drawn.recorded);
  EXPECT_EQ(back.colour, 7);
  EXPECT_EQ(back.cellsShown, drawn.cellsShown);

  // Drawing goes on where it was: a press on a drawn cell of another colour draws nothing.
  Stroke({{2, 1}, {2, 2}});
  // Cell 2,1 belongs to pair 2 while colour 7 is selected. Had the stroke started, the empty cell
  // 2,2 would have changed.
  EXPECT_EQ(editor->colorData, drawn.colorData);
}

TEST_F(LevelEditorTestModeTest, RestartAfterAWinGivesTheTestBack) {
  DrawAndTest();
  for (const auto& [colour, cells] : kFiveRows) BoardStroke(cells);
  ASSERT_TRUE(GameData::Instance().isWin);
  // Pressed while the test is still on and won, so both the board's progress and the panels around
  // it have to return to their state at the start of the test.
  editor->ClearButton();
  EXPECT_TRUE(Testing()) << "the clean button restarts the test, it asks nothing";
  EXPECT_FALSE(GameData::Instance().isWin);
  EXPECT_EQ(Joined(), 0);
  EXPECT_EQ(GameData::Instance().triesCount, 0);
  EXPECT_TRUE(!Shown("saveLevelGO") && Shown("levelTextInfo") && !Shown("gridCleanGO"));
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::TextInfoInEditor);
  EXPECT_EQ(editor->jsonFieldColorsInfoText->text, editor->textLevelTest);
  BoardStroke(kFiveRows[0].second);
  EXPECT_EQ(Joined(), 1) << "the restarted board plays";
}

TEST_F(LevelEditorTestModeTest, HintAtTwoOfFiveLaysEveryPairAndCountsNothing) {
  DrawAndTest();
  BoardStroke(kFiveRows[0].second);
  // Rows 0 and 2 are joined by hand, which leaves pairs 2, 4 and 5 for the hint. Joined() must
  // then go from 2 to 5 while the tries stay at 2.
  BoardStroke(kFiveRows[2].second);
  ASSERT_EQ(Joined(), 2);
  Sounds();
  editor->UseHelpButton();
  EXPECT_TRUE(GameData::Instance().isWin);
  EXPECT_EQ(Joined(), 5);
  EXPECT_EQ(GameData::Instance().triesCount, 2) << "the hint is not a move";
  EXPECT_EQ(GameData::Instance().tipUsed, 0) << "nor a hint";
  EXPECT_TRUE(Shown("saveLevelGO"));
  // Every solution cell carries its colour, as on a board that was solved by hand.
  for (const auto& [colour, cells] : kFiveRows) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
      // Cells are numbered row by row: the second cell of pair 3, at 3,2, is 3 + 2 * 5 = 13 and
      // must hold 3. The loop starts at index 1, so a pair's first cell is not compared.
      const auto id = static_cast<std::size_t>(cells[i].first + cells[i].second * 5);
      EXPECT_EQ(GameData::Instance().ColorData[id], colour);
    }
  }
  Sounds();
  editor->UseHelpButton();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"UIClick"}) << "after the win it only clicks";
  EXPECT_EQ(GameData::Instance().triesCount, 2);
}

TEST_F(LevelEditorTestModeTest, ATapOnADotCountsOneTry) {
  DrawAndTest();
  // Cell 0,1 is the first dot of pair 2. Pressing and releasing there without a move joins
  // nothing, yet it is counted as a try.
  const platform::Vec2 dot = BoardPoint(0, 1);
  Board().OnMouseDownNew(dot);
  Board().OnMouseUpNew(dot);
  EXPECT_EQ(GameData::Instance().triesCount, 1);
  Board().OnMouseDownNew(BoardPoint(2, 2));  // an empty cell starts no stroke
  Board().OnMouseUpNew(BoardPoint(2, 2));
  EXPECT_EQ(GameData::Instance().triesCount, 1);
}

}  // namespace
}  // namespace tonepath
