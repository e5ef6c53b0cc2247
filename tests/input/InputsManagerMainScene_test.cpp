// Escape, pressed as a player presses it in the window (an SDL key event through the desktop devices),
// takes one step back from every screen of the main scene.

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

}  // namespace
}  // namespace tonepath
