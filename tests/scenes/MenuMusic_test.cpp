// The menus' music in the game's own scene: whatever plays when a level starts fades out and stops,
// however long it has played and wherever in its entry the start falls.
#include <functional>
#include <string>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

class MenuMusicTest : public test::MainRoadFixture {
 protected:
  static AudioManager& Audio() { return *AudioManager::Instance(); }
  static bool MusicPlays() { return Audio().musicASource->isPlaying(); }
  void ToMasterLevels() {
    Click("menu_button_bg_play");
    Click("menu_button_bg_difficulty_master");
  }
};

TEST_F(MenuMusicTest, ALevelStartStopsTheMusicThatPlays) {
  const struct {
    const char* name;
    std::function<void()> before;  // ends in the master pack's levels menu with music playing
  } cases[] = {
      {"the menu song",
       [this] {
         StepSeconds(5.0f);
         ToMasterLevels();
       }},
      {"the credits, looping on after their two plays",
       [this] {
         Click("menu_button_bg_exit");
         StepSeconds(45.0f);
         ASSERT_FALSE(Audio().musicActive);
         Click("exitCancelBGButtonImage");
         ToMasterLevels();
         ASSERT_EQ(Audio().musicASource->clip(), Audio().creditsMusicClip);
       }},
      {"the menu song, its entry ending during the stop's fade",
       [this] {
         ToMasterLevels();
         while (!Audio().songTimerRunning || Audio().songEndTime - Audio().songElapsed > 0.25f) Step();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadMainScene();
    Settle();
    c.before();
    ASSERT_EQ(GlobalState::menuState, MenuState::levelsMenu);
    ASSERT_TRUE(MusicPlays());
    ClickAt(CentreOf("level1"));
    StepSeconds(0.6f);  // the fade of 0.5 s
    EXPECT_FALSE(MusicPlays());
    Settle();
    ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
    StepSeconds(5.0f);
    EXPECT_FALSE(MusicPlays()) << "nothing starts it again in the level";
  }
}

}  // namespace
}  // namespace tonepath
