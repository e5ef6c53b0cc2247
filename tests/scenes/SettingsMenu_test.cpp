// The settings menu in the game's own scene, driven by the mouse frame by frame: what leaving it writes,
// the volume a relaunch shows, the way back it offers, and the progress reset reaching the disk.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/SaveStore.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

using platform::PlayerPrefs;

class SettingsMenuTest : public test::MainRoadFixture {
 protected:
  // A new run of the game on the store as it is on disk.
  void Relaunch() {
    PlayerPrefs::ResetShared();
    SaveStore::ResetForTests();
    GlobalState::ResetForTests();
    LoadMainScene();
    Settle();
  }
  // A store on disk that holds these settings and progress, then a launch on it.
  void LaunchWithVolume(int level) {
    PlayerPrefs::Shared().DeleteAll();
    SaveStore::ResetForTests();
    SaveStore::soundVolume = static_cast<float>(level) / 100.0f;
    ASSERT_TRUE(SaveStore::SaveSettings(false));
    ASSERT_TRUE(SaveStore::SaveSettingsVersion(false));
    ASSERT_TRUE(SaveStore::SaveProgress(false));
    ASSERT_TRUE(SaveStore::SaveProgressVersion(false));
    ASSERT_TRUE(SaveStore::FlushSaves());
    Relaunch();
  }
  static std::string FileOnDisk() {
    std::ifstream in(PlayerPrefs::Shared().file(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The level on the settings card (which need not be open).
  std::string ShownVolume() const { return gui->optionsSoundVolumeText->text; }
  // A press and release on a volume button: one step.
  void VolumeStep(const char* button) {
    ClickAt(CentreOf(button));
    Step();
  }
};

TEST_F(SettingsMenuTest, LeavingWritesTheSettingsOnlyWhenAComparedValueChanged) {
  enum class Do { plus, minus, simpleSounds, resetDialogCancelled, resetConfirmedThenBack };
  struct Case {
    std::string name;
    int startLevel;
    std::vector<Do> steps;
    bool written;
    int levelAfterRelaunch;
  };
  std::vector<Case> cases = {
      {"no change", 50, {}, false, 50},
      {"50 -> 51 -> 50", 50, {Do::plus, Do::minus}, false, 50},
      {"simple sounds off and on again", 50, {Do::simpleSounds, Do::simpleSounds}, false, 50},
      {"a change, the reset dialog, back", 50, {Do::plus, Do::resetDialogCancelled}, true, 51},
      {"a change, a confirmed reset, back", 50, {Do::minus, Do::resetConfirmedThenBack}, true, 49},
      {"the reset dialog, then a change", 50, {Do::resetDialogCancelled, Do::plus}, true, 51},
  };
  // Every level, reached by one step from its neighbour, survives the save and a relaunch (each row
  // starts where the one before it left the store).
  for (int level = 0; level <= 100; ++level) {
    cases.push_back({"volume " + std::to_string(level), level == 0 ? 1 : level - 1,
                     {level == 0 ? Do::minus : Do::plus}, true, level});
  }

  int storedLevel = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.startLevel != storedLevel) LaunchWithVolume(c.startLevel);
    Click("menu_button_bg_settings");
    ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
    EXPECT_EQ(ShownVolume(), std::to_string(c.startLevel)) << "as stored";
    const std::string settingsBefore = PlayerPrefs::Shared().GetString(SaveStore::settingsKey);
    const std::string fileBefore = FileOnDisk();
    for (Do step : c.steps) {
      switch (step) {
        case Do::plus: VolumeStep("optionsSoundPlusButton"); break;
        case Do::minus: VolumeStep("optionsSoundMinusButton"); break;
        case Do::simpleSounds: Click("optionsSimpleSoundsButtonImageBG"); break;
        case Do::resetDialogCancelled:
          Click("optionsLevelResetButton");
          ASSERT_EQ(GlobalState::menuState, MenuState::infoMenu);
          Click("infoCancelBGButtonImage");
          break;
        case Do::resetConfirmedThenBack:
          Click("optionsLevelResetButton");
          Click("infoConfirmBGButtonImage");
          Click("infoOptionsBGButtonImage");
          break;
      }
    }
    ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
    Click("optionsHomeBGButtonImage");
    ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
    // Every save draws a fresh cipher salt, so an unchanged record was not written.
    EXPECT_EQ(PlayerPrefs::Shared().GetString(SaveStore::settingsKey) != settingsBefore, c.written);
    if (!c.written) {
      EXPECT_EQ(FileOnDisk(), fileBefore) << "nothing flushed";
    }

    Relaunch();
    EXPECT_EQ(ShownVolume(), std::to_string(c.levelAfterRelaunch));
    EXPECT_EQ(gui->soundVolumeLevel, c.levelAfterRelaunch);
    storedLevel = gui->soundVolumeLevel;
  }
}

TEST_F(SettingsMenuTest, TheWayBackShowsTheIconOfWhereItLeads) {
  struct Visit {
    const char* from;       // the way to the menu settings are opened from, from the main menu
    MenuState returnsTo;
    bool levelsIcon;
  };
  const Visit visits[] = {
      {"main", MenuState::mainMenu, false},
      {"levels", MenuState::levelsMenu, true},
      {"main", MenuState::mainMenu, false},  // after a visit from the levels menu
      {"difficulty", MenuState::difficultyMenu, false},
      {"main", MenuState::mainMenu, false},
  };
  Settle();
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.from);
    const std::string from = v.from;
    if (from != "main") Click("menu_button_bg_play");
    if (from == "levels") Click("menu_button_bg_difficulty_beginner");
    Click(from == "main" ? "menu_button_bg_settings" : from == "levels" ? "levelsOptionsBGButtonImage"
                                                                         : "difficultyOptionsBGButtonImage");
    ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
    EXPECT_EQ(Shown("optionsLevelsBGButtonImage"), v.levelsIcon);
    EXPECT_EQ(Shown("optionsHomeBGButtonImage"), !v.levelsIcon);
    Click(v.levelsIcon ? "optionsLevelsBGButtonImage" : "optionsHomeBGButtonImage");
    EXPECT_EQ(GlobalState::menuState, v.returnsTo);
    if (v.returnsTo == MenuState::levelsMenu) Click("levelsDifficultyBGButtonImage");
    if (v.returnsTo != MenuState::mainMenu) Click("difficultyExitAppBGButtonImage");
    ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  }
}

TEST_F(SettingsMenuTest, AConfirmedResetIsOnDiskBeforeTheGameEnds) {
  SaveStore::levelStatesBeginner[0] = 3;
  SaveStore::levelScoresBeginner[0] = 42;
  ASSERT_TRUE(SaveStore::SaveProgress(true));
  Relaunch();
  ASSERT_EQ(SaveStore::levelStatesBeginner[0], 3);
  Click("menu_button_bg_settings");
  Click("optionsLevelResetButton");
  Click("infoConfirmBGButtonImage");
  ASSERT_EQ(SaveStore::levelStatesBeginner[0], 0);

  Relaunch();  // the game killed: no quit-time save
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], 0);
  EXPECT_EQ(SaveStore::levelScoresBeginner[0], 0);
}

}  // namespace
}  // namespace tonepath
