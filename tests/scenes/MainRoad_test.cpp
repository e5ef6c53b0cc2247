// The road a player takes, driven frame by frame with the mouse: launch and the start fade, the main,
// difficulty and levels menus, a level played and won, the finish screen, next level, restart, quit to
// the levels menu, and the main scene entered a second time.
#include <string>

#include "board/LinkDot.h"
#include "core/LevelManager.h"
#include "menus/LevelsMenuManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

// Queries on the input maps and the fade overlay, plus two shortcuts that must run in order:
// ToLevelsMenu first, then StartLevel, because the level buttons are clicked in the levels menu.
class MainRoadTest : public test::MainRoadFixture {
 protected:
  // The result of the lookup is dereferenced at once, so the name must be one that the action
  // asset holds.
  bool MapOn(const char* name) const { return inputs->controls->asset().FindActionMap(name, true)->enabled(); }
  // Walks InputMaster's own list of names, so a map added there is counted without a change here.
  // A count of 1 together with MapOn("UIInGame") shows that no other map is on.
  int MapsOn() const {
    int on = 0;
    for (std::string_view name : InputMaster::MapNames()) {
      on += inputs->controls->asset().FindActionMap(name, true)->enabled() ? 1 : 0;
    }
    return on;
  }
  float OverlayAlpha() const { return fader->FadeImgOverAll->color.a; }
  // Either the image switched off or an inactive object up the hierarchy counts as hidden, so the
  // tests do not depend on which of the two ends the fade.
  bool OverlayShown() const {
    return fader->FadeImgOverAll->enabled && fader->FadeImgOverAll->gameObject().activeInHierarchy();
  }
  // The Settle lets the main menu slide in first: input is off during the slide, and a click made
  // then would be lost.
  void ToLevelsMenu() {
    Settle();
    Click("menu_button_bg_play");
    Click("menu_button_bg_difficulty_beginner");
  }
  // The number is the one on the button, counted from 1, while cLevel and the save arrays count
  // from 0: StartLevel(1) plays index 0 and StartLevel(100) index 99. A failed ASSERT leaves this
  // helper, not the calling test.
  void StartLevel(int number) {
    Click("level" + std::to_string(number));
    ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  }
};

TEST_F(MainRoadTest, LaunchFadesInOverOneSecondAndShowsTheMainMenu) {
  // The load's frame was the fader's first fixed step.
  EXPECT_TRUE(OverlayShown());
  // One of the fade's 30 steps has run, so the alpha is 1 - 1/30 = 29/30, about 0.967.
  EXPECT_NEAR(OverlayAlpha(), 29.0f / 30.0f, 1e-4f);
  EXPECT_EQ(MapsOn(), 0) << "no input while the menu slides in";
  // With the load's step this makes 15 of 30, an alpha near 0.5. The bounds below leave about
  // three steps of play on either side, as each step takes off 1/30.
  Step(14);
  EXPECT_TRUE(OverlayShown());
  EXPECT_GT(OverlayAlpha(), 0.4f);
  EXPECT_LT(OverlayAlpha(), 0.6f);
  Step(15);  // 30 fixed steps of the fader in all
  EXPECT_FALSE(OverlayShown());
  Settle();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);
  EXPECT_TRUE(GlobalState::appLoaded);
  EXPECT_TRUE(MapOn("UI"));
  EXPECT_TRUE(MapOn("UIMainMenu"));
  EXPECT_TRUE(Shown("menuMainObject"));
  EXPECT_TRUE(Shown("mainHeaderTopHUD"));
}

TEST_F(MainRoadTest, DifficultyMenuCountsSolvedLevelsAndLevelsMenuShowsStars) {
  // The counts go by solved levels and not by stars: the states 3 and 1 give 2/60 where a sum
  // would give 4, and the single easy state of 2 gives 1/100.
  SaveStore::levelStatesBeginner[0] = 3;
  SaveStore::levelStatesBeginner[1] = 1;
  SaveStore::levelStatesEasy[4] = 2;
  // Index 1 is level 2, which therefore shows the dot below, while level 1, solved without help,
  // shows the stripes.
  SaveStore::levelUsedHelpBeginner[1] = true;
  Settle();
  Click("menu_button_bg_play");
  EXPECT_EQ(GlobalState::menuState, MenuState::difficultyMenu);
  EXPECT_TRUE(MapOn("UI"));
  EXPECT_FALSE(MapOn("UIMainMenu"));
  EXPECT_EQ(TextOf("text_menu_beginner_levels_status"), "2/60");
  EXPECT_EQ(TextOf("text_menu_easy_levels_status"), "1/100");
  EXPECT_EQ(TextOf("text_menu_master_levels_status"), "0/100");

  Click("menu_button_bg_difficulty_beginner");
  EXPECT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  EXPECT_EQ(GameData::Instance().difficulty, 0);
  // The beginner pack ends at 60, so the buttons beyond it must be hidden; the custom pack, for
  // one, shows its button 100.
  EXPECT_TRUE(Shown("level60"));
  EXPECT_FALSE(Shown("level61"));
  EXPECT_TRUE(Shown("level1/Stripes"));
  EXPECT_FALSE(Shown("level1/Dot"));
  EXPECT_TRUE(Shown("level2/Dot")) << "solved with a hint";
  EXPECT_FALSE(Shown("level3/Stripes"));
  const auto* lock = Find("level3/Lock")->GetComponent<platform::Image>();
  EXPECT_FALSE(lock->enabled()) << "every level is open";
}

TEST_F(MainRoadTest, CustomPackLocksTheSlotsNotInUse) {
  // Index 1 is the second slot, so level2 must be open and level1, whose slot stays unused,
  // locked.
  SaveStore::customSlotUsed[1] = true;
  Settle();
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_custom");
  ASSERT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  EXPECT_TRUE(Shown("level100"));
  const auto lockOf = [](const std::string& level) { return Find(level + "/Lock")->GetComponent<platform::Image>(); };
  EXPECT_TRUE(lockOf("level1")->enabled());
  EXPECT_FALSE(lockOf("level2")->enabled());
  // A locked slot takes no click: the menu stays.
  ClickAt(CentreOf("level1"));
  // Gives a click that was wrongly accepted the time to finish its transition; read at once, the
  // state could still be the old one.
  Settle();
  EXPECT_EQ(GlobalState::menuState, MenuState::levelsMenu);
}

TEST_F(MainRoadTest, LevelIsPlayedWonAndTheFinishScreenShowsTheResult) {
  ToLevelsMenu();
  StartLevel(1);
  EXPECT_EQ(GlobalState::levelsSinceLastAd, 1) << "the slide-out's end event ran the preparation once";
  EXPECT_TRUE(MapOn("UIInGame"));
  EXPECT_EQ(MapsOn(), 1);
  EXPECT_TRUE(GlobalState::gameRunning);
  EXPECT_EQ(TextOf("text_gui_level_tries_count"), "0");
  EXPECT_EQ(TextOf("text_gui_level_complete_count"), "0%");
  EXPECT_EQ(TextOf("text_gui_level_score_count"), "-");
  EXPECT_FALSE(Shown("text_gui_level_help_count"));

  const auto solution = Solution();
  ASSERT_FALSE(solution.empty());
  // The first stroke is played alone to see the count go from 0 to 1 in the middle of a level. The
  // loop below goes on from index 1, so no stroke is drawn twice.
  Stroke(solution.front());
  EXPECT_EQ(TextOf("text_gui_level_tries_count"), "1");
  for (std::size_t k = 1; k < solution.size(); ++k) Stroke(solution[k]);
  Settle();

  EXPECT_EQ(GlobalState::menuState, MenuState::finishMenu);
  EXPECT_TRUE(MapOn("UIFinishMenu"));
  // Each stroke of the solution counts as one try, and without hints the total score equals the
  // tries. A solution of four strokes would show 4 tries, 0 hints and a score of 4.
  const std::string moves = std::to_string(solution.size());
  EXPECT_EQ(TextOf("text_gui_finish_tries_count"), moves);
  EXPECT_EQ(TextOf("text_gui_finish_help_used_count"), "0");
  EXPECT_EQ(TextOf("text_gui_finish_score_total_count"), moves);
  EXPECT_FALSE(Shown("text_gui_finish_best_score_count")) << "first completion: no best yet";
  EXPECT_FALSE(Shown("text_gui_finish_new_best_score_title"));
  EXPECT_EQ(gui->gui_finish_star1_image->sprite, gui->gui_icon_star_gold);
  EXPECT_TRUE(Shown("finishGoldParticlesGO"));
  EXPECT_TRUE(Shown("finishNextBGButtonImage"));
  EXPECT_FALSE(gui->levelsMenuManager->linkDot->inGameContainer->activeSelf()) << "the board hides";
  // The clock froze at the win: the finish screen and the heads-up display agree, seconds later too.
  StepSeconds(2.5f);
  EXPECT_EQ(TextOf("text_gui_finish_time_s_count"), TextOf("text_gui_level_time_s_count"));
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], 3);
  EXPECT_EQ(SaveStore::levelScoresBeginner[0], static_cast<int>(solution.size()));
  EXPECT_EQ(SaveStore::finishedGamesCount, 1);

  // The progress record was written: a fresh load reads the stars back.
  SaveStore::levelStatesBeginner[0] = 0;
  // The state was zeroed in memory just before, so a 3 can only come from the stored record. The
  // version is loaded ahead of the progress, the same order as for the settings.
  SaveStore::LoadProgressVersion();
  SaveStore::LoadProgress();
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], 3);
}

// The last level of a pack, finished with a better score than the stored best: the best and "new best"
// are shown, the time and the best stand on one row, and without the next-level button the finish dock's
// three buttons stay centred.
TEST_F(MainRoadTest, FinishingAPacksLastLevelBeatingItsBest) {
  // Index 99 is level 100. A lower score is better, since the score grows with the strokes, so the
  // stored 99 is beaten by a solution of fewer strokes.
  SaveStore::levelScoresEasy[99] = 99;
  Settle();
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_easy");
  StartLevel(100);
  EXPECT_EQ(TextOf("text_gui_level_name"), "100");
  SolveLevel();
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);
  EXPECT_TRUE(Shown("text_gui_finish_best_score_count"));
  // The label keeps the best that stood before this win, 99, while the title checked next
  // announces that it was beaten.
  EXPECT_EQ(TextOf("text_gui_finish_best_score_count"), "99");
  EXPECT_TRUE(Shown("text_gui_finish_new_best_score_title"));
  EXPECT_FALSE(Shown("finishNextBGButtonImage"));

  EXPECT_NEAR(CentreOf("text_gui_finish_best_score_count").y, CentreOf("text_gui_finish_time_m_count").y, 0.5f);
  EXPECT_NEAR(CentreOf("text_gui_finish_best_score_title").y, CentreOf("text_gui_finish_time_title").y, 0.5f);
  // With the next button gone three are left: restart has to stand on the middle, and home as far
  // to its left as the theme button is to its right. If home is 200 units left of the middle,
  // theme must be 200 units right of it.
  const float home = CentreOf("finishHomeBGButtonImage").x;
  const float restart = CentreOf("finishRestartBGButtonImage").x;
  const float theme = CentreOf("finishDayNightModeBGButtonImage").x;
  const float middle = platform::Screen::kReferenceWidth * 0.5f;
  EXPECT_NEAR(restart, middle, 0.5f);
  EXPECT_NEAR(middle - home, theme - middle, 0.5f);
}

TEST_F(MainRoadTest, NextLevelRestartAndQuitToTheLevelsMenu) {
  ToLevelsMenu();
  StartLevel(1);
  SolveLevel();
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);

  Click("finishNextBGButtonImage");
  EXPECT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  // The index moves from 0 to 1, which the level name shows as "2".
  EXPECT_EQ(GameData::Instance().cLevel, 1);
  // Each level start adds one: the first level made it 1, the next level makes it 2. A preparation
  // that ran twice would show up here as a higher number.
  EXPECT_EQ(GlobalState::levelsSinceLastAd, 2);
  EXPECT_EQ(TextOf("text_gui_level_name"), "2");
  EXPECT_TRUE(MapOn("UIInGame"));
  EXPECT_TRUE(gui->levelsMenuManager->linkDot->inGameContainer->activeSelf());

  // A stroke has to be on the board first, or the reset to 0 tries after the restart would prove
  // nothing.
  Stroke(Solution().front());
  EXPECT_EQ(TextOf("text_gui_level_tries_count"), "1");
  Click("inGameRestartBGButtonImage");
  EXPECT_TRUE(Shown("menuInGameRestartGameBottomButtons"));
  // The prompt only swaps the bottom buttons; the in-game map must stay on, since the confirm and
  // cancel buttons are used under it.
  EXPECT_TRUE(MapOn("UIInGame"));
  Click("inGameRestartGameConfirmBGButtonImage");
  EXPECT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  EXPECT_EQ(GameData::Instance().cLevel, 1);
  EXPECT_EQ(GameData::Instance().triesCount, 0);
  EXPECT_EQ(TextOf("text_gui_level_tries_count"), "0");
  EXPECT_TRUE(Shown("menuInGameStartGameBottomButtons"));

  // The quit prompt is opened twice: cancelling brings the start buttons back and keeps the level,
  // and confirming leaves for the levels menu.
  Click("inGameHomeBGButtonImage");
  EXPECT_TRUE(Shown("menuInGameQuitGameBottomButtons"));
  Click("inGameQuitGameCancelBGButtonImage");
  EXPECT_TRUE(Shown("menuInGameStartGameBottomButtons"));
  EXPECT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  Click("inGameHomeBGButtonImage");
  Click("inGameQuitGameConfirmBGButtonImage");
  EXPECT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  EXPECT_TRUE(MapOn("UI"));
  EXPECT_FALSE(MapOn("UIInGame"));
  EXPECT_FALSE(GlobalState::gameRunning);
  EXPECT_TRUE(Shown("level1/Stripes")) << "the won level shows its stars";
}

TEST_F(MainRoadTest, SettingsSwitchTheBoardGridAndKeepItWhenLeft) {
  Settle();
  // The board's own renderer is held across the clicks, so the check after the switch shows that
  // the setting reaches the board at once and not just the saved value.
  const platform::SpriteRenderer* grid = gui->levelsMenuManager->linkDot->gridBG;
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->enabled) << "no grid by default";
  Click("menu_button_bg_settings");
  ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
  Click("optionsFieldBGButtonImageBG");
  EXPECT_TRUE(grid->enabled);
  EXPECT_EQ(gui->optionsFieldBGButtonImage->sprite, gui->fieldBGGridBGBSprite) << "the night icon";
  Click("optionsHomeBGButtonImage");
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);
  // Leaving with a changed setting saved the settings record.
  SaveStore::levelGridBG = 0;
  SaveStore::LoadSettingsVersion();
  SaveStore::LoadSettings();
  EXPECT_EQ(SaveStore::levelGridBG, 1);
}

TEST_F(MainRoadTest, HintPromptWithoutAnAdvertServiceSaysTheAdvertCouldNotLoad) {
  ToLevelsMenu();
  StartLevel(1);
  Click("inGameHintBGButtonImage");
  EXPECT_TRUE(Shown("menuInGameWatchAdBottomButtons"));
  // Must come before the comparison below, which would also pass if both the message and the label
  // were empty.
  EXPECT_FALSE(gui->adLoadFailedText.empty());
  EXPECT_EQ(TextOf("text_gui_ingame_watch_ad"), gui->adLoadFailedText);
  EXPECT_FALSE(Shown("inGameWatchAdConfirmBGButtonImage")) << "nothing to confirm";
  Click("inGameWatchAdCancelBGButtonImage");
  EXPECT_TRUE(Shown("menuInGameStartGameBottomButtons"));
  EXPECT_TRUE(MapOn("UIInGame"));
  // Opening the prompt and cancelling it must not cost a hint.
  EXPECT_EQ(GameData::Instance().tipUsed, 0);
}

TEST_F(MainRoadTest, SecondEntryIntoTheMainSceneSkipsTheStartFade) {
  Settle();
  // The precondition that makes the next load a second entry: the flag was set during the first
  // start and has to outlive the scene.
  ASSERT_TRUE(GlobalState::appLoaded);
  LoadMainScene();
  // Read straight after the load, the same moment at which the launch test still finds the overlay
  // at 29/30.
  EXPECT_FALSE(OverlayShown());
  Settle();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);
  EXPECT_TRUE(MapOn("UIMainMenu"));
}

}  // namespace
}  // namespace tonepath
