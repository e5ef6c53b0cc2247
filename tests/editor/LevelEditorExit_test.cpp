// Leaving the editor, frame by frame: the question when work could be lost, the panel a cancel returns
// to, the slide-out during which nothing takes input, the settings saved on the way (and on a closed
// window), and the main scene loaded behind the loading panel.
#include <functional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveCipher.h"
#include "core/SaveStore.h"
#include "editor/InputsManagerEditor.h"
#include "input/InputMaster.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Slider.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

class LevelEditorExitTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override { SaveStore::simpleSounds = false; }
  void TearDown() override {
    // The table is set through a static call and would outlast the test that swaps it, so it is
    // put back before the fixture is taken down.
    SaveCipher::UsePassPhraseTable({});
    EditorSceneFixture::TearDown();
  }

  static std::string Stored(const char* key) { return platform::PlayerPrefs::Shared().GetString(key); }
  static std::string OnDisk(const char* key) {
    // A second PlayerPrefs on the same file sees what has been written there, while Stored asks
    // the shared instance, which can hold values not yet saved.
    return platform::PlayerPrefs(platform::PlayerPrefs::Shared().file()).GetString(key);
  }
  int MapsOn() const {
    int on = 0;
    for (std::string_view name : InputMaster::MapNames()) {
      on += editor->inputsManagerEditor->controls->asset().FindActionMap(name, true)->enabled() ? 1 : 0;
    }
    return on;
  }
  // A new run of the game reads the settings from disk.
  void RelaunchAndLoadSettings() {
    folders_->Relaunch();
    SaveStore::LoadSettingsVersion();
    SaveStore::LoadSettings();
  }
  static std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }
  std::string OpenPanel() const {
    std::string shown;
    for (const char* panel : {"loadLevelGO", "exitEditorGO", "saveLevelGO", "levelTextInfo"}) {
      // Open panels are joined with "+", as in "loadLevelGO+exitEditorGO". A match with one name
      // therefore also proves that the other three are hidden, and an empty string means that none
      // is open.
      if (Shown(panel)) shown += std::string(shown.empty() ? "" : "+") + panel;
    }
    return shown;
  }
  void WinTheTest() {
    // A single two-cell path is enough for one use of the help button to win the test.
    Draw({{1, {{0, 0}, {1, 0}}}});
    editor->Play();
    editor->UseHelpButton();
    // A failed ASSERT in a helper leaves only the helper; the calling test carries on.
    ASSERT_TRUE(GameData::Instance().isWin);
  }
};

TEST_F(LevelEditorExitTest, TheQuestionAndWhereCancelLeads) {
  // The setUp functions run inside the loop, after the editor has been loaded for their row, not
  // while this table is built.
  const struct {
    const char* name;
    std::function<void()> setUp;
    const char* cancelledTo;
    EditorDialog dialog;
  } cases[] = {
      {"editing with a pair drawn", [this] { Draw({{1, {{0, 0}, {1, 0}}}}); }, "loadLevelGO",
       EditorDialog::LoadInEditor},
      {"testing, an empty board",
       [this] {
         Draw({{1, {{0, 0}, {1, 0}}}});
         editor->Play();
       },
       "levelTextInfo", EditorDialog::TextInfoInEditor},
      {"testing, the test won", [this] { WinTheTest(); }, "saveLevelGO",
       EditorDialog::SaveInEditor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadEditor();
    c.setUp();
    // Sounds() hands over what has played since the last call. This one discards the sounds of the
    // setup, so that the next holds the exit's alone.
    Sounds();
    editor->ExitEditorButton();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UIExitGame1"});
    EXPECT_EQ(OpenPanel(), "exitEditorGO");
    EXPECT_EQ(GlobalState::editorDialog, EditorDialog::QuitInEditor);
    EXPECT_EQ(GlobalState::menuState, MenuState::editorMainMenu);
    editor->ExitEditorCancel();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UIClick"});
    EXPECT_EQ(OpenPanel(), c.cancelledTo);
    EXPECT_EQ(GlobalState::editorDialog, c.dialog);
    // Play also ends a running test. The flag sits in the shared GameData, so it is cleared before
    // the next row; the first row never starts testing, and there Play would begin it.
    if (GameData::Instance().isTesting) editor->Play();
  }
}

TEST_F(LevelEditorExitTest, NothingDrawnLeavesAtOnceFrameByFrameIntoTheMainScene) {
  editor->SwitchBetweenDayAndNightModeButton();
  ASSERT_TRUE(GlobalState::dayMode);
  // Taken after the theme was switched, so a later difference must come from the exit and not from
  // the button.
  const std::string settingsBefore = OnDisk(SaveStore::settingsKey);
  // Both start as false, so that finding them true after the quit shows that the exit set them.
  GlobalState::interstitialRequestAllowed = GlobalState::rewardedRequestAllowed = false;
  Sounds();
  editor->ExitEditorButton();
  // Both exit sounds play on one source: the second takes the first's place at once.
  EXPECT_EQ(audio->UISoundsASource->clip(), audio->UIExitGame2AClip);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"UIExitGame2"});
  EXPECT_FALSE(Shown("exitEditorGO")) << "no question";
  // The triggers need a frame before the animators report the new state.
  Step();
  EXPECT_EQ(editor->editorBottomPartAnimator->currentStateName(), GameConst::triggerSlideOut);
  EXPECT_EQ(editor->editorTopPartAnimator->currentStateName(), GameConst::triggerSlideOut);

  // From the confirmation on, nothing takes input.
  EXPECT_EQ(GlobalState::menuState, MenuState::loading);
  EXPECT_EQ(MapsOn(), 0);
  Click("editorMainExitBGButtonImage");
  Click("editorMainDayNightBGButtonImage");
  EXPECT_TRUE(GlobalState::dayMode) << "the buttons are inert";
  // A direct call gets past the inert buttons. It plays the first exit sound but not the second,
  // so it stops short of another confirmation.
  editor->ExitEditorButton();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"UIExitGame1"}) << "a second exit starts nothing";

  // The bottom part's clip ends and its event starts the quit: settings to disk, the loading panel.
  int frames = 0;
  // The limit of 60 frames turns an end event that never comes into a failed assertion instead of
  // an endless loop.
  while (!Shown("loadingPanel") && frames < 60) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(Shown("loadingPanel"));
  EXPECT_NE(OnDisk(SaveStore::settingsKey), settingsBefore) << "the theme reaches the disk on the way out";
  EXPECT_TRUE(GlobalState::interstitialRequestAllowed && GlobalState::rewardedRequestAllowed);
  EXPECT_FALSE(GameData::Instance().isTesting);
  for (const char* hidden :
       {"loadLevelGO", "editorBottomButtons", "chessBoard", "editorScene", "colorContainer", "editorTopRowGO"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_EQ(editor->routineCount(), 1);
  // Called by hand to repeat the event that the clip has already sent; the routine count must stay
  // at 1.
  editor->ExitEditorConfirmAnimFinished();
  EXPECT_EQ(editor->routineCount(), 1) << "a second end event starts no second load";

  std::vector<std::string> shown;
  // The scene is tested before each read, so the editor's text and bar are used only while its
  // scene is active. Recording before the step catches the 0% frame, and the percentage is
  // rounded: 0.666667 shows as 67%.
  while (ActiveScene() != "MainScene" && shown.size() < 10) {
    shown.push_back(editor->loadingText->text + " " + std::to_string(editor->loadingBar->value()));
    Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0% 0.000000", "33% 0.333333", "67% 0.666667", "100% 1.000000"}));
  EXPECT_EQ(ActiveScene(), "MainScene");

  RelaunchAndLoadSettings();
  EXPECT_TRUE(SaveStore::savedDayMode) << "the theme chosen in the editor stays";
}

TEST_F(LevelEditorExitTest, AFailedSettingsSaveWritesNoVersionRecordAndTheExitGoesOn) {
  const std::string version = Stored(SaveStore::settingsVersionKey);
  const std::string settings = Stored(SaveStore::settingsKey);
  // With this table the settings save fails. Both stored values must then stay as they were, so
  // that no new version record stands beside old settings.
  SaveCipher::UsePassPhraseTable("short");
  editor->ExitEditorButton();
  // Calling the end event directly skips the frames of the slide-out.
  editor->ExitEditorConfirmAnimFinished();
  EXPECT_EQ(Stored(SaveStore::settingsKey), settings);
  EXPECT_EQ(Stored(SaveStore::settingsVersionKey), version);
  EXPECT_TRUE(Shown("loadingPanel")) << "the exit goes on";
}

TEST_F(LevelEditorExitTest, AClosedWindowKeepsTheTheme) {
  editor->SwitchBetweenDayAndNightModeButton();
  ASSERT_TRUE(SaveStore::savedDayMode);
  // No exit button is pressed here: the theme has to be written by the shutdown itself, and the
  // relaunch then reads it back.
  engine.Shutdown();
  RelaunchAndLoadSettings();
  EXPECT_TRUE(SaveStore::savedDayMode);
}

}  // namespace
}  // namespace tonepath
