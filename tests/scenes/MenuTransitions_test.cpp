// Every menu transition of the main scene, one after another in the scene as it is built: input is off
// from a transition's start, and once its slide has ended the new menu state is set, exactly that state's
// input maps are on and the shown panel takes the pointer again. A slide whose end event never came
// would leave every map off and fail here.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ui/CanvasGroup.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

// One row of a table that Run plays. The call in start begins the transition directly on
// GUIManager, and the other fields say what must hold once its slide is over. Rows build on each
// other: each one starts in the state that the row before it left.
struct TransitionStep {
  const char* name;
  std::function<void(GUIManager&)> start;
  MenuState state;
  std::vector<std::string> maps;
  // May be a path with slashes, which names a child further down, such as one group of bottom
  // buttons.
  const char* panel;  // the panel object that must be shown and take the pointer; null for none
};

class MenuTransitionsTest : public test::MainRoadFixture {
 protected:
  // Returns names and not a count, so that comparing the list catches a map that is missing as
  // well as one too many. The names come in MapNames() order, and an expected list must have the
  // same order.
  std::vector<std::string> MapsOn() const {
    std::vector<std::string> on;
    for (std::string_view name : InputMaster::MapNames()) {
      if (inputs->controls->asset().FindActionMap(name, true)->enabled()) on.emplace_back(name);
    }
    return on;
  }
  // Needs a settled scene at the start and leaves one behind. The trace puts the row's name into
  // each failure message. A missing panel or group ends the whole run, while the other checks let
  // the next rows go on.
  void Run(const std::vector<TransitionStep>& steps) {
    for (const TransitionStep& step : steps) {
      SCOPED_TRACE(step.name);
      step.start(*gui);
      // One frame lands inside the slide, the one time when the maps can be seen to be off. After
      // Settle they are on again and a transition that never switched them off would go unnoticed.
      Step1();
      EXPECT_TRUE(MapsOn().empty()) << "input stays off while the bars slide";
      Settle();
      EXPECT_EQ(GlobalState::menuState, step.state);
      EXPECT_EQ(MapsOn(), step.maps);
      if (step.panel != nullptr) {
        const platform::GameObject* panel = Find(step.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        const auto* group = panel->GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // Both flags are needed for the panel to count as taking the pointer again; being visible
        // is not enough.
        EXPECT_TRUE(group->interactable && group->blocksRaycasts);
      }
    }
  }
  void Step1() { MainRoadFixture::Step(); }
  // Sends a key down and a key up, each followed by a frame, so that the game sees the press and
  // the release apart and the next call counts as a new press. It does not wait for the transition
  // that follows: callers settle afterwards.
  void PressEscape() {
    for (bool down : {true, false}) {
      // The braces zero the whole event, so the fields not set below, such as the modifiers and
      // the repeat count, hold no stray values.
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      e.key.keysym.sym = SDLK_ESCAPE;
      devices->HandleEvent(e);
      Step1();
    }
  }
  // Needs a level in play, and leaves the finish screen settled and open to input.
  void Win() {
    SolveLevel();
    Settle();
    ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);
  }
};

// These lists say which maps belong to a state, not in which order. One with two names has to go
// through order() before it is compared with MapsOn().
const std::vector<std::string> kMain{"UIMainMenu", "UI"};
const std::vector<std::string> kUi{"UI"};
const std::vector<std::string> kOptions{"UIOptionsMenu", "UI"};
const std::vector<std::string> kInfo{"UIInfoSubMenu", "UI"};
const std::vector<std::string> kQuit{"UIQuitMenu", "UI"};
const std::vector<std::string> kInGame{"UIInGame"};
const std::vector<std::string> kFinish{"UIFinishMenu", "UI"};

TEST_F(MenuTransitionsTest, OutOfGameMenusGiveInputBack) {
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  const auto order = [](std::vector<std::string> maps) {
    // The expected lists follow the description's map order.
    std::vector<std::string> sorted;
    // The outer loop runs over the description's names, so the result takes their order: if UI
    // comes before UIMainMenu there, {UIMainMenu, UI} turns into {UI, UIMainMenu}. A name that the
    // description does not hold drops out.
    for (std::string_view name : InputMaster::MapNames()) {
      for (const std::string& m : maps) {
        if (m == name) sorted.push_back(m);
      }
    }
    return sorted;
  };
  // A single walk in which the order of the rows matters. The settings are opened from the main,
  // the difficulty and the levels menu in turn, and the same BackFromSettingsMenu call must return
  // to whichever it was. The confirmed reset stays in its dialog, yet it too has to switch input
  // off and give it back.
  Run({
      {"main to difficulty", [](GUIManager& g) { g.ShowDifficultyMenu(true); }, MenuState::difficultyMenu, order(kUi),
       "menuDifficultyObject"},
      {"difficulty back to main", [](GUIManager& g) { g.BackToMainMenu(); }, MenuState::mainMenu, order(kMain),
       "menuMainObject"},
      {"main to settings", [](GUIManager& g) { g.ShowSettingsMenu(); }, MenuState::settingsMenu, order(kOptions),
       "menuSettingsObject"},
      {"settings to reset dialog", [](GUIManager& g) { g.ShowInfoMenu(); }, MenuState::infoMenu, order(kInfo),
       "menuInfoObject"},
      {"reset confirmed", [](GUIManager& g) { g.ConfirmResetAllLevels(true); }, MenuState::infoMenu, order(kInfo),
       "menuInfoObject"},
      {"reset dialog back to settings", [](GUIManager& g) { g.BackToSettingsMenu(true); }, MenuState::settingsMenu,
       order(kOptions), "menuSettingsObject"},
      {"settings back to main", [](GUIManager& g) { g.BackFromSettingsMenu(true); }, MenuState::mainMenu,
       order(kMain), "menuMainObject"},
      {"main to exit dialog", [](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuState::exitMenu, order(kQuit),
       "menuExitObject"},
      {"exit dialog back to main", [](GUIManager& g) { g.BackToMainMenu(); }, MenuState::mainMenu, order(kMain),
       "menuMainObject"},
      {"main to difficulty again", [](GUIManager& g) { g.ShowDifficultyMenu(true); }, MenuState::difficultyMenu,
       order(kUi), "menuDifficultyObject"},
      {"difficulty to settings", [](GUIManager& g) { g.ShowSettingsMenu(); }, MenuState::settingsMenu,
       order(kOptions), "menuSettingsObject"},
      {"settings back to difficulty", [](GUIManager& g) { g.BackFromSettingsMenu(true); },
       MenuState::difficultyMenu, order(kUi), "menuDifficultyObject"},
      {"difficulty to levels", [](GUIManager& g) { g.ShowLevelsMenu(2); }, MenuState::levelsMenu, order(kUi),
       "menuLevelsObject"},
      {"levels to settings", [](GUIManager& g) { g.ShowSettingsMenu(); }, MenuState::settingsMenu, order(kOptions),
       "menuSettingsObject"},
      {"settings back to levels", [](GUIManager& g) { g.BackFromSettingsMenu(true); }, MenuState::levelsMenu,
       order(kUi), "menuLevelsObject"},
      {"levels back to difficulty", [](GUIManager& g) { g.BackToDifficultyMenu(); }, MenuState::difficultyMenu,
       order(kUi), "menuDifficultyObject"},
  });
  EXPECT_EQ(TextOf("text_menu_title_levels").empty(), false);
}

TEST_F(MenuTransitionsTest, InGameBarAndFinishScreenGiveInputBack) {
  Settle();
  // Each of these calls starts a slide, so each is settled before the next one is made.
  gui->ShowDifficultyMenu(true);
  Settle();
  gui->ShowLevelsMenu(0);
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  // Makes the start call for a level index counted from 0. StartGameButton takes no number, so
  // cLevel has to be set before it. The index is captured by value because the returned function
  // runs after this one has ended.
  const auto level = [](int n) {
    return [n](GUIManager& g) {
      GameData::Instance().cLevel = n;
      g.StartGameButton(true);
    };
  };
  // The prompts do not change the menu state, so it is the path of the shown button group that
  // tells them apart. Restart, quit and hint are each opened twice, once to cancel and once to
  // confirm. The last row starts a level again, because the finish checks below begin by winning
  // one.
  Run({
      {"level start", level(0), MenuState::inGameMenu, kInGame, "menuInGameObject"},
      {"restart prompt", [](GUIManager& g) { g.RestartGameButton(); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameRestartGameBottomButtons"},
      {"restart cancelled", [](GUIManager& g) { g.RestartGameCanceled(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameStartGameBottomButtons"},
      {"restart prompt again", [](GUIManager& g) { g.RestartGameButton(); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject"},
      {"restart confirmed", [](GUIManager& g) { g.RestartGameConfirmed(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameStartGameBottomButtons"},
      {"quit prompt", [](GUIManager& g) { g.QuitToLevelsMenu(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameQuitGameBottomButtons"},
      {"quit cancelled", [](GUIManager& g) { g.QuitToLevelsMenuCanceled(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameStartGameBottomButtons"},
      {"hint prompt", [](GUIManager& g) { g.WatchAdButton(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameWatchAdBottomButtons"},
      {"hint cancelled", [](GUIManager& g) { g.WatchAdButtonCanceled(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameStartGameBottomButtons"},
      {"hint prompt again", [](GUIManager& g) { g.WatchAdButton(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject"},
      {"hint confirmed without an advert", [](GUIManager& g) { g.WatchAdButtonConfirmed(true); },
       MenuState::inGameMenu, kInGame,
       "menuInGameObject/menuInGameBottom/menuInGameButtons/menuInGameStartGameBottomButtons"},
      {"quit prompt again", [](GUIManager& g) { g.QuitToLevelsMenu(true); }, MenuState::inGameMenu, kInGame,
       "menuInGameObject"},
      {"quit confirmed", [](GUIManager& g) { g.QuitToLevelsMenuConfirmed(true); }, MenuState::levelsMenu, kUi,
       "menuLevelsObject"},
      {"level start again", level(0), MenuState::inGameMenu, kInGame, "menuInGameObject"},
  });
  EXPECT_EQ(GameData::Instance().tipUsed, 0) << "a restart clears the hint count";

  // Wins the level in play, checks the finish screen, then runs one transition away from it as a
  // table of a single row. It can be called again only if that transition led back into a level.
  const auto finish = [this](const char* name, std::function<void(GUIManager&)> start, MenuState state,
                             std::vector<std::string> maps, const char* panel) {
    Win();
    std::vector<std::string> finishMaps;
    // Filtering the description's names gives the expected list in the order that MapsOn() uses,
    // with no need to sort it.
    for (std::string_view n : InputMaster::MapNames()) {
      if (n == "UI" || n == "UIFinishMenu") finishMaps.emplace_back(n);
    }
    EXPECT_EQ(MapsOn(), finishMaps) << "finish screen of " << name;
    EXPECT_TRUE(Find("menuFinishObject")->activeInHierarchy());
    Run({{name, std::move(start), state, std::move(maps), panel}});
  };
  finish("finish: restart", [](GUIManager& g) { g.RestartGameConfirmed(true); }, MenuState::inGameMenu, kInGame,
         "menuInGameObject");
  finish("finish: next level", [](GUIManager& g) { g.NextLevelButton(); }, MenuState::inGameMenu, kInGame,
         "menuInGameObject");
  // The restart before kept index 0 and the next-level button raised it to 1.
  EXPECT_EQ(GameData::Instance().cLevel, 1);
  // Has to be the last of the three: it leaves no level in play for another win.
  finish("finish: to the levels menu", [](GUIManager& g) { g.QuitToLevelsMenuConfirmed(true); },
         MenuState::levelsMenu, kUi, "menuLevelsObject");
}

TEST_F(MenuTransitionsTest, TheBackKeyStepsBackThroughTheMenus) {
  Settle();
  gui->ShowDifficultyMenu(true);
  Settle();
  gui->ShowLevelsMenu(1);
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  // The states after each of four presses, starting from the levels menu. At the main menu the key
  // opens the exit dialog, and pressed there it closes the dialog again.
  const MenuState expected[] = {MenuState::difficultyMenu, MenuState::mainMenu, MenuState::exitMenu,
                                MenuState::mainMenu};
  for (MenuState state : expected) {
    PressEscape();
    Settle();
    EXPECT_EQ(GlobalState::menuState, state);
    // If input had not come back, the next press would find no map to act on.
    EXPECT_FALSE(MapsOn().empty());
  }
}

// Each screen shows its own header in the top bar and no other, whichever screen it was entered from:
// a header left on would lie over the next screen's, over the heads-up display and the finish screen.
TEST_F(MenuTransitionsTest, EachScreenShowsOnlyItsOwnHeader) {
  // Collects whatever headers are shown and does not just look for the expected one, so a header
  // left on by an earlier screen makes the comparison fail.
  const auto headers = [this] {
    std::vector<std::string> shown;
    for (const char* name :
         {"mainHeaderTopHUD", "levelsHeaderTopHUD", "settingsHeaderTopHUD", "inGameTopHUD", "exitHeaderTopHUD"}) {
      if (Shown(name)) shown.emplace_back(name);
    }
    return shown;
  };
  using Names = std::vector<std::string>;
  // Some headers serve two screens: the difficulty menu keeps the main header, and the finish
  // screen keeps the in-game one.
  const Names main{"mainHeaderTopHUD"};
  const Names levels{"levelsHeaderTopHUD"};
  const Names settings{"settingsHeaderTopHUD"};
  const Names inGame{"inGameTopHUD"};
  // From the main menu the settings keep the return button they showed last; either goes back.
  const auto settingsBack = [this] {
    // Chosen when the row runs and not when the table is built, since the button shown depends on
    // the walk so far. In this walk the visit before came from the levels menu.
    Click(Shown("optionsHomeBGButtonImage") ? "optionsHomeBGButtonImage" : "optionsLevelsBGButtonImage");
  };
  Settle();
  EXPECT_EQ(headers(), main);
  struct Walk {
    const char* what;
    // Has to leave the scene settled, because the headers are read straight after it. That is why
    // the rows that use the back key add a Settle of their own.
    std::function<void()> act;
    Names expected;
  };
  // The settings are entered from the levels, the difficulty and the main menu, so a header left
  // over from any of these would show. The finish row needs the level that the row before it
  // starts.
  const std::vector<Walk> walk{
      {"difficulty menu", [this] { Click("menu_button_bg_play"); }, main},
      {"levels menu", [this] { Click("menu_button_bg_difficulty_beginner"); }, levels},
      {"settings from the levels menu", [this] { Click("levelsOptionsBGButtonImage"); }, settings},
      {"back to the levels menu", [this] { Click("optionsLevelsBGButtonImage"); }, levels},
      {"back key to the difficulty menu", [this] { PressEscape(); Settle(); }, main},
      {"settings from the difficulty menu", [this] { Click("difficultyOptionsBGButtonImage"); }, settings},
      {"back to the difficulty menu", [this] { Click("optionsHomeBGButtonImage"); }, main},
      {"levels menu again", [this] { Click("menu_button_bg_difficulty_beginner"); }, levels},
      {"settings again", [this] { Click("levelsOptionsBGButtonImage"); }, settings},
      {"back to the levels menu again", [this] { Click("optionsLevelsBGButtonImage"); }, levels},
      {"level 1", [this] { Click("level1"); }, inGame},
      {"finish screen", [this] { Win(); }, inGame},
      {"levels menu from the finish screen", [this] { Click("finishHomeBGButtonImage"); }, levels},
      {"difficulty menu by the back key", [this] { PressEscape(); Settle(); }, main},
      {"main menu by the back key", [this] { PressEscape(); Settle(); }, main},
      {"settings from the main menu", [this] { Click("menu_button_bg_settings"); }, settings},
      {"back to the main menu", settingsBack, main},
      {"exit dialog", [this] { Click("menu_button_bg_exit"); }, Names{"exitHeaderTopHUD"}},
      {"back from the exit dialog", [this] { Click("exitCancelBGButtonImage"); }, main},
  };
  // A wrong header does not stop the walk, and each row goes on from where the last one ended, so
  // when several rows fail the first is the one to look at.
  for (const Walk& step : walk) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(headers(), step.expected);
  }
}

}  // namespace
}  // namespace tonepath
