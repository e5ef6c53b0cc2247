// Stroke storms on the play board: random presses, moves, flicks, off-board moves and releases, as SDL
// mouse events through the desktop devices, the input system and the board's input handlers, with frames
// of 0 to 0.5 s, on every shipped level, played in order through the game's own menus. After every event
// the level model and the board view agree with the stroke rules; a storm that happens to win, and the
// solution drawn over whatever the storm left, end in the finish screen.
//
// Each pack is one case. TONEPATH_STORM_EVENTS sets the random events per level (40 by default); the
// long run of the README gives each level 18 000, ten million events in all.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "menus/LevelsMenuManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/StormRules.h"
#include "tests/scenes/MainRoadFixture.h"
#include "tests/support/PointerStorm.h"

namespace tonepath {
namespace {

struct Pack {
  const char* name;  // as in the difficulty menu's button names
  int levels;
};

constexpr Pack kPacks[] = {{"beginner", 60}, {"easy", 100},   {"normal", 100},
                           {"advanced", 100}, {"expert", 100}, {"master", 100}};

int EventsPerLevel() {
  const char* text = std::getenv("TONEPATH_STORM_EVENTS");
  const int events = text != nullptr ? std::atoi(text) : 0;
  return events > 0 ? events : 40;
}

class StrokeStormTest : public test::MainRoadFixture, public ::testing::WithParamInterface<Pack> {
 protected:
  // The current board in window pixels; presses stay clear of the heads-up display's buttons.
  test::StormBoard Board() {
    const int32_t n = GameData::Instance().bsize;
    const auto window = [](platform::Vec2 canvas) {
      return platform::Vec2{canvas.x, static_cast<float>(platform::Screen::kReferenceHeight) - canvas.y};
    };
    test::StormBoard board;
    board.cells = n;
    board.firstCell = window(CellPoint(0, 0));
    const platform::Vec2 last = window(CellPoint(n - 1, n - 1));
    board.step = (last - board.firstCell) / static_cast<float>(n - 1);
    board.window = {static_cast<float>(platform::Screen::kReferenceWidth),
                    static_cast<float>(platform::Screen::kReferenceHeight)};
    board.pressMargin = std::min(0.4f * std::abs(board.step.x), 60.0f);
    board.pressable = test::CellsThatTakeAPress;
    board.routes = Solution();
    return board;
  }

  void Check(test::PointerStorm& storm) {
    if (!fault_.empty()) return;
    const std::string fault = rules_.Fault(GameData::Instance(), storm.last(), board_,
                                           test::LinkColourOf(*gui->levelsMenuManager->linkDot),
                                           gui->text_gui_level_tries_count->text);
    if (!fault.empty()) fault_ = level_ + ", " + storm.Described() + ": " + fault;
  }

  void BeginLevel() {
    ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
    board_ = Board();
    rules_.Begin(GameData::Instance());
    level_ = std::string(GetParam().name) + " level " + std::to_string(GameData::Instance().cLevel + 1);
  }

  // From a won board to the finish screen, then through `button` into the level it leads to.
  void Finish(const char* button) {
    Settle();
    ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu) << level_;
    Click(button);
    BeginLevel();
  }

  test::StormRules rules_;
  test::StormBoard board_;
  std::string level_;
  std::string fault_;
};

TEST_P(StrokeStormTest, RandomPointerEventsKeepTheBoardTrueToTheRules) {
  const Pack pack = GetParam();
  const int perLevel = EventsPerLevel();
  Settle();
  Click("menu_button_bg_play");
  Click(std::string("menu_button_bg_difficulty_") + pack.name);
  Click("level1");
  BeginLevel();

  test::PointerStorm storm(
      static_cast<std::uint32_t>(pack.levels * 7919 + pack.name[0]),
      [this](const SDL_Event& e) { devices->HandleEvent(e); }, [this](float seconds) { engine.Step(seconds); },
      [this, &storm] { Check(storm); });
  int wonByChance = 0;
  for (int level = 0; level < pack.levels; ++level) {
    ASSERT_EQ(GameData::Instance().cLevel, level);
    for (int event = 0; event < perLevel; ++event) {
      storm.Next(board_);
      ASSERT_EQ(fault_, "");
      if (GameData::Instance().isWin) {
        // The storm joined every pair: the level is played again from the finish screen.
        ++wonByChance;
        storm.Lift();
        Finish("finishRestartBGButtonImage");
      }
    }
    storm.Lift();
    for (const auto& path : Solution()) storm.Drag(board_, path, test::PathEntered);
    ASSERT_EQ(fault_, "");
    ASSERT_TRUE(GameData::Instance().isWin) << level_ << ": the solution drawn over the storm's paths did not win";
    if (level + 1 < pack.levels) Finish("finishNextBGButtonImage");
  }
  const test::StormRules::Reached& reached = rules_.reached();
  std::printf("%s: %d levels, %lld events, %d strokes, %d joins, %d cuts, %d drags over several free cells at once, "
              "%d levels won by the storm itself\n",
              pack.name, pack.levels, static_cast<long long>(storm.events()), reached.strokes, reached.joins,
              reached.cuts, reached.lines, wonByChance);
  // Besides the solutions' own strokes and joins.
  EXPECT_GT(reached.strokes, 2 * pack.levels);
  EXPECT_GT(reached.joins, pack.levels);
  EXPECT_GT(reached.cuts, pack.levels / 4);
  EXPECT_GT(reached.lines, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, StrokeStormTest, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<Pack>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tonepath
