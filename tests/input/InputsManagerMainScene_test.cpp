// The input handlers in the whole game, driven as a player drives them in the window (SDL key and mouse
// events through the desktop devices): Escape takes one step back from every screen of the main scene, and
// holding a volume button repeats its step.

#include "platform/engine/ui/EventSystem.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

class InputsManagerMainScene : public test::MainRoadFixture {
 protected:
  void Escape() {
    for (const bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      devices->HandleEvent(e);
      Step();
    }
    Settle();
  }
};

TEST_F(InputsManagerMainScene, EscapeStepsBackThroughTheMenus) {
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  platform::EventSystem::current()->SetSelectedGameObject(platform::FindObjectByName("menu_button_bg_play"));
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::exitMenu) << "the exit dialog opens";
  EXPECT_EQ(platform::EventSystem::current()->currentSelectedGameObject(), nullptr) << "no button stays selected";
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu) << "and closes again";

  Click("menu_button_bg_play");
  ASSERT_EQ(GlobalState::menuState, MenuState::difficultyMenu);
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);

  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_beginner");
  ASSERT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::difficultyMenu);
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);

  Click("menu_button_bg_settings");
  ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
  Click("optionsLevelResetButton");
  ASSERT_EQ(GlobalState::menuState, MenuState::infoMenu);
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::settingsMenu) << "the reset dialog closes";
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);
}

TEST_F(InputsManagerMainScene, EscapeInALevelOpensAndClosesTheQuitPromptAndLeavesTheFinishScreen) {
  Settle();
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_beginner");
  Click("level1");
  ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  Escape();
  EXPECT_EQ(GlobalState::bottomMenuMode, BottomMenuMode::QuitGame);
  Escape();
  EXPECT_EQ(GlobalState::bottomMenuMode, BottomMenuMode::InGame);
  EXPECT_EQ(GlobalState::menuState, MenuState::inGameMenu);

  SolveLevel();
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);
  Escape();
  EXPECT_EQ(GlobalState::menuState, MenuState::levelsMenu);
}

TEST_F(InputsManagerMainScene, StrokesReportedOnlyAtTheirTurnsSolveALevel) {
  Settle();
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_beginner");
  Click("level1");
  ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  const auto solution = Solution();
  for (const auto& path : solution) {
    // The mouse reports the first cell, each cell where the path turns, and the last: every straight run
    // in between is one motion event.
    Mouse(true, CellPoint(path.front().first, path.front().second));
    for (std::size_t i = 1; i < path.size(); ++i) {
      const bool turns = i + 1 == path.size() || path[i + 1].first - path[i].first != path[i].first - path[i - 1].first ||
                         path[i + 1].second - path[i].second != path[i].second - path[i - 1].second;
      if (!turns) continue;
      MoveMouse(CellPoint(path[i].first, path[i].second));
      Step();
    }
    Mouse(false, CellPoint(path.back().first, path.back().second));
  }
  EXPECT_EQ(GameData::Instance().triesCount, static_cast<int32_t>(solution.size())) << "one move a pair";
  Settle();
  EXPECT_EQ(GlobalState::menuState, MenuState::finishMenu);
}

TEST_F(InputsManagerMainScene, HoldingAVolumeButtonStepsOnTheFramesOfTheRepeat) {
  Settle();
  Click("menu_button_bg_settings");
  ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
  const platform::Vec2 minus = CentreOf("optionsSoundMinusButton");
  // Answers the frames, counted from the press as frame 1, on which the level went down by one.
  const auto hold = [&](int frames) {
    std::vector<int> steps;
    int level = gui->soundVolumeLevel;
    Mouse(true, minus);  // runs frame 1
    for (int frame = 1; frame <= frames; ++frame) {
      if (frame > 1) Step();
      if (gui->soundVolumeLevel != level) {
        EXPECT_EQ(gui->soundVolumeLevel, level - 1) << "frame " << frame;
        steps.push_back(frame);
        level = gui->soundVolumeLevel;
      }
    }
    Mouse(false, minus);
    return steps;
  };
  EXPECT_EQ(hold(56), (std::vector<int>{1, 10, 19, 26, 32, 37, 42, 46, 49, 52, 54, 56})) << "first hold";
  EXPECT_EQ(hold(47), (std::vector<int>{1, 10, 17, 23, 28, 33, 37, 40, 43, 45, 47})) << "after a release";
}

}  // namespace
}  // namespace tonepath
