// Stroke storms on the editor's two boards, through the real input layer: random SDL mouse events through
// the desktop devices, the input system and the editor's input handlers, with frames of 0 to 0.5 s. Each
// round makes a random level: a grid of a random size, a storm on the drawing grid with colours picked
// between strokes (the drawing and its record agree after every event that leaves no stroke drawn), and
// the level drawn so tested: a storm on the test board with the stroke rules checked after every event,
// then the drawn paths drawn over it, which win and open the save panel; the level goes into a random
// slot, and back in the editor the drawing is as it was.
//
// TONEPATH_STORM_EVENTS sets the random events per board (40 by default), as for the play board.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "core/GameConst.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/TouchDotsCenterEditor.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputFrameService.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlInputDevices.h"
#include "tests/board/StormRules.h"
#include "tests/editor/DrawingFault.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/editor/EditorSnapshot.h"
#include "tests/support/PointerStorm.h"

namespace tonepath {
namespace {

int EventsPerBoard() {
  const char* text = std::getenv("TONEPATH_STORM_EVENTS");
  const int events = text != nullptr ? std::atoi(text) : 0;
  return events > 0 ? events : 40;
}

class EditorStrokeStormTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override {
    platform::InputSystem::Reset();
    platform::InputFrameService::Attach(engine);
    devices_ = std::make_unique<platform::SdlInputDevices>(
        [](platform::Vec2 w) { return platform::Vec2{w.x, static_cast<float>(platform::Screen::height()) - w.y}; });
  }
  void TearDown() override {
    devices_.reset();
    EditorSceneFixture::TearDown();
    platform::InputSystem::Reset();
  }

  // A board in window pixels from the world points of its cells' centres; presses stay off the palette
  // and the buttons around it.
  static test::StormBoard BoardOf(int n, const std::function<platform::Vec2(int, int)>& world) {
    const auto window = [](platform::Vec2 p) {
      const platform::Vec2 screen = platform::Camera::main()->WorldToScreenPoint(platform::Vec3(p, 0.0f)).xy();
      return platform::Vec2{screen.x, static_cast<float>(platform::Screen::height()) - screen.y};
    };
    test::StormBoard board;
    board.cells = n;
    board.firstCell = window(world(0, 0));
    board.step = (window(world(n - 1, n - 1)) - board.firstCell) / static_cast<float>(n - 1);
    board.window = {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
    board.pressMargin = std::min(0.2f * std::abs(board.step.x), 25.0f);
    return board;
  }

  // The drawn paths as cells, for the test board's routes and its solution.
  std::vector<std::vector<test::StormCell>> DrawnPaths() const {
    std::vector<std::vector<test::StormCell>> paths;
    for (const auto& path : editor->paths) {
      if (path.empty()) continue;
      std::vector<test::StormCell> cells;
      for (const BoardCell& c : path) cells.emplace_back(c.x, c.y);
      paths.push_back(std::move(cells));
    }
    return paths;
  }

  void Fail(const std::string& where, const test::PointerStorm& storm, const std::string& fault) {
    if (fault_.empty() && !fault.empty()) fault_ = round_ + ", " + where + ", " + storm.Described() + ": " + fault;
  }

  std::unique_ptr<platform::SdlInputDevices> devices_;
  std::string round_;
  std::string fault_;
};

TEST_F(EditorStrokeStormTest, RandomPointerEventsOnTheDrawingGridAndTheTestBoard) {
  const int events = EventsPerBoard();
  std::mt19937 random(20261231);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  enum class Board { grid, test } on = Board::grid;
  test::StormRules rules;
  test::StormBoard board;
  TouchDotsCenterEditor& testBoard = *editor->touchDotsCenterEditor;
  const test::StormRules::LinkColour linkColour = test::LinkColourOf(*testBoard.linkDot);
  test::PointerStorm storm(
      20261231, [this](const SDL_Event& e) { devices_->HandleEvent(e); }, [this](float seconds) { engine.Step(seconds); },
      [&] {
        if (on == Board::grid) {
          if (!drag->dragging) Fail("drawing", storm, test::DrawingFault(*editor));
        } else {
          Fail("testing", storm, rules.Fault(GameData::Instance(), storm.last(), board, linkColour, std::nullopt));
        }
      });

  int tested = 0;
  int pairs = 0;
  int wonByChance = 0;
  for (int round = 0; round < 8; ++round) {
    round_ = "round " + std::to_string(round);
    // A new size: at once when the grid is empty, else through the question.
    for (int steps = below(8); steps > 0; --steps) {
      editor->GridSizeNext();
      if (GlobalState::editorDialog == EditorDialog::GridChangeInEditor) editor->GridSizeNextConfirm();
    }
    const int n = editor->gridSizeX;
    round_ += " on " + std::to_string(n) + " x " + std::to_string(n);

    on = Board::grid;
    board = BoardOf(n, [this](int x, int y) { return CellPoint(x, y); });
    // A drawing takes more strokes than a test: each stroke draws one pair, in a colour picked before it.
    for (int e = 0; e < 4 * events; ++e) {
      if (!storm.down() && below(3) == 0) editor->ClickDotColor(1 + below(16));
      storm.Next(board);
      ASSERT_EQ(fault_, "");
    }
    storm.Lift();
    if (!TestButtonOn()) {
      // Nothing was left drawn: one pair along the bottom row, on the empty grid.
      editor->ClickDotColor(1 + below(16));
      storm.Drag(board, {{0, 0}, {1, 0}, {2, 0}});
    }
    ASSERT_EQ(fault_, "");
    ASSERT_TRUE(TestButtonOn()) << round_;
    const test::EditorSnapshot drawn = test::EditorSnapshot::Of(*editor);
    const std::vector<std::vector<test::StormCell>> solution = DrawnPaths();
    pairs += static_cast<int>(solution.size());

    editor->Play();
    ASSERT_TRUE(GameData::Instance().isTesting) << round_;
    on = Board::test;
    board = BoardOf(n, [&testBoard](int x, int y) { return testBoard.linkDot->GetBgGO(x, y)->transform().position().xy(); });
    board.routes = solution;
    board.pressable = test::CellsThatTakeAPress;
    rules.Begin(GameData::Instance());
    for (int e = 0; e < events && !GameData::Instance().isWin; ++e) {
      storm.Next(board);
      ASSERT_EQ(fault_, "");
    }
    if (GameData::Instance().isWin) {
      ++wonByChance;
    } else {
      for (const auto& path : solution) storm.Drag(board, path, test::PathEntered);
    }
    storm.Lift();
    ASSERT_EQ(fault_, "");
    ASSERT_TRUE(GameData::Instance().isWin) << round_ << ": the drawn paths drawn over the storm did not win";
    EXPECT_TRUE(Shown("saveLevelGO")) << round_;
    ++tested;

    editor->savePosition = below(GameConst::customLevelSlots);
    editor->Save();
    EXPECT_EQ(SaveStore::LoadCustomLevel(editor->savePosition), editor->tempLevel.ToCompact()) << round_;
    EXPECT_TRUE(SaveStore::customSlotUsed[static_cast<std::size_t>(editor->savePosition)]) << round_;

    editor->Play();
    on = Board::grid;
    ASSERT_FALSE(GameData::Instance().isTesting) << round_;
    const test::EditorSnapshot back = test::EditorSnapshot::Of(*editor);
    EXPECT_EQ(back.paths, drawn.paths) << round_ << ": back from the test, the drawing is as it was";
    EXPECT_EQ(back.colorData, drawn.colorData) << round_;
    ASSERT_EQ(test::DrawingFault(*editor), "") << round_;
  }
  const test::StormRules::Reached& reached = rules.reached();
  std::printf("editor: %d levels drawn and tested, %d pairs, %lld events, on the test board %d strokes, %d joins, "
              "%d cuts, %d drags over several free cells at once, %d levels won by the storm itself\n",
              tested, pairs, static_cast<long long>(storm.events()), reached.strokes, reached.joins, reached.cuts,
              reached.lines, wonByChance);
  EXPECT_GT(reached.strokes, tested);
  EXPECT_GT(reached.joins, tested);
}

}  // namespace
}  // namespace tonepath
