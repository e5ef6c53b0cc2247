// Drawing pairs on the editor's 5 x 5 grid, event by event: after every press, move and release, the
// editor's cell colours, the level model's, the dots, the newest tone and the recorded level text.
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

// A picture of the 5 x 5 grid, rows from the top, "/" between rows, one character per cell.
template <typename CellChar>
std::string Picture(CellChar cellChar) {
  std::string out;
  for (int y = 4; y >= 0; --y) {
    for (int x = 0; x < 5; ++x) out += cellChar(x, y);
    if (y > 0) out += '/';
  }
  return out;
}

// Cell colours: '.' empty, '1'..'9' and 'a'..'g' the colours 1 to 16.
std::string Colours(const std::vector<std::int32_t>& cells) {
  return Picture([&cells](int x, int y) {
    const auto i = static_cast<std::size_t>(x + y * 5);
    return i < cells.size() ? ".123456789abcdefg"[cells[i]] : '?';
  });
}

class DragInEditorTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override { SaveStore::simpleSounds = false; }

  // 'z' where a dot shows.
  std::string Dots() const {
    return Picture([this](int x, int y) { return DotShown(x, y) ? 'z' : '.'; });
  }
  std::string NewestTone() const {
    if (audio->toneQueue.empty()) return "";
    return audio->toneQueue.back()->GetComponent<platform::AudioSource>()->clip()->name();
  }
};

enum class Kind { down, drag, up };

struct Event {
  Kind kind;
  int x, y;
  const char* grid;  // the cell colours after the event, in the editor and in the level model
  const char* dots;
  const char* tone;  // the newest tone still sounding: the release empties the queue
  const char* json;  // the recorded text after a release (nullptr: not checked)
  bool testButton;
};

struct Scenario {
  const char* name;
  std::vector<std::pair<int, test::Cells>> drawn;  // strokes drawn first, each in its colour
  int colour;                                      // then picked before the first event
  std::vector<Event> events;
};

constexpr const char* kEmpty = "...../...../...../...../.....";
constexpr const char* kMapEmpty = "Draw a path between two cells to make a pair.";

TEST_F(DragInEditorTest, EachEventLeavesGridModelDotsTonesAndTextAsItShould) {
  const char* const fivePath =
      "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0},{\"x\":2,\"y\":0},{\"x\":3,\"y\":0},"
      "{\"x\":4,\"y\":0}]}],\"d\":[{\"b\":1}]}";
  const std::vector<Scenario> scenarios = {
      {"a stroke through four neighbours stores a five-point path with dots at both ends",
       {},
       1,
       {{Kind::down, 0, 0, "...../...../...../...../1....", "...../...../...../...../z....", "Instrument1_0",
         nullptr, false},
        {Kind::drag, 1, 0, "...../...../...../...../11...", "...../...../...../...../z....", "Instrument1_1",
         nullptr, false},
        {Kind::drag, 2, 0, "...../...../...../...../111..", "...../...../...../...../z....", "Instrument1_2",
         nullptr, false},
        {Kind::drag, 3, 0, "...../...../...../...../1111.", "...../...../...../...../z....", "Instrument1_3",
         nullptr, false},
        {Kind::drag, 4, 0, "...../...../...../...../11111", "...../...../...../...../z....", "Instrument1_4",
         nullptr, false},
        {Kind::up, 4, 0, "...../...../...../...../11111", "...../...../...../...../z...z", "", fivePath, true}}},
      {"a press released where it started erases the colour and stores nothing",
       {},
       1,
       {{Kind::down, 2, 2, "...../...../..1../...../.....", "...../...../..z../...../.....", "Instrument1_0",
         nullptr, false},
        {Kind::up, 2, 2, kEmpty, kEmpty, "", kMapEmpty, false}}},
      {"diagonal steps, a jump across a row end and cells of any colour add nothing; the stroke goes on from "
       "its last drawn cell",
       {},
       2,
       {{Kind::down, 4, 1, "...../...../...../....2/.....", "...../...../...../....z/.....", "Instrument2_0",
         nullptr, false},
        {Kind::drag, 3, 2, "...../...../...../....2/.....", "...../...../...../....z/.....", "Instrument2_0",
         nullptr, false},
        // id 4 + 1 * 5 = 9 and the next row's first cell, id 10: one apart, not neighbours.
        {Kind::drag, 0, 2, "...../...../...../....2/.....", "...../...../...../....z/.....", "Instrument2_0",
         nullptr, false},
        {Kind::drag, 4, 2, "...../...../....2/....2/.....", "...../...../...../....z/.....", "Instrument2_1",
         nullptr, false},
        // Back onto the stroke's own first cell: it holds a colour.
        {Kind::drag, 4, 1, "...../...../....2/....2/.....", "...../...../...../....z/.....", "Instrument2_1",
         nullptr, false},
        {Kind::drag, 3, 2, "...../...../...22/....2/.....", "...../...../...../....z/.....", "Instrument2_2",
         nullptr, false},
        {Kind::up, 3, 2, "...../...../...22/....2/.....", "...../...../...z./....z/.....", "",
         "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":4,\"y\":1},{\"x\":4,\"y\":2},{\"x\":3,\"y\":2}]}],\"d\":[{\"b\":2}]}",
         true}}},
      {"a press on a cell of the selected colour erases the old pair and starts the new one there",
       {{3, {{0, 4}, {1, 4}, {2, 4}}}},
       3,
       {{Kind::down, 1, 4, ".3.../...../...../...../.....", ".z.../...../...../...../.....", "Instrument3_0",
         nullptr, true},
        {Kind::drag, 1, 3, ".3.../.3.../...../...../.....", ".z.../...../...../...../.....", "Instrument3_1",
         nullptr, true},
        {Kind::up, 1, 3, ".3.../.3.../...../...../.....", ".z.../.z.../...../...../.....", "",
         "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":1,\"y\":4},{\"x\":1,\"y\":3}]}],\"d\":[{\"b\":3}]}", true}}},
      {"a stroke that starts on another colour's cell draws nothing and changes nothing",
       {{3, {{0, 4}, {1, 4}, {2, 4}}}},
       4,
       {{Kind::down, 2, 4, "333../...../...../...../.....", "z.z../...../...../...../.....", "", nullptr, true},
        {Kind::drag, 2, 3, "333../...../...../...../.....", "z.z../...../...../...../.....", "", nullptr, true},
        {Kind::up, 2, 3, "333../...../...../...../.....", "z.z../...../...../...../.....", "",
         "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":4},{\"x\":1,\"y\":4},{\"x\":2,\"y\":4}]}],"
         "\"d\":[{\"b\":3}]}",
         true}}},
      {"a tap erases its colour only; the test button stays on while another colour keeps a path",
       {{3, {{0, 4}, {1, 4}}}, {5, {{0, 0}, {1, 0}}}},
       5,
       {{Kind::down, 4, 2, "33.../...../....5/...../.....", "zz.../...../....z/...../.....", "Instrument5_0",
         nullptr, true},
        {Kind::up, 4, 2, "33.../...../...../...../.....", "zz.../...../...../...../.....", "",
         "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":4},{\"x\":1,\"y\":4}]}],\"d\":[{\"b\":3}]}", true}}},
      {"the paths are written in colour order: 5 drawn before 2 is written after it",
       {{5, {{0, 0}, {0, 1}}}},
       2,
       {{Kind::down, 4, 4, "....2/...../...../5..../5....", "....z/...../...../z..../z....", "Instrument2_0",
         nullptr, true},
        {Kind::drag, 4, 3, "....2/....2/...../5..../5....", "....z/...../...../z..../z....", "Instrument2_1",
         nullptr, true},
        {Kind::up, 4, 3, "....2/....2/...../5..../5....", "....z/....z/...../z..../z....", "",
         "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":4,\"y\":4},{\"x\":4,\"y\":3}]},{\"v\":[{\"x\":0,\"y\":0},"
         "{\"x\":0,\"y\":1}]}],\"d\":[{\"b\":2},{\"b\":5}]}",
         true}}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    editor->ResetGrid();
    Draw(s.drawn);
    editor->ClickDotColor(s.colour);
    audio->ResetInstrumentsQueue();
    int step = 0;
    for (const Event& e : s.events) {
      SCOPED_TRACE("event " + std::to_string(step++));
      const platform::Vec2 at = CellPoint(e.x, e.y);
      const auto pathsBefore = editor->paths;
      if (e.kind == Kind::down) drag->OnMouseDownNew(at);
      if (e.kind == Kind::drag) drag->OnMouseDragNew(at);
      if (e.kind == Kind::up) drag->OnMouseUpNew(at);
      EXPECT_EQ(Colours(editor->colorData), e.grid);
      EXPECT_EQ(Colours(GameData::Instance().ColorData), e.grid) << "the level model mirrors the grid";
      EXPECT_EQ(Dots(), e.dots);
      EXPECT_EQ(NewestTone(), e.tone);
      if (e.json != nullptr) {
        EXPECT_EQ(JsonText(), e.json);
      }
      if (e.kind != Kind::up) {
        EXPECT_EQ(editor->paths, pathsBefore) << "a stroke is stored at its release";
      }
      EXPECT_EQ(TestButtonOn(), e.testButton);
    }
  }
}

// Only a grid cell is drawn on: points off the grid, a move with no press and a release with no stroke
// change nothing, and a press off the grid leaves an open question open.
TEST_F(DragInEditorTest, EventsAwayFromTheGridOrOutOfOrderChangeNothing) {
  Draw({{1, {{0, 0}, {1, 0}}}});
  const std::string recorded = JsonText();
  editor->GridSizeNext();
  ASSERT_EQ(GlobalState::editorDialog, EditorDialog::GridChangeInEditor);
  const platform::Vec2 offGrid = CellPoint(4, 4) + platform::Vec2{3.0f, 3.0f};
  drag->OnMouseDownNew(offGrid);
  drag->OnMouseDragNew(CellPoint(2, 2));
  drag->OnMouseUpNew(offGrid);
  drag->OnMouseDragNew(CellPoint(3, 3));
  drag->OnMouseUpNew(CellPoint(3, 3));
  EXPECT_EQ(Colours(editor->colorData), "...../...../...../...../11...");
  EXPECT_EQ(JsonText(), recorded);
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::GridChangeInEditor);
  EXPECT_TRUE(Shown("gridSizeChangeGO"));

  drag->OnMouseDownNew(CellPoint(3, 3));
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::LoadInEditor) << "a press on the grid closes the question";
  EXPECT_FALSE(Shown("gridSizeChangeGO"));
  EXPECT_TRUE(Shown("loadLevelGO"));
}

// A kept stroke plays the join sound at its release; a tap does not.
TEST_F(DragInEditorTest, AKeptStrokePlaysTheJoinSound) {
  Sounds();
  Stroke({{0, 0}, {0, 1}});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"inGameConnectedDots"});
  Stroke({{3, 3}});
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tonepath
