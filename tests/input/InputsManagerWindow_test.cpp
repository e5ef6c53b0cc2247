// The board played as in the window: SDL mouse and key events through the desktop devices and the input
// frame service, the main camera's conversion, the real stroke input.

#include <SDL.h>

#include "audio/AudioManager.h"
#include "audio/AudioRig.h"
#include "core/SaveStore.h"
#include "input/InputsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputFrameService.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlInputDevices.h"
#include "tests/board/BoardPlayFixture.h"
#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

// A window 740 x 960 whose game area (540 x 960, half the reference size) sits between bars of 100 pixels.
constexpr float kBar = 100.0f;
// The game area is as tall as the window, so only x needs a bar taken off.
constexpr float kAreaHeight = 960.0f;

// Hands the pointer on to the board and writes down each note the board starts, in order.
class ListeningBoard : public BoardPointerInput {
 public:
  explicit ListeningBoard(TouchDotsCenter& board) : board_(board) {}
  void OnMouseDownNew(platform::Vec2 p) override { board_.OnMouseDownNew(p); Listen(); }
  void OnMouseOverNew(platform::Vec2 p) override { board_.OnMouseOverNew(p); Listen(); }
  void OnMouseUpNew() override {
    board_.OnMouseUpNew();
    newest_ = nullptr;  // the release empties the tone queue
  }
  void ResetData() override { board_.ResetData(); }
  std::optional<BoardPointerGrid> PointerGrid() const override { return board_.PointerGrid(); }

  std::vector<std::string> notes;

 private:
  // A new note is recognised by a new object at the back of the queue. One call adds at most one
  // note, so a flick can only match the notes of a slow drag if the crossed cells reach the board
  // in separate calls.
  void Listen() {
    const AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || audio->toneQueue.empty() || audio->toneQueue.back() == newest_) return;
    newest_ = audio->toneQueue.back();
    notes.push_back(newest_->GetComponent<platform::AudioSource>()->clip()->name());
  }

  TouchDotsCenter& board_;
  // Compared by address and read only just after it is set. Kept past a release, an old address
  // could equal that of a new tone and hide its note.
  const platform::GameObject* newest_ = nullptr;
};

// Level 0: 5 x 5, colour 1 along row 0 and colour 2 along row 2.
class InputsManagerWindow : public test::BoardPlayFixture {
 protected:
  // The position in this list is the level number given to Start. In the last level the solution
  // takes colour 2 round by row 4, but the flick test draws it straight along row 2, so that
  // colour 1 has a path to cut.
  std::vector<std::string> PackRows() const override {
    return {test::LevelText(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}),
            // Colour 1 from (0, 0) to (2, 2), colour 2 up column 4.
            test::LevelText(5, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}}),
            // Colour 1 from (2, 0) up to (2, 3), colour 2 from (0, 2) to (4, 2), across it.
            test::LevelText(5, {{{2, 0}, {2, 1}, {2, 2}, {2, 3}},
                                {{0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}}})};
  }
  void SetUp() override {
    platform::InputSystem::Reset();
    // Half the reference size, without the bars: the screen here is the game area, not the window.
    platform::Screen::SetSize(540, 960);
    test::BoardPlayFixture::SetUp();
    platform::GameObject& camera = engine.activeScene().CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera.AddComponent<platform::Camera>();
    inputs = &engine.activeScene().CreateObject("InputsManager").AddComponent<InputsManager>();
    inputs->guiManager = &gui;
    inputs->touchDotsCenter = center;
    platform::InputFrameService::Attach(engine);
    // Takes off the left bar and turns y over, since window y grows downwards: the window point
    // (100, 960) becomes (0, 0), and the centre (370, 480) becomes (270, 480).
    devices = std::make_unique<platform::SdlInputDevices>(
        [](platform::Vec2 w) { return platform::Vec2{w.x - kBar, kAreaHeight - w.y}; });
    Start(0);
    GlobalState::menuState = MenuState::inGameMenu;
    GlobalState::bottomMenuMode = BottomMenuMode::InGame;
    inputs->EnableActionMap(MenuState::inGameMenu);
    Step();
  }
  void TearDown() override {
    // The devices go first, while the input system they were made for has not yet been reset.
    devices.reset();
    test::BoardPlayFixture::TearDown();
    // The screen size is global, so it is put back for the tests that follow.
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    platform::InputSystem::Reset();
  }

  // The window pixel at the centre of a cell, through the camera (100 world units to the reference height).
  static SDL_Point Pixel(float worldX, float worldY) {
    // 960 / 19.2 gives 50 pixels to a world unit. The world origin lies at window pixel (370, 480)
    // and the point (1, 1) at (420, 430), with y subtracted because window y grows downwards.
    const float pixelsPerUnit = kAreaHeight / 19.2f;
    return {static_cast<int>(worldX * pixelsPerUnit + 270.0f + kBar), static_cast<int>(kAreaHeight / 2 - worldY * pixelsPerUnit)};
  }
  static SDL_Point Cell(int x, int y) {
    const platform::Vec2 c = test::CellCentre(x, y, 5);
    return Pixel(c.x, c.y);
  }
  // Like MoveTo and Key, this hands over the event without running a frame. The caller decides
  // with Step how many events share one frame.
  void Button(Uint8 button, bool down, SDL_Point at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    devices->HandleEvent(e);
    pointer = at;
  }
  void MoveTo(SDL_Point at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    // The relative motion is worked out from the last position sent, which is why Button stores
    // its position as well.
    e.motion.xrel = at.x - pointer.x;
    e.motion.yrel = at.y - pointer.y;
    e.motion.state = SDL_BUTTON_LMASK;
    devices->HandleEvent(e);
    pointer = at;
  }
  void Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    devices->HandleEvent(e);
  }

  // Presses on a cell, drags to each next cell in steps of 10 pixels, a frame each, and lets go.
  void SlowDrag(const std::vector<std::pair<int, int>>& cells) {
    Button(SDL_BUTTON_LEFT, true, Cell(cells.front().first, cells.front().second));
    Step();
    for (std::size_t i = 1; i < cells.size(); ++i) {
      // The start is copied because MoveTo overwrites pointer. Each point is computed from that
      // start, multiplying before dividing, so rounding does not add up and the tenth step lands
      // exactly on the target: from 100 to 155 the fifth step is 127 and the tenth 155.
      const SDL_Point from = pointer, to = Cell(cells[i].first, cells[i].second);
      for (int k = 1; k <= 10; ++k) {
        MoveTo({from.x + (to.x - from.x) * k / 10, from.y + (to.y - from.y) * k / 10});
        Step();
      }
    }
    Button(SDL_BUTTON_LEFT, false, pointer);
    Step();
  }
  // Presses on one cell, moves to the other in a single motion event, and lets go.
  void Flick(std::pair<int, int> from, std::pair<int, int> to) {
    Button(SDL_BUTTON_LEFT, true, Cell(from.first, from.second));
    // The press gets a frame of its own, so the jump to the far cell is the only motion in the
    // next one.
    Step();
    MoveTo(Cell(to.first, to.second));
    Step();
    Button(SDL_BUTTON_LEFT, false, pointer);
    Step();
  }

  // Receives the calls of the input manager only. The tries and progress shown by the board are
  // read from the hub of the base fixture.
  RecordingGuiHub gui;
  InputsManager* inputs = nullptr;
  std::unique_ptr<platform::SdlInputDevices> devices;
  SDL_Point pointer{0, 0};
};

TEST_F(InputsManagerWindow, AMouseDragAcrossTheCellsJoinsAPair) {
  Button(SDL_BUTTON_LEFT, true, Cell(0, 0));
  Step();
  for (int x = 1; x <= 4; ++x) {
    MoveTo(Cell(x, 0));
    Step();
  }
  // Checked before the button is let go, since joining must not wait for the release.
  EXPECT_EQ(model().linkedVorkets[1], 1) << "joined as the pointer reaches the partner";
  Button(SDL_BUTTON_LEFT, false, Cell(4, 0));
  Step();
  // A cell is numbered y * 5 + x, so row 0 is 0 to 4 and the cell (2, 2) is 12.
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(model().triesCount, 1);
  // One of the two pairs of this level is joined, which the hub is shown as 50.
  EXPECT_EQ(hub.progress, std::vector<int32_t>{50}) << "the release ran the win check";
}

TEST_F(InputsManagerWindow, AFastDragReachesTheBoardSampleBySampleWithinOneFrame) {
  // The whole stroke between two frames: every motion event the window reports is handled in order.
  const SDL_Point from = Cell(0, 2), to = Cell(4, 2);
  Button(SDL_BUTTON_LEFT, true, from);
  // Press, motions and release all come before the one Step. At the end of that frame the button
  // is already up, so looking only at the final state would draw nothing.
  for (int px = from.x + 10; px <= to.x; px += 10) MoveTo({px, from.y});
  Button(SDL_BUTTON_LEFT, false, to);
  Step();
  EXPECT_EQ(model().paths[2], (std::vector<int32_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(model().linkedVorkets[2], 1);
}

// What a player sees and hears of the strokes of one level.
struct Outcome {
  // The fields are filled by position at the end of play, so their order must match the order
  // there.
  std::vector<std::vector<int32_t>> paths;
  std::vector<int32_t> joined;
  int32_t tries = 0;
  std::vector<int32_t> triesShown, progressShown;
  std::vector<std::string> notes, sounds;
};

TEST_F(InputsManagerWindow, AFlickOverSeveralCellsPlaysAsASlowDragOverTheSameCells) {
  SaveStore::soundEnabled = true;
  SaveStore::simpleSounds = false;
  AudioManager& audio = BuildAudioManager(engine.activeScene());
  ListeningBoard listener(*center);
  // Puts the listener between the input manager and the real board; strokes still reach the board
  // unchanged.
  inputs->touchDotsCenter = &listener;
  using Cells = std::vector<std::pair<int, int>>;
  const struct {
    const char* name;
    int level;
    Cells before;  // drawn slowly first
    Cells cells;   // flicked from the first to the last in one motion event, or dragged over all slowly
    int32_t colour;
    std::vector<int32_t> path;
  } cases[] = {
      {"from a dot across four cells", 0, {}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1, {0, 1, 2, 3, 4}},
      {"diagonally through two corners, by the cells beside them", 1, {}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, 1,
       {0, 1, 6, 7, 12}},
      {"across another colour's path, which is cut", 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
       {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, 1, {2, 7, 12, 17}},
  };
  for (const auto& c : cases) {
    // Plays one case from a fresh start. The lists are emptied after Start, so only the strokes
    // count, and the path in before is drawn slowly in both runs, which leaves the last stroke as
    // the only difference.
    const auto play = [&](bool flick) {
      Start(c.level);
      hub.tries.clear();
      hub.progress.clear();
      listener.notes.clear();
      audio.inGameSoundsASource->Stop();
      if (!c.before.empty()) SlowDrag(c.before);
      if (flick) {
        Flick(c.cells.front(), c.cells.back());
      } else {
        SlowDrag(c.cells);
      }
      std::vector<std::string> sounds;
      for (const auto& clip : audio.inGameSoundsASource->oneShotClips()) sounds.push_back(clip->name());
      // The outcome holds copies, so starting the level again for the second run does not change
      // the first result.
      return Outcome{model().paths, model().linkedVorkets, model().triesCount, hub.tries, hub.progress, listener.notes,
                     sounds};
    };
    const Outcome slow = play(false);
    // The slow run is checked against fixed values first, because the flick is compared only with
    // it: two runs that both drew nothing would otherwise agree.
    ASSERT_EQ(slow.paths.at(static_cast<std::size_t>(c.colour)), c.path) << c.name;
    EXPECT_EQ(slow.joined.at(static_cast<std::size_t>(c.colour)), 1) << c.name;
    // For the crossing case this is 4 + 5 = 9 notes, as the path drawn beforehand sounds too.
    EXPECT_EQ(slow.notes.size(), c.path.size() + c.before.size()) << c.name << ": a note for each cell drawn";
    EXPECT_FALSE(slow.sounds.empty()) << c.name << ": the connect sound";
    const Outcome flick = play(true);
    EXPECT_EQ(flick.paths, slow.paths) << c.name;
    EXPECT_EQ(flick.joined, slow.joined) << c.name;
    EXPECT_EQ(flick.tries, slow.tries) << c.name;
    EXPECT_EQ(flick.triesShown, slow.triesShown) << c.name;
    EXPECT_EQ(flick.progressShown, slow.progressShown) << c.name;
    EXPECT_EQ(flick.notes, slow.notes) << c.name;
    EXPECT_EQ(flick.sounds, slow.sounds) << c.name;
  }
  // The listener is local to this test while the input manager belongs to the fixture, so the
  // pointer must not keep pointing at it.
  inputs->touchDotsCenter = center;
}

TEST_F(InputsManagerWindow, AFlickWithoutTheButtonDrawsNothing) {
  MoveTo(Cell(0, 0));
  MoveTo(Cell(4, 0));
  // The two motions before this cross row 0 with no button down. The press then falls on (4, 4), a
  // cell without a dot, so the short drag that follows has nothing to start from.
  Button(SDL_BUTTON_LEFT, true, Cell(4, 4));
  MoveTo(Cell(4, 3));
  Button(SDL_BUTTON_LEFT, false, Cell(4, 3));
  Step();
  // A path may hold a single cell, but a second one would mean that a line was drawn.
  for (const auto& path : model().paths) EXPECT_LE(path.size(), 1u);
  EXPECT_EQ(model().triesCount, 0);
}

TEST_F(InputsManagerWindow, ClicksInTheLetterboxBarsAndOffTheBoardStartNoStroke) {
  // With x = 10 the press lies in the left bar, at -90 in game coordinates. Dragging on to a cell
  // with the button still down must not begin a stroke late.
  Button(SDL_BUTTON_LEFT, true, {10, 480});
  MoveTo(Cell(1, 0));
  Button(SDL_BUTTON_LEFT, false, Cell(1, 0));
  // Level 0 has its dots in rows 0 and 2, so this press in row 4 meets none.
  Button(SDL_BUTTON_LEFT, true, Cell(2, 4));
  Button(SDL_BUTTON_LEFT, false, Cell(2, 4));
  Step();
  EXPECT_FALSE(model().isHolding);
  EXPECT_EQ(model().triesCount, 0);
}

TEST_F(InputsManagerWindow, EscapeAndTheRightButtonOpenTheQuitPromptInPlay) {
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  Step();
  EXPECT_EQ(gui.calls, std::vector<std::string>{"QuitToLevelsMenu(true)"});
  // Set by hand, because the recording hub only notes the call and does not open the prompt.
  GlobalState::bottomMenuMode = BottomMenuMode::QuitGame;
  Button(SDL_BUTTON_RIGHT, true, Cell(2, 2));
  Button(SDL_BUTTON_RIGHT, false, Cell(2, 2));
  Step();
  // The calls are not cleared in between, so the list also shows that the Escape release and the
  // right button's release added nothing.
  EXPECT_EQ(gui.calls, (std::vector<std::string>{"QuitToLevelsMenu(true)", "QuitToLevelsMenuCanceled(true)"}));
  EXPECT_EQ(model().triesCount, 0) << "the right button draws nothing";
}

}  // namespace
}  // namespace tonepath::testing
