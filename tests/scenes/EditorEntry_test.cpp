// The main menu's way into the editor, frame by frame: the button opens only while the game has an
// editor scene; a press saves the settings to disk, takes the menus away whole and loads the editor
// behind the loading panel, with the banner gone first; a load that cannot start gives the main menu and
// its input back. A stand-in "LevelEditor" scene takes the editor's place.
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/MenuLayout.h"
#include "tests/scenes/MainRoadFixture.h"
#include "tests/scenes/RecordingServices.h"

namespace tonepath {
namespace {

test::CallLog* editorLog = nullptr;

// The stand-in editor writes down that its scene was built, and whether any of the main scene was left.
class StandInEditor : public platform::Behaviour {
 public:
  void Awake() override {
    if (editorLog == nullptr) return;
    editorLog->Write(platform::FindObjectByName("GUIManager") == nullptr ? "editor built" : "editor built over the hub");
  }
};

void BuildStandInEditor(platform::Scene& scene) { scene.CreateObject("StandInEditor").AddComponent<StandInEditor>(); }

class EditorEntryTest : public test::MainRoadFixture {
 protected:
  void RegisterScenes() override {
    platform::SceneManager::RegisterScene(kMainSceneName, BuildMainScene);
    if (WithEditor()) RegisterEditor();
  }
  virtual bool WithEditor() const { return true; }
  static void RegisterEditor() {
    platform::SceneManager::RegisterScene(GameConst::levelEditorSceneName, BuildStandInEditor);
  }
  void SetUp() override {
    editorLog = &log;
    MainRoadFixture::SetUp();
    gui->adMobManager = &adverts;
    Settle();
  }
  void TearDown() override {
    MainRoadFixture::TearDown();
    editorLog = nullptr;
  }

  int MapsOn() const {
    int on = 0;
    for (std::string_view name : InputMaster::MapNames()) {
      on += inputs->controls->asset().FindActionMap(name, true)->enabled() ? 1 : 0;
    }
    return on;
  }
  static bool EditorButtonOpen() {
    const platform::GameObject* button = Find("menu_button_bg_editor");
    return button->GetComponent<platform::Button>()->interactable &&
           Find("menu_button_bg_editor/text_menu_button_editor")->GetComponent<platform::Text>()->color.a == 1.0f;
  }
  static std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }

  test::CallLog log;
  test::RecordingAdverts adverts{log};
};

TEST_F(EditorEntryTest, EntryLoadsTheEditorBehindTheLoadingPanelFrameByFrame) {
  ASSERT_TRUE(EditorButtonOpen());
  Click("mainDayNightModeBGButtonImage");
  ASSERT_TRUE(GlobalState::dayMode);
  const std::string settingsBefore = platform::PlayerPrefs::Shared().GetString(SaveStore::settingsKey);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_TRUE(audio->musicASource->isPlaying());

  ClickAt(CentreOf("menu_button_bg_editor"));
  // The press: the settings (the day theme among them) are on disk, the music fades, input is off.
  const platform::PlayerPrefs disk(platform::PlayerPrefs::Shared().file());
  EXPECT_NE(disk.GetString(SaveStore::settingsKey), settingsBefore);
  EXPECT_EQ(disk.GetString(SaveStore::settingsKey), platform::PlayerPrefs::Shared().GetString(SaveStore::settingsKey));
  EXPECT_EQ(audio->SongFadeSelected, SongFade::musicFadingOut);
  EXPECT_EQ(GlobalState::menuState, MenuState::loading);
  EXPECT_TRUE(GlobalState::editorRequested);
  EXPECT_EQ(MapsOn(), 0);
  EXPECT_EQ(fader->transitionTarget, MenuTransition::editorMainMenu);

  // The full slide-out runs; its end puts up the loading panel and starts the load.
  int frames = 0;
  while (!Shown("loadingPanel") && frames < 60) {
    EXPECT_TRUE(log.calls.empty()) << "the banner stays until the slide-out ends";
    Step();
    ++frames;
  }
  ASSERT_TRUE(Shown("loadingPanel"));
  EXPECT_GE(frames, static_cast<int>(kSlideOutSeconds * 30.0f));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"HideBanner", "DestroyBanner"}));
  for (const char* hidden : {"menuMainObject", "mainHeaderTopHUD", "topMainGameNameGO", "text_gui_levels_difficulty_title"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_EQ(gui->routineCount(), 1);

  // One step a frame: the load's progress over 0.9, until the editor replaces the main scene.
  for (const char* shown : {"0%", "33%", "67%", "100%"}) {
    ASSERT_EQ(ActiveScene(), kMainSceneName) << shown;
    EXPECT_EQ(TextOf("loadingText"), shown);
    EXPECT_NEAR(Find("loadingBar")->GetComponent<platform::Slider>()->value(),
                static_cast<float>(std::stoi(shown)) / 100.0f, 0.01f);
    EXPECT_EQ(MapsOn(), 0);
    Step();
  }
  EXPECT_EQ(ActiveScene(), GameConst::levelEditorSceneName);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"HideBanner", "DestroyBanner", "editor built"}));
  EXPECT_EQ(platform::FindObjectByName("GUIManager"), nullptr);
  gui = nullptr;
  fader = nullptr;
  inputs = nullptr;
  // The routine ended with the hub: the editor's frames go on with nothing of the old scene touched.
  Step(30);
  EXPECT_EQ(GlobalState::menuState, MenuState::loading);
  EXPECT_EQ(log.calls.size(), 3u);
}

class EditorMissingTest : public EditorEntryTest {
 protected:
  bool WithEditor() const override { return false; }
};

TEST_F(EditorMissingTest, ButtonStaysLockedAndALoadThatCannotStartGivesTheMainMenuBack) {
  EXPECT_FALSE(EditorButtonOpen());
  ClickAt(CentreOf("menu_button_bg_editor"));
  Settle();
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu) << "a locked button does nothing";
  EXPECT_FALSE(GlobalState::editorRequested);

  GlobalState::adsInitialized = true;
  gui->LoadEditor();
  Settle();
  EXPECT_FALSE(Shown("loadingPanel"));
  EXPECT_EQ(GlobalState::menuState, MenuState::mainMenu);
  EXPECT_FALSE(GlobalState::editorRequested);
  for (const char* shown : {"menuMainObject", "mainHeaderTopHUD", "topMainGameNameGO"}) EXPECT_TRUE(Shown(shown)) << shown;
  EXPECT_TRUE(fader->menuMainCanvasGrp->interactable);
  EXPECT_TRUE(inputs->controls->asset().FindActionMap("UIMainMenu", true)->enabled());
  EXPECT_EQ(AudioManager::Instance()->GetActualMusicId(), AudioManager::kMenuMusicId);
  EXPECT_TRUE(AudioManager::Instance()->musicActive);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"HideBanner", "DestroyBanner", "RequestBannerAd"}));
  EXPECT_EQ(gui->routineCount(), 0);

  // The player goes on: the menus answer, and once the game has an editor its button opens by itself.
  RegisterEditor();
  Click("menu_button_bg_settings");
  ASSERT_EQ(GlobalState::menuState, MenuState::settingsMenu);
  Click("optionsHomeBGButtonImage");
  ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  EXPECT_TRUE(EditorButtonOpen());
  Click("menu_button_bg_editor");
  Step(4);
  EXPECT_EQ(ActiveScene(), GameConst::levelEditorSceneName);
  gui = nullptr;
  fader = nullptr;
  inputs = nullptr;
}

}  // namespace
}  // namespace tonepath
