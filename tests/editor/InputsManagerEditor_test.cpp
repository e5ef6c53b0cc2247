// The editor's own input, in the editor scene: touches reach the drawing grid while editing and the test
// board while testing (a fast move cell by cell on both), only in the editor's main state; the back key
// by the open panel; the maps; and the slot steppers' repeat, frame by frame.
#include <functional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/InputsManagerEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "board/LinkDot.h"
#include "platform/engine/Camera.h"
#include "platform/input/InputSystem.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

using platform::InputSystem;
using platform::Vec2;

// Adds a virtual touchscreen and keyboard to the editor scene. Touch and Key send events the whole
// way through the input system, while ClickValue calls the editor's handler itself. Draw and
// Stroke of the base class go straight to DragInEditor, so a test can prepare a drawing without
// depending on the input under test.
class InputsManagerEditorTest : public test::EditorSceneFixture {
 protected:
  // Set before the scene loads; the back-key test later compares the played clips by their names.
  void BeforeLoad() override { SaveStore::simpleSounds = false; }
  void TearDown() override {
    EditorSceneFixture::TearDown();
    // Clears the devices this test added, so that the next test in the process doesn't find them.
    InputSystem::Reset();
  }

  // Needs the loaded scene: `editor` is null until SetUp has run.
  InputsManagerEditor& Inputs() const { return *editor->inputsManagerEditor; }
  static Vec2 ScreenOf(Vec2 world) {
    return platform::Camera::main()->WorldToScreenPoint(platform::Vec3(world, 0.0f)).xy();
  }
  // The test board has cells of its own, so touches during a test are aimed with this and not with
  // CellPoint.
  Vec2 BoardPoint(int x, int y) const {
    return editor->touchDotsCenterEditor->linkDot->GetBgGO(x, y)->transform().position().xy();
  }
  // Touch 0 pressed at a world point, moved when it is already pressed, or lifted. The update runs
  // here, so the handlers have answered before the next line although no engine frame has passed.
  void Touch(bool pressed, Vec2 world) {
    InputSystem::QueueTouch(touchscreen, 0, pressed, ScreenOf(world));
    InputSystem::Update();
  }
  // A value of 1 presses the key and 0 lets it go; a full key press takes both calls.
  void Key(const char* control, float value) {
    InputSystem::QueueValue(keyboard, control, value);
    InputSystem::Update();
  }
  // The Click action's callback at the current touch position, with this value.
  void ClickValue(float value) {
    // Going round the devices lets a test hand over values between 0 and 1, such as 0.5, which a
    // touch pressed or lifted by Touch does not spell out.
    platform::InputAction& click = *Inputs().controls->UI().Get().FindAction("Click");
    const platform::InputValue axis = platform::InputValue::Axis(value);
    Inputs().OnClick(CallbackContext(click, platform::InputActionPhase::Performed, axis, nullptr, nullptr));
  }
  int MapsOn() const {
    int on = 0;
    for (std::string_view name : InputMaster::MapNames()) {
      on += Inputs().controls->asset().FindActionMap(name, true)->enabled() ? 1 : 0;
    }
    return on;
  }
  // Leaves the editor testing with two pairs. The second fills cells (0, 2) to (4, 2), so (0, 2)
  // carries a dot and can be pressed on the test board.
  void DrawAndTest() {
    Draw({{1, {{0, 0}, {1, 0}, {2, 0}}}, {2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}});
    editor->Play();
  }

  // A fresh input system with a touchscreen and a keyboard, made before the scene.
  struct FreshInput {
    // Members are built in the order they are declared, so this reset comes before the two devices
    // below are added. Declared after them, it would wipe them out again.
    FreshInput() { InputSystem::Reset(); }
  } fresh_;
  platform::Touchscreen& touchscreen = InputSystem::AddTouchscreen("Touch");
  platform::InputDevice& keyboard = InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
};

TEST_F(InputsManagerEditorTest, ClickValuesPressAndReleaseTheGridOrTheTestBoard) {
  const struct {
    bool testing;
    float value;
    bool held;
  } rows[] = {{false, 1.0f, true}, {false, 0.5f, false}, {false, 0.0f, false},
              {true, 1.0f, true},  {true, 0.5f, false},  {true, 0.0f, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.testing ? "testing" : "editing") + " at " + std::to_string(row.value));
    // Play switches between editing and testing, so it is called only when the row wants the other
    // mode; a needless call would leave the wrong one.
    if (row.testing != GameData::Instance().isTesting) row.testing ? DrawAndTest() : editor->Play();
    const Vec2 at = row.testing ? BoardPoint(0, 2) : CellPoint(4, 4);
    Touch(true, at);  // the primary touch's position follows a pressed touch only
    Touch(false, at);
    // The rows that expect a release first start a hold. Without it, "not held" would be true even
    // if the handler ignored the value: for 0.5 the calls are 1.0, then 0.5, and the hold must be
    // gone.
    if (row.value <= 0.5f) ClickValue(1.0f);
    ClickValue(row.value);
    const bool held = row.testing ? GameData::Instance().isHolding : drag->dragging;
    EXPECT_EQ(held, row.held);
    EXPECT_FALSE(row.testing ? drag->dragging : GameData::Instance().isHolding) << "the other input stays idle";
    // Ends the hold of the 1.0 rows, so each row starts idle.
    ClickValue(0.0f);
  }
}

TEST_F(InputsManagerEditorTest, AFastMoveReachesEveryCellBetweenOnTheGridAndOnTheTestBoard) {
  Touch(true, CellPoint(0, 1));
  Touch(true, CellPoint(4, 1));  // one report four cells further on
  Touch(false, CellPoint(4, 1));
  // Only the two end cells were reported; the three between them must have been filled in. No
  // colour was picked, so the stroke lands in colour 1.
  EXPECT_EQ(editor->paths[1], (std::vector<BoardCell>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));

  editor->ClickDotColor(2);
  Touch(true, CellPoint(0, 3));
  Touch(true, CellPoint(3, 3));
  Touch(false, CellPoint(3, 3));
  editor->Play();
  ASSERT_TRUE(GameData::Instance().isTesting);
  Touch(true, BoardPoint(0, 3));
  Touch(true, BoardPoint(3, 3));
  Touch(false, BoardPoint(3, 3));
  // The model stores cells as x + y * size: on this grid of 5, row 3 starts at 0 + 3 * 5 = 15 and
  // the fourth cell is 18.
  EXPECT_EQ(GameData::Instance().paths[2], (std::vector<std::int32_t>{15, 16, 17, 18}));
  EXPECT_EQ(GameData::Instance().linkedVorkets[2], 1);
}

TEST_F(InputsManagerEditorTest, NothingOutsideTheEditorsMainState) {
  Draw({{1, {{0, 0}, {1, 0}}}});
  // Set after the drawing, so the path of colour 1 exists and any later change to it comes from
  // the input.
  GlobalState::menuState = MenuState::loading;
  Touch(true, CellPoint(2, 2));
  Touch(true, CellPoint(2, 3));
  Touch(false, CellPoint(2, 3));
  ClickValue(1.0f);
  EXPECT_FALSE(drag->dragging);
  EXPECT_TRUE(editor->paths[2].empty() && editor->paths[1].size() == 2);
  Key("escape", 1.0f);
  Key("escape", 0.0f);
  EXPECT_EQ(GlobalState::editorDialog, EditorDialog::LoadInEditor) << "the back key does nothing";
}

// Each panel is tried in both modes. A question (grid change, clean, quit) closes to the load
// panel while editing; while testing, only quit closes, to the text panel. From a mode's own main
// panel the key opens the quit question. Pairs that don't belong together stay as they are,
// without a sound.
TEST_F(InputsManagerEditorTest, TheBackKeyByTheOpenPanel) {
  using Dialog = EditorDialog;
  const struct {
    Dialog open;
    bool testing;
    std::vector<std::string> sounds;
    Dialog after;
  } rows[] = {
      {Dialog::GridChangeInEditor, false, {"UIClick"}, Dialog::LoadInEditor},
      {Dialog::GridChangeInEditor, true, {}, Dialog::GridChangeInEditor},
      {Dialog::QuitInEditor, false, {"UIClick"}, Dialog::LoadInEditor},
      {Dialog::QuitInEditor, true, {"UIClick"}, Dialog::TextInfoInEditor},
      {Dialog::CleanInEditor, false, {"UIClick"}, Dialog::LoadInEditor},
      {Dialog::CleanInEditor, true, {}, Dialog::CleanInEditor},
      {Dialog::LoadInEditor, false, {"UIExitGame1"}, Dialog::QuitInEditor},
      {Dialog::LoadInEditor, true, {}, Dialog::LoadInEditor},
      {Dialog::SaveInEditor, false, {}, Dialog::SaveInEditor},
      {Dialog::SaveInEditor, true, {"UIExitGame1"}, Dialog::QuitInEditor},
      {Dialog::TextInfoInEditor, false, {}, Dialog::TextInfoInEditor},
      {Dialog::TextInfoInEditor, true, {"UIExitGame1"}, Dialog::QuitInEditor},
  };
  Draw({{1, {{0, 0}, {1, 0}}}});  // so the exit asks first
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.open)) + (row.testing ? " testing" : " editing"));
    if (row.testing != GameData::Instance().isTesting) editor->Play();
    GlobalState::editorDialog = row.open;
    // Drops the clips left from switching modes and stops the sources, so the next call hears the
    // key alone.
    Sounds();
    for (const char* key : {"escape", "systemBack"}) {
      // Set again for each key, because the first one may already have moved to another panel.
      GlobalState::editorDialog = row.open;
      Key(key, 1.0f);
      Key(key, 0.0f);
      EXPECT_EQ(Sounds(), row.sounds) << key;
      EXPECT_EQ(GlobalState::editorDialog, row.after) << key;
    }
  }
}

TEST_F(InputsManagerEditorTest, MapsFollowTheEditorsStateOnly) {
  EXPECT_EQ(MapsOn(), 1);
  EXPECT_TRUE(Inputs().controls->UI().IsEnabled());
  Inputs().controls->UIInGame().Enable();
  Inputs().controls->UIPauseMenu().Enable();
  // With three maps on, a state other than the editor's must neither add nor remove one.
  for (MenuState other : {MenuState::mainMenu, MenuState::inGameMenu, MenuState::loading, MenuState::settingsMenu}) {
    Inputs().EnableActionMap(other);
    EXPECT_EQ(MapsOn(), 3) << static_cast<int>(other);
  }
  // Leaves just the two foreign maps on. A count of 1 with UI enabled then proves that the call
  // both turned UI on and turned those two off.
  Inputs().controls->UI().Disable();
  Inputs().EnableActionMap(MenuState::editorMainMenu);
  EXPECT_EQ(MapsOn(), 1);
  EXPECT_TRUE(Inputs().controls->UI().IsEnabled());
  Inputs().DisableActionMap();
  EXPECT_EQ(MapsOn(), 0);
}

// Watches the load position frame by frame, to check when the held steppers move and in which
// direction.
class SlotStepperTest : public InputsManagerEditorTest {
 protected:
  // Steps `frames` frames; answers the frames (counted from 1) on which the load position moved, and how.
  std::vector<std::pair<int, int>> Steps(int frames) {
    std::vector<std::pair<int, int>> moves;
    for (int frame = 1; frame <= frames; ++frame) {
      const int before = editor->loadPosition;
      Step();
      if (editor->loadPosition != before) {
        // The 60 slots form a ring: a change of 59 is one step across the end. From 59 to 0 counts
        // as +1, and from 0 to 59 as -1.
        moves.emplace_back(frame, editor->loadPosition - before == 1 || before - editor->loadPosition == 59 ? 1 : -1);
      }
    }
    return moves;
  }
  static std::vector<int> Frames(const std::vector<std::pair<int, int>>& moves) {
    std::vector<int> frames;
    for (const auto& [frame, direction] : moves) frames.push_back(frame);
    return frames;
  }
};

// Held, the stepper moves on the next frame, then 10, 10, 9, 9, 9, 8 ... frames apart, sooner as the
// speed grows by 4 % a step, every third frame from the 32nd step on; the speed stops near 4.1.
TEST_F(SlotStepperTest, HoldingRepeatsSoonerAndSooner) {
  editor->LevelLoadPlusButton();
  const std::vector<std::pair<int, int>> moves = Steps(260);
  const std::vector<int> frames = Frames(moves);
  // Guards the copy of the first eight entries and makes sure the loop from index 32 has steps to
  // compare.
  ASSERT_GE(frames.size(), 40u);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 8), (std::vector<int>{1, 11, 21, 30, 39, 48, 56, 64}));
  for (std::size_t i = 32; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 3) << "step " << i + 1;
  for (const auto& move : moves) EXPECT_EQ(move.second, 1);
  // After 36 growths of 4 % the speed is 1.04^36, about 4.10. One growth fewer gives 3.95 and one
  // more 4.27, both outside these bounds.
  EXPECT_GT(Inputs().repeatSpeed, 4.0f);
  EXPECT_LT(Inputs().repeatSpeed, 4.2f);
  editor->LevelLoadPlusMinusButtonUp();
  EXPECT_TRUE(Steps(30).empty());
  // Letting go brings both values back to 1, so the next hold starts at the slow pace again.
  EXPECT_EQ(Inputs().repeatSpeed, 1.0f);
  EXPECT_EQ(Inputs().repeatAccumulator, 1.0f);
}

TEST_F(SlotStepperTest, PlusThenMinusTurnsTheRepeatAroundKeepingItsPace) {
  editor->LevelLoadPlusButton();
  EXPECT_EQ(Frames(Steps(12)), (std::vector<int>{1, 11}));
  const float speed = Inputs().repeatSpeed;
  const float accumulator = Inputs().repeatAccumulator;
  // Pressed without a release in between, which would have reset the pace. No frame runs before
  // the comparisons, so the values must be exactly equal.
  editor->LevelLoadMinusButton();
  EXPECT_EQ(Inputs().repeatSpeed, speed);
  EXPECT_EQ(Inputs().repeatAccumulator, accumulator);
  const auto moves = Steps(12);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), (std::pair<int, int>{1, -1})) << "the minus press steps on the next frame";
  // One frame's worth was in the accumulator, so the next step comes a frame before its gap of ten.
  EXPECT_EQ(moves.back(), (std::pair<int, int>{9, -1})) << "and the repeat goes on at its pace";
}

// A touchpad tap presses and releases within one frame: one step, on the next frame.
TEST_F(SlotStepperTest, ATapStepsOnceOnTheLoadAndTheSaveStepper) {
  editor->LevelLoadMinusButton();
  editor->LevelLoadPlusMinusButtonUp();
  editor->LevelSavePlusButton();
  editor->LevelSavePlusMinusButtonUp();
  EXPECT_EQ(Steps(20), (std::vector<std::pair<int, int>>{{1, -1}}));
  EXPECT_EQ(editor->savePosition, 1);
  EXPECT_EQ(editor->txtSavePosition->text, "2");
}

// The scene's steppers reach the repeat through their press and release; the other buttons their handlers.
TEST_F(SlotStepperTest, ButtonsReachTheirHandlers) {
  const std::vector<int> none;
  Click("loadButtonBGImagePositionNext");
  EXPECT_EQ(editor->txtLoadPosition->text, "2") << "a click is a tap";
  // Thirty frames are well past the first repeat gap of 10, so a stepper that missed its release
  // would have moved on.
  Step(30);
  EXPECT_EQ(editor->txtLoadPosition->text, "2");
  Click("loadButtonBGImagePositionPrev");
  EXPECT_EQ(editor->txtLoadPosition->text, "1");
  Click("loadButtonBGImageDifficultyNext");
  EXPECT_EQ(editor->loadDifficulty, 1);
  Click("loadButtonBGImageDifficultyPrev");
  EXPECT_EQ(editor->loadDifficulty, 0);
  Click("loadFromPositionButtonBGImage");
  EXPECT_EQ(JsonText(), GameData::Instance().GetLevelString(0, 0)) << "beginner level 1 loaded";
  editor->tmp_InputField->SetText("not a level");
  Click("loadFromTextFieldButtonBGImage");
  EXPECT_EQ(editor->txtLoadFromInputFieldStatus->text, "This is not a level.");
  // The refused text must have left the loaded level drawn, or there would be nothing to test.
  Click("editorMainTestBGButtonImage");
  EXPECT_TRUE(GameData::Instance().isTesting);
  Click("editorMainHelpBGButtonImage");
  EXPECT_TRUE(Shown("saveLevelGO")) << "the hint solved the level";
  Click("saveButtonBGImagePositionNext");
  EXPECT_EQ(editor->txtSavePosition->text, "2");
  Click("saveToPositionButtonBGImage");
  // The field shows the position plus one, so "2" is slot 1.
  EXPECT_EQ(SaveStore::LoadCustomLevel(1), JsonText());
  Click("editorMainExitBGButtonImage");
  EXPECT_TRUE(Shown("exitEditorGO"));
  Click("editorExitEditorCancelBGButtonImage");
  // Cancelling brings back the save panel here, because the level was already solved when the exit
  // was asked for.
  EXPECT_TRUE(Shown("saveLevelGO"));
  Click("editorMainEditBGButtonImage");
  EXPECT_FALSE(GameData::Instance().isTesting);
  Click("editorMainExitBGButtonImage");
  Click("editorExitEditorConfirmBGButtonImage");
  EXPECT_EQ(GlobalState::menuState, MenuState::loading);
}

}  // namespace
}  // namespace tonepath
