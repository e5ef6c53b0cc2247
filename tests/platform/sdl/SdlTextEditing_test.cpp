// The window's keyboard and a text field that has it, through the SDL devices with made-up events: what
// is typed and the editing keys go to the field and to nothing else; without a field keys reach the
// keyboard device as before; the keys that end editing give the keyboard back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/ClipboardDouble.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/InputField.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlInputDevices.h"

namespace platform {
namespace {

class SdlTextEditingTest : public ::testing::Test {
 protected:
  // `field` is null until the scene's builder runs, so the scene is loaded and the engine stepped
  // before a test uses it. The devices get a mapping that returns positions unchanged.
  void SetUp() override {
    InputSystem::Reset();
    SceneManager::RegisterScene("FieldTest", [this](Scene& scene) {
      field = &scene.CreateObject("field").AddComponent<InputField>();
    });
    SceneManager::LoadScene("FieldTest");
    engine.Step(1.0f / 30.0f);
    devices = std::make_unique<SdlInputDevices>([](Vec2 w) { return w; });
  }
  void TearDown() override {
    devices.reset();
    InputSystem::Reset();
  }

  // Sends one press or release and then updates the input system, so a test can read the key's
  // control right after the call.
  void Key(SDL_Keycode sym, SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.key.keysym.mod = mod;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    devices->HandleEvent(e);
    InputSystem::Update();
  }
  // Sends text as its own event, apart from any key press, as SDL does. The event's array has a
  // fixed size: longer text is cut to leave its last byte, shorter text is padded with zeros.
  void Type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    devices->HandleEvent(e);
  }
  float KeyboardValue(const char* control) const { return devices->keyboard().ReadValue(control).vector.x; }

  Engine engine;
  InputField* field = nullptr;
  std::unique_ptr<SdlInputDevices> devices;
};

TEST_F(SdlTextEditingTest, AFieldWithTheKeyboardTakesEveryKeyPressAndTheTypedText) {
  Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true);
  EXPECT_EQ(KeyboardValue("space"), 1.0f) << "no field: the key reaches the keyboard";
  // Its release comes only after the field is activated. If the field swallowed releases as it
  // does presses, this control would stay at 1.
  Key(SDLK_a, SDL_SCANCODE_A, true);  // held down while the field takes the keyboard
  Key(SDLK_SPACE, SDL_SCANCODE_SPACE, false);

  field->ActivateInputField();
  Type("{\"r\": 5}");
  // No text event goes with this press, so the text checked below must not gain a space.
  Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true);
  EXPECT_EQ(KeyboardValue("space"), 0.0f) << "a key bound to an action does not act";
  Key(SDLK_SPACE, SDL_SCANCODE_SPACE, false);
  Key(SDLK_a, SDL_SCANCODE_A, false);
  EXPECT_EQ(KeyboardValue("a"), 0.0f) << "a release still lets go of a key held from before";
  EXPECT_EQ(field->text(), "{\"r\": 5}");

  // Each row starts from the state the row before left, so their order matters. Typing leaves the
  // caret at 8; two steps left put it at 6, just after the space, which Backspace then removes,
  // leaving the caret at 5. Delete at 0 takes the brace and does not move the caret.
  const struct {
    SDL_Keycode sym;
    SDL_Scancode code;
    const char* text;
    std::size_t caret;
  } keys[] = {
      {SDLK_LEFT, SDL_SCANCODE_LEFT, "{\"r\": 5}", 7},         {SDLK_LEFT, SDL_SCANCODE_LEFT, "{\"r\": 5}", 6},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, "{\"r\":5}", 5},
      {SDLK_HOME, SDL_SCANCODE_HOME, "{\"r\":5}", 0},  {SDLK_DELETE, SDL_SCANCODE_DELETE, "\"r\":5}", 0},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, "\"r\":5}", 1}, {SDLK_END, SDL_SCANCODE_END, "\"r\":5}", 6},
  };
  for (const auto& k : keys) {
    Key(k.sym, k.code, true);
    Key(k.sym, k.code, false);
    EXPECT_EQ(field->text(), k.text) << SDL_GetKeyName(k.sym);
    EXPECT_EQ(field->caretPosition(), k.caret) << SDL_GetKeyName(k.sym);
  }
}

TEST_F(SdlTextEditingTest, ReturnEscapeTabAndBackGiveTheKeyboardBack) {
  const struct {
    SDL_Keycode sym;
    SDL_Scancode code;
    const char* control;  // the keyboard's control for the key, which must not see the press
  } keys[] = {{SDLK_RETURN, SDL_SCANCODE_RETURN, "enter"},
              {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "escape"},
              {SDLK_TAB, SDL_SCANCODE_TAB, "tab"},
              {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, "systemBack"}};
  // The press itself ends the focus, so the field is activated anew for each key. The same press
  // must not also show up on the keyboard's control.
  for (const auto& k : keys) {
    field->ActivateInputField();
    Key(k.sym, k.code, true);
    EXPECT_FALSE(field->isFocused()) << k.control;
    EXPECT_EQ(KeyboardValue(k.control), 0.0f) << k.control << ": the back key does not step back too";
    Key(k.sym, k.code, false);
  }
  // The empty text also shows that none of the four keys left a character behind.
  Type("late");
  EXPECT_EQ(field->text(), "") << "typing after the field let go reaches nothing";
}

TEST_F(SdlTextEditingTest, CtrlVAndShiftInsertPasteTheClipboardCleanedAndCutAtTheLimit) {
  auto clipboard = std::make_shared<ClipboardDouble>();
  Clipboard::Use(clipboard);
  using Answer = ClipboardDouble::Answer;
  const std::string level = "{\"r\":5,\"l\":[]}";
  // The broken bytes still paste as `level` with one extra "(", so invalid input does not make the
  // field refuse the whole text. The flood stops at the limit of 40 characters, while `level`,
  // with 14, fits uncut.
  const struct {
    const char* what;
    Answer answer;
    SDL_Keycode sym;
    SDL_Scancode code;
    Uint16 mod;
    std::string pasted;
  } cases[] = {
      {"Ctrl+V", Answer::text, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL, level},
      {"Shift+Insert", Answer::text, SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_RSHIFT, level},
      {"V alone types through the text event only", Answer::text, SDLK_v, SDL_SCANCODE_V, KMOD_NONE, ""},
      {"a clipboard that cannot be read", Answer::failure, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL, ""},
      {"broken bytes", Answer::invalidUtf8, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL, "{\"r\":5,(\"l\":[]}"},
      {"a flood", Answer::huge, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL, std::string(40, 'x')},
  };
  field->characterLimit = 40;
  for (const auto& c : cases) {
    // Emptied for each case, since a paste adds to what is there and a case that pastes nothing
    // must end empty. The focus must survive even a failed read.
    field->SetText("");
    field->ActivateInputField();
    clipboard->text = c.answer == Answer::huge ? "" : level;
    clipboard->answer = c.answer;
    Key(c.sym, c.code, true, c.mod);
    Key(c.sym, c.code, false, c.mod);
    EXPECT_EQ(field->text(), c.pasted) << c.what;
    EXPECT_TRUE(field->isFocused()) << c.what;
  }
  // The clipboard in use is chosen through a static call and would outlast this test, so the
  // double is taken out again.
  Clipboard::Use(nullptr);
}

}  // namespace
}  // namespace platform
