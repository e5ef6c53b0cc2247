// A text field the player edits: the press that gives it the keyboard and the ones that take it away,
// typing and the editing keys at the caret, text cleaned on its way in, the limit, and what it shows
// while it has the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace {

using platform::EventSystem;
using platform::GameObject;
using platform::InputField;
using platform::Vec2;
using Key = InputField::EditKey;

// Builds one field, with its text and placeholder, beside one button, and sends presses through
// the event system as a player would. The raw pointers are filled in by the scene builder and
// belong to the scene, so they are good only while it stays loaded.
class InputFieldEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SceneManager::RegisterScene("FieldTest", [this](platform::Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.transform().Stretch();
      canvas.AddComponent<platform::Canvas>();
      scene.CreateObject("EventSystem").AddComponent<EventSystem>();
      GameObject& o = canvas.CreateChild("field");
      Place(o, {0, 0}, {400, 80});
      o.AddComponent<platform::Image>();
      field = &o.AddComponent<InputField>();
      // The group sits on the field's own object, so locking it does not affect the button.
      group = &o.AddComponent<platform::CanvasGroup>();
      GameObject& t = o.CreateChild("text");
      t.transform().Stretch();
      shown = &t.AddComponent<platform::Text>();
      field->textComponent = shown;
      GameObject& p = o.CreateChild("placeholder");
      p.transform().Stretch();
      hint = &p.AddComponent<platform::Text>();
      field->placeholder = hint;
      GameObject& b = canvas.CreateChild("button");
      Place(b, {500, 0}, {600, 80});
      b.AddComponent<platform::Image>();
      b.AddComponent<platform::Button>();
    });
    platform::SceneManager::LoadScene("FieldTest");
    // A load needs a frame to take effect; without this step the tests would start before the
    // scene is ready.
    engine.Step(1.0f / 30.0f);
  }
  static void Place(GameObject& o, Vec2 lo, Vec2 hi) {
    // Both anchors on the parent's lower-left corner make the offsets plain coordinates measured
    // from there.
    o.transform().anchorMin = o.transform().anchorMax = Vec2{0, 0};
    o.transform().offsetMin = lo;
    o.transform().offsetMax = hi;
  }
  static void Press(Vec2 at) {
    EventSystem::current()->PointerDown(at);
    EventSystem::current()->PointerUp(at);
  }
  // A failed ASSERT returns from this helper only, not from the test that called it, and it
  // compiles only because the helper returns void.
  void Focus() {
    Press({200, 40});
    ASSERT_TRUE(field->isFocused());
  }

  platform::Engine engine;
  InputField* field = nullptr;
  platform::CanvasGroup* group = nullptr;
  platform::Text* shown = nullptr;
  platform::Text* hint = nullptr;
};

TEST_F(InputFieldEditingTest, APressOnTheFieldGivesItTheKeyboardAndAPressElsewhereTakesItAway) {
  EXPECT_EQ(InputField::focused(), nullptr);
  field->Insert("lost");
  EXPECT_EQ(field->text(), "") << "nothing is typed into a field without the keyboard";
  Press({200, 40});
  EXPECT_EQ(InputField::focused(), field);
  EXPECT_FALSE(hint->enabled()) << "the placeholder gives way to the caret";
  // The caret is a "|" in the shown string alone; the field's own text stays empty.
  EXPECT_EQ(shown->text, "|");
  Press({200, 40});
  EXPECT_TRUE(field->isFocused()) << "a second press on it keeps it";
  Press({550, 40});
  EXPECT_EQ(InputField::focused(), nullptr) << "a press on a button";
  Focus();
  Press({800, 800});
  EXPECT_EQ(InputField::focused(), nullptr) << "a press on nothing";
  EXPECT_TRUE(hint->enabled());

  // Two separate ways to lock the field. Either one must be enough to keep a press from giving it
  // the keyboard.
  const struct {
    const char* name;
    std::function<void()> lock;
  } locked[] = {
      {"a field that is not interactable", [this] { field->interactable = false; }},
      {"a field under a locked group", [this] { group->interactable = false; }},
  };
  for (const auto& l : locked) {
    // Undoes the lock of the previous row, so that each row tests its own lock alone.
    field->interactable = true;
    group->interactable = true;
    l.lock();
    Press({200, 40});
    EXPECT_EQ(InputField::focused(), nullptr) << l.name;
  }
  field->interactable = group->interactable = true;
  Focus();
  // No press happens here: switching the object off has to release the keyboard by itself.
  field->gameObject().SetActive(false);
  EXPECT_EQ(InputField::focused(), nullptr) << "a hidden field lets the keyboard go";
}

TEST_F(InputFieldEditingTest, TypingAndTheEditingKeysWorkAtTheCaret) {
  Focus();
  // One running session: each row starts from the text and caret the previous row left, so rows
  // cannot be moved or removed alone. The bytes C3 A9 are one character, and the caret must step
  // over or erase both together; stopping between them would leave broken UTF-8. At either end of
  // the text, keys with nothing to act on change nothing.
  const struct {
    const char* what;
    std::function<void()> act;
    const char* text;
    const char* shows;
  } steps[] = {
      {"type", [this] { field->Insert("ab"); }, "ab", "ab|"},
      {"type more", [this] { field->Insert("c\xC3\xA9"); }, "abc\xC3\xA9", "abc\xC3\xA9|"},
      {"left over a two-byte character", [this] { field->Edit(Key::Left); }, "abc\xC3\xA9", "abc|\xC3\xA9"},
      {"left", [this] { field->Edit(Key::Left); }, "abc\xC3\xA9", "ab|c\xC3\xA9"},
      {"type in the middle", [this] { field->Insert("X"); }, "abXc\xC3\xA9", "abX|c\xC3\xA9"},
      {"backspace", [this] { field->Edit(Key::Backspace); }, "abc\xC3\xA9", "ab|c\xC3\xA9"},
      {"delete", [this] { field->Edit(Key::Delete); }, "ab\xC3\xA9", "ab|\xC3\xA9"},
      {"home", [this] { field->Edit(Key::Home); }, "ab\xC3\xA9", "|ab\xC3\xA9"},
      {"backspace at the start", [this] { field->Edit(Key::Backspace); }, "ab\xC3\xA9", "|ab\xC3\xA9"},
      {"left at the start", [this] { field->Edit(Key::Left); }, "ab\xC3\xA9", "|ab\xC3\xA9"},
      {"end", [this] { field->Edit(Key::End); }, "ab\xC3\xA9", "ab\xC3\xA9|"},
      {"delete at the end", [this] { field->Edit(Key::Delete); }, "ab\xC3\xA9", "ab\xC3\xA9|"},
      {"right at the end", [this] { field->Edit(Key::Right); }, "ab\xC3\xA9", "ab\xC3\xA9|"},
      {"backspace over a two-byte character", [this] { field->Edit(Key::Backspace); }, "ab", "ab|"},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(field->text(), s.text) << s.what;
    EXPECT_EQ(shown->text, s.shows) << s.what;
  }
  field->DeactivateInputField();
  EXPECT_EQ(shown->text, "ab") << "no caret without the keyboard";
}

TEST_F(InputFieldEditingTest, WhatComesInIsCleanedAndCutAtTheLimit) {
  // Control characters, C1 ones included, turn into one space each, so "\n\t" gives two spaces,
  // while bytes that are not valid UTF-8 vanish and their neighbours stay. Some literals are split
  // before "b" because b is a hex digit and would be read as part of the escape. The zero byte
  // needs an explicit length, or the string would end at it.
  const struct {
    const char* what;
    std::string typed;
    std::string kept;
  } cases[] = {
      {"plain", "{\"r\":5}", "{\"r\":5}"},
      {"line breaks and tabs of a pasted text", "{\n\t\"r\":5\r\n}", "{  \"r\":5  }"},
      {"a C1 control", "a\xC2\x85" "b", "a b"},
      {"a stray continuation byte", "a\x80" "b", "ab"},
      {"a lead byte with no continuation", "a\xC3" "b", "ab"},
      {"an overlong form", "a\xC0\xAF" "b", "ab"},
      {"a surrogate", "a\xED\xA0\x80" "b", "ab"},
      {"past U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
      {"0xFF", "a\xFF" "b", "ab"},
      {"cut off at the end", "ab\xE2\x82", "ab"},
      {"four bytes kept", "a\xF0\x9F\x8E\xB5", "a\xF0\x9F\x8E\xB5"},
      {"a zero byte", std::string("a\0b", 3), "a b"},
  };
  for (const auto& c : cases) {
    // Empties the field of the previous row's result; the press in Focus then gives or keeps the
    // keyboard.
    field->SetText("");
    Focus();
    field->Insert(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.what;
  }

  field->SetText("");
  // The limit counts characters, not bytes: a, b, the two-byte character, c and d fill it, and
  // "efg" is cut off.
  field->characterLimit = 5;
  Focus();
  field->Insert("ab\xC3\xA9" "cdefg");
  EXPECT_EQ(field->text(), "ab\xC3\xA9" "cd") << "five characters, six bytes";
  field->Insert("x");
  EXPECT_EQ(field->text(), "ab\xC3\xA9" "cd") << "a full field takes nothing";
  field->Edit(Key::Backspace);
  // The backspace removed d and freed one place, so y goes in and z does not.
  field->Insert("yz");
  EXPECT_EQ(field->text(), "ab\xC3\xA9" "cy");
  field->Insert(std::string(1 << 20, 'x'));
  EXPECT_EQ(field->text(), "ab\xC3\xA9" "cy") << "a megabyte pasted into a full field";
}

TEST_F(InputFieldEditingTest, WhileEditingItShowsTheCharactersBeforeTheCaretFirst) {
  // Four characters are shown while editing, and the caret comes on top of them.
  field->visibleCharacters = 4;
  field->SetText("abcdefgh");
  EXPECT_EQ(shown->text, "abcdefgh") << "all of it without the keyboard";
  Focus();
  EXPECT_EQ(shown->text, "efgh|") << "the caret starts at the end";
  field->Edit(Key::Home);
  // Nothing stands before the caret, so the four places go to the characters after it.
  EXPECT_EQ(shown->text, "|abcd");
  // Six steps from the start put the caret after f, and the four characters before it are c to f.
  for (int i = 0; i < 6; ++i) field->Edit(Key::Right);
  EXPECT_EQ(shown->text, "cdef|");
}

}  // namespace
