// The game run by its own backends, as main() runs it: the player switches to the day theme and mutes the
// sound in the main menu, which waits for the next settings save, and the run then ends by the window's
// close, SIGTERM or SIGHUP (the terminal closed). The next launch shows day and muted.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputFrameService.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlInputDevices.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

// One way for the run to end. The name becomes the suffix of the generated test name, so it must
// be unique among the endings and hold only characters that gtest accepts there.
struct Ending {
  const char* name;
  bool window;
  int signal;  // 0: the window is closed
};

// The screen point (lower-left origin) at the centre of a named widget as drawn; the widgets are laid out
// on the reference-size canvas.
std::optional<platform::Vec2> CentreOf(const std::string& name) {
  // A missing object leaves this null, so no draw item matches and the caller gets nullopt, just
  // as for a widget that exists but is not drawn.
  const platform::GameObject* object = platform::FindObjectByName(name);
  for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
    if (object != nullptr && &item.graphic->gameObject() == object) {
      // Draw items are in reference canvas units, so each axis is scaled to the real screen. On a
      // screen twice the reference width sx is 2, and a widget with x 100 and width 40 has its
      // centre at (100 + 20) * 2 = 240.
      const float sx = static_cast<float>(platform::Screen::width()) / platform::Screen::kReferenceWidth;
      const float sy = static_cast<float>(platform::Screen::height()) / platform::Screen::kReferenceHeight;
      return platform::Vec2{(item.rect.x + item.rect.width * 0.5f) * sx, (item.rect.y + item.rect.height * 0.5f) * sy};
    }
  }
  return std::nullopt;
}

GUIManager* Hub() {
  platform::GameObject* object = platform::FindObjectByName("GUIManager");
  return object != nullptr ? object->GetComponent<GUIManager>() : nullptr;
}

// The player, one step a frame: waits for the main menu, clicks the theme and the sound buttons, then ends
// the run. Mouse events go where the backend's own would come from.
class Player {
 public:
  using Send = std::function<void(const SDL_Event&)>;
  using ToWindow = std::function<platform::Vec2(platform::Vec2 screen)>;
  Player(Send send, ToWindow toWindow, std::function<void()> end)
      : send_(std::move(send)), toWindow_(std::move(toWindow)), end_(std::move(end)) {}

  // Runs at most one step a call. Step 0 returns before the increment and so repeats until the
  // menu is ready; after step 6 the default case keeps later frames from ending the run twice.
  void Frame() {
    switch (step_) {
      case 0: {
        GUIManager* gui = Hub();
        if (gui == nullptr || GlobalState::menuState != MenuState::mainMenu ||
            !gui->screenFader->menuMainBottomButtons->interactable) {
          return;
        }
        break;
      }
      // Press and release fall in different frames, so the game runs a frame with the button held
      // between them.
      case 1: Mouse(true, "mainDayNightModeBGButtonImage"); break;
      case 2: Mouse(false, "mainDayNightModeBGButtonImage"); break;
      case 3: Mouse(true, "mainAudioOnOffBGButtonImage"); break;
      case 4: Mouse(false, "mainAudioOnOffBGButtonImage"); break;
      // An idle frame: the release of step 4 is sent late in its own frame, so the game gets time
      // to act on it before step 6 reads the settings.
      case 5: break;
      case 6:
        // Read just before the end, so that the test can tell a click that missed from a setting
        // that was lost on quitting.
        dayWhenEnded = GlobalState::dayMode;
        soundWhenEnded = SaveStore::soundEnabled;
        // The end is only requested here. A signal's handler runs inside std::raise and a close
        // event waits in SDL's queue, so Frame goes on to step 7 and the backend stops the run
        // itself.
        end_();
        break;
      default: return;
    }
    ++step_;
  }

  // Both start at the opposite of what the test expects, so a run that never reaches step 6 cannot
  // pass.
  bool dayWhenEnded = false;
  bool soundWhenEnded = true;

 private:
  void Mouse(bool down, const std::string& name) {
    const std::optional<platform::Vec2> centre = CentreOf(name);
    // A failed ASSERT leaves Mouse alone: Frame still advances, so the run reaches its ending
    // instead of hanging on a missing widget.
    ASSERT_TRUE(centre) << name << " is not drawn";
    const platform::Vec2 w = toWindow_(*centre);
    // The pointer is moved first, so that it is already over the widget when the button event
    // arrives at the same point.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(w.x);
    move.motion.y = static_cast<int>(w.y);
    send_(move);
    SDL_Event press{};
    press.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    press.button.x = static_cast<int>(w.x);
    press.button.y = static_cast<int>(w.y);
    send_(press);
  }

  Send send_;
  ToWindow toWindow_;
  std::function<void()> end_;
  int step_ = 0;
};

class QuitInOrder : public ::testing::TestWithParam<Ending> {
 protected:
  // Input state and screen size are static and outlive an engine, so they are put back around each
  // test.
  void SetUp() override { platform::InputSystem::Reset(); }
  void TearDown() override {
    platform::InputSystem::Reset();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
  }

  // Runs the game until the player's ending stops it; false when it did not stop.
  void Play(const Ending& ending) {
    platform::Engine engine;
    platform::InputFrameService::Attach(engine);
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    // Bounds a run that ignores its ending; reaching the limit fails the check on ran below.
    constexpr int kFrameLimit = 3000;
    std::int64_t ran = 0;
    int stoppedBy = 0;
    const std::function<void()> end = [&ending] {
      if (ending.signal != 0) {
        std::raise(ending.signal);
      } else {
        SDL_Event close{};
        close.type = SDL_QUIT;  // what SDL sends when the last window is closed
        SDL_PushEvent(&close);
      }
    };
    if (ending.window) {
      platform::SdlBackend backend(engine);
      std::string error;
      // A failure here returns from Play with the fixture's two flags at their defaults, so the
      // test body stops at its own ASSERT.
      ASSERT_TRUE(backend.Open("tonepath", error)) << error;
      const platform::SdlInputDevices devices(backend);
      // SDL_PushEvent takes a non-const pointer but copies the event into its queue, so the
      // player's local event need not outlive the call.
      Player player([](const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); },
                    [&backend](platform::Vec2 s) { return ScreenToWindow(backend, s); }, end);
      // The service holds a reference to a player local to this block, so the engine must not step
      // once the block is left.
      engine.AddFrameService(platform::ServicePhase::AfterLateUpdate, [&player] { player.Frame(); });
      ran = backend.Run(kFrameLimit);
      stoppedBy = backend.stoppedBy();
      dayWhenEnded_ = player.dayWhenEnded;
      soundWhenEnded_ = player.soundWhenEnded;
    } else {
      // Flips y from the window's top-left origin to the screen's lower-left one, the inverse of
      // the player's conversion below. At height 720, screen y 100 is sent as 620 and comes back
      // as 100.
      platform::SdlInputDevices devices([](platform::Vec2 w) {
        return platform::Vec2{w.x, static_cast<float>(platform::Screen::height()) - w.y};
      });
      Player player([&devices](const SDL_Event& e) { devices.HandleEvent(e); },
                    [](platform::Vec2 s) { return platform::Vec2{s.x, static_cast<float>(platform::Screen::height()) - s.y}; },
                    end);
      engine.AddFrameService(platform::ServicePhase::AfterLateUpdate, [&player] { player.Frame(); });
      platform::HeadlessBackend backend(engine);
      ran = backend.Run(kFrameLimit);
      stoppedBy = backend.stoppedBy();
      dayWhenEnded_ = player.dayWhenEnded;
      soundWhenEnded_ = player.soundWhenEnded;
    }
    EXPECT_LT(ran, kFrameLimit) << "the ending did not stop the run";
    // A closed window carries no signal, so 0 is expected for it.
    EXPECT_EQ(stoppedBy, ending.signal);
    EXPECT_TRUE(platform::Application::quitRequested());
  }

  // Goes from screen to output pixels inside the game area, then to window units, which differ on
  // high-density displays. With an 800x600 window, a 1600x1200 output and an area at y 150 of
  // height 900, screen (800, 450) becomes output (800, 600) and window (400, 300).
  static platform::Vec2 ScreenToWindow(const platform::SdlBackend& backend, platform::Vec2 screen) {
    int windowW = 1;
    int windowH = 1;
    int outputW = 1;
    int outputH = 1;
    SDL_GetWindowSize(backend.window(), &windowW, &windowH);
    SDL_GetRendererOutputSize(backend.renderer(), &outputW, &outputH);
    const SDL_Rect& area = backend.gameArea();
    const float px = static_cast<float>(area.x) + screen.x;
    const float py = static_cast<float>(area.y + area.h) - screen.y;
    return {px * static_cast<float>(windowW) / static_cast<float>(outputW),
            py * static_cast<float>(windowH) / static_cast<float>(outputH)};
  }

  bool dayWhenEnded_ = false;
  bool soundWhenEnded_ = true;
};

TEST_P(QuitInOrder, TheNextLaunchShowsDayAndMuted) {
  const Ending& ending = GetParam();
  // Must live through both launches, since the second reads what the first saved.
  test::GameFolders folders("quit");
  Play(ending);
  ASSERT_TRUE(dayWhenEnded_) << "the theme button was not reached";
  ASSERT_FALSE(soundWhenEnded_) << "the sound button was not reached";

  test::GameFolders::Relaunch();
  // The first engine went away when Play returned; this one is stepped by hand, without a backend.
  platform::Engine engine;
  RegisterGameScenes();
  platform::SceneManager::LoadScene(kMainSceneName);
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 30.0f);
  GUIManager* gui = Hub();
  ASSERT_NE(gui, nullptr);
  // The flags show that the settings were loaded, the sprites below that the menu also applied
  // them.
  EXPECT_TRUE(GlobalState::dayMode);
  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_EQ(gui->deepGUIBG->sprite, gui->deepGUIBGWhite);
  EXPECT_EQ(gui->mainDayNightModeButtonImage->sprite, gui->nightModeSprite) << "by day the button offers the night";
  EXPECT_EQ(gui->mainAudioOnOffButtonImage->sprite, gui->audioOffSprite);
}

// Closing the window has no headless counterpart, so the two backends share just the signal
// endings.
INSTANTIATE_TEST_SUITE_P(Endings, QuitInOrder,
                         ::testing::Values(Ending{"WindowClosed", true, 0}, Ending{"WindowSigterm", true, SIGTERM},
                                           Ending{"WindowSighup", true, SIGHUP}, Ending{"HeadlessSigterm", false, SIGTERM},
                                           Ending{"HeadlessSighup", false, SIGHUP}),
                         [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tonepath
