// What reaches the disk when the game ends: the exit dialog's steps in their order, with its records
// and the quit on the fader's fifteenth step; an orderly quit that bypasses the dialog (the window
// closed, a stop signal) saving what the dialog saves; a win kept on disk at once, with no quit at all.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/SaveStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/scenes/MainRoadFixture.h"
#include "tests/scenes/RecordingServices.h"

namespace tonepath {
namespace {

class QuitTimeSaveTest : public test::MainRoadFixture {
 protected:
  void SetUp() override {
    MainRoadFixture::SetUp();
    gui->adMobManager = &adverts;
    Settle();
  }

  static std::string Stored(const char* key) { return platform::PlayerPrefs::Shared().GetString(key); }
  static std::string OnDisk(const char* key) {
    return platform::PlayerPrefs(platform::PlayerPrefs::Shared().file()).GetString(key);
  }
  // The names of the analytics events sent so far, in order.
  static std::vector<std::string> AnalyticsLines() {
    std::vector<std::string> names;
    std::ifstream in(platform::Analytics::File());
    for (std::string line; std::getline(in, line);) {
      const auto at = line.find("\"name\":\"");
      if (at == std::string::npos) continue;
      const auto from = at + 8;
      names.push_back(line.substr(from, line.find('"', from) - from));
    }
    return names;
  }
  // A new run of the game reads the store from disk.
  void RelaunchAndLoad() {
    folders_->Relaunch();
    SaveStore::LoadAll();
  }

  test::CallLog log;
  test::RecordingAdverts adverts{log};
};

constexpr const char* kRecords[] = {SaveStore::progressKey, SaveStore::customUsedKey, SaveStore::settingsKey};

TEST_F(QuitTimeSaveTest, ExitDialogSavesRemovesTheBannerReportsThenFadesAndQuitsOnTheFifteenthStep) {
  SaveStore::simpleSounds = false;  // the exit's own sound then plays on its own source
  Click("mainDayNightModeBGButtonImage");
  ASSERT_TRUE(SaveStore::savedDayMode);
  Click("menu_button_bg_exit");
  ASSERT_EQ(GlobalState::menuState, MenuState::exitMenu);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_EQ(audio->GetActualMusicId(), AudioManager::kCreditsMusicId);
  std::vector<std::string> before;
  for (const char* key : kRecords) before.push_back(Stored(key));

  // Each record is encrypted afresh when written, so a written record never reads as it was.
  log.onCall = [&](const std::string& call) {
    if (call == "HideBanner") {
      EXPECT_EQ(audio->UISoundsASource->clip(), audio->UIExitGame2AClip);
      EXPECT_TRUE(audio->UISoundsASource->isPlaying());
      EXPECT_EQ(audio->SongFadeSelected, SongFade::musicFadingOut);
      EXPECT_FLOAT_EQ(audio->fadeStep, 1.0f / 0.4f);
      for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NE(Stored(kRecords[i]), before[i]) << kRecords[i];
      EXPECT_EQ(GlobalState::menuState, MenuState::loading);
    }
    if (call == "DestroyBanner") {
      EXPECT_EQ(AnalyticsLines(), std::vector<std::string>{}) << "the quit report comes after the banner";
      EXPECT_FALSE(fader->fadingToBlack) << "and so does the fade";
    }
  };
  ClickAt(CentreOf("exitConfirmBGButtonImage"));
  log.onCall = nullptr;
  EXPECT_EQ(log.calls, (std::vector<std::string>{"HideBanner", "DestroyBanner"}));
  EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{"app_quit", "grid_wins"}));
  EXPECT_TRUE(fader->fadingToBlack);
  std::vector<std::string> saved;
  for (const char* key : kRecords) saved.push_back(Stored(key));

  // The fade to black counts fixed steps of 1/15 of its length and quits in the step that reaches black.
  int steps = static_cast<int>(std::lround(fader->FadeImgOverAll->color.a * 15.0f));
  while (!platform::Application::quitRequested() && steps < 30) {
    EXPECT_NEAR(fader->FadeImgOverAll->color.a, static_cast<float>(steps) / 15.0f, 1e-4f);
    Step();
    ++steps;
  }
  EXPECT_EQ(steps, 15);
  EXPECT_EQ(fader->FadeImgOverAll->color.a, 1.0f);
  EXPECT_FALSE(GlobalState::gameRunning);

  // The backend's orderly shutdown follows; the dialog has saved, so nothing is written again.
  engine.Shutdown();
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(Stored(kRecords[i]), saved[i]) << kRecords[i];
    EXPECT_EQ(OnDisk(kRecords[i]), saved[i]) << kRecords[i];
  }
  RelaunchAndLoad();
  EXPECT_TRUE(SaveStore::savedDayMode);
  EXPECT_FALSE(SaveStore::simpleSounds);
}

TEST_F(QuitTimeSaveTest, OrderlyQuitOutsideTheExitDialogKeepsTheThemeAndTheSoundSwitch) {
  Click("mainDayNightModeBGButtonImage");
  Click("mainAudioOnOffBGButtonImage");
  ASSERT_TRUE(SaveStore::savedDayMode);
  ASSERT_FALSE(SaveStore::soundEnabled);
  const std::string settings = Stored(SaveStore::settingsKey);
  // What the window's close, a stop signal or Exitus end in.
  gui->Exitus();
  EXPECT_TRUE(platform::Application::quitRequested());
  engine.Shutdown();
  EXPECT_NE(Stored(SaveStore::settingsKey), settings) << "the quit saved the settings";
  EXPECT_EQ(OnDisk(SaveStore::settingsKey), Stored(SaveStore::settingsKey));
  RelaunchAndLoad();
  EXPECT_TRUE(SaveStore::savedDayMode);
  EXPECT_FALSE(SaveStore::soundEnabled);
}

TEST_F(QuitTimeSaveTest, AWinIsOnDiskAtOnce) {
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_beginner");
  Click("level1");
  SolveLevel();
  Settle();
  ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);
  const int stars = SaveStore::levelStatesBeginner[0];
  ASSERT_GT(stars, 0);
  // Killed here, the game would not quit in order: only what is on disk counts.
  RelaunchAndLoad();
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], stars);
  EXPECT_EQ(SaveStore::finishedGamesCount, 1);
}

}  // namespace
}  // namespace tonepath
