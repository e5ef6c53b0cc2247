// The editor scene's bottom panels, one shown at a time: the load panel, the save panel, the three
// questions and the test information.
#include <functional>
#include <string>

#include "editor/LevelCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "scenes/EditorSceneBuilder.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::TextAlignment;
using platform::Vec2;

namespace {

// Columns of a panel row: the caption with its status under it, the controls, the action button.
constexpr float kCaptionLeft = 30;
// The columns of a row do not overlap: the caption takes x 30 to 290, the controls 300 to 850, and
// the action button, 190 wide, 865 to 1055 of the 1080 pixels.
constexpr float kCaptionWidth = 260;
constexpr float kControlsCentre = 575;
constexpr float kControlsWidth = 550;
constexpr float kActionCentre = 960;
constexpr float kStepper = 72;
// Three rows share the 400 pixels, about 133.3 each. RowY counts from the panel's bottom, so rows
// 0, 1 and 2 are centred at about 333.3, 200 and 66.7.
constexpr float kRowHeight = kEditorPanelRowHeight / 3;

// The centre of row k (0 at the top) of a panel.
float RowY(int k) { return kEditorPanelRowHeight - kRowHeight * (static_cast<float>(k) + 0.5f); }

// A stepper that repeats while held: its press and its release go to the editor's repeater.
void HoldToRepeat(platform::Button& button, std::function<void()> press, std::function<void()> release) {
  // Press and release are used in place of onClick, since the repeater has to know when the hold
  // begins and when it ends. A stepper wired here should get no onClick listener for the same
  // step, or one tap would count twice.
  button.onPointerDown.AddListener(std::move(press));
  button.onPointerUp.AddListener(std::move(release));
}

// Adds a button whose state colours act on the given image. Hover and press darken it a little,
// while the disabled colour stays white and lowers the alpha to 0.45. No listener is attached; the
// caller does that through the returned reference.
platform::Button& MakeButton(GameObject& o, Image& target) {
  auto& b = o.AddComponent<platform::Button>();
  b.targetGraphic = &target;
  b.colors.highlightedColor = Color{0.93f, 0.93f, 0.93f, 1};
  b.colors.pressedColor = Color{0.8f, 0.8f, 0.8f, 1};
  b.colors.disabledColor = Color{1, 1, 1, 0.45f};
  b.colors.fadeDuration = 0.1f;
  return b;
}

// Places the controls of one row in a panel. Its methods create objects and write their addresses
// through the Text** and Image** arguments into the editor's fields, which is how LevelEditor
// later finds them. They can be const because they change what the references point to, not the
// row itself. The row may be a local of the build method: nothing it creates keeps a pointer to
// it.
struct PanelRow {
  EditorSceneBuilder& b;
  GameObject& panel;
  int index;

  float y() const { return RowY(index); }
  // A positive dy moves up, as y is measured from the bottom. The caption at +30 is 44 high and
  // the status at -24 is 64 high, so they meet at +8 without overlapping and stay inside the row's
  // half height of about 66.7.
  Vec2 At(float x, float dy = 0) const { return Vec2{x, y() + dy}; }

  // The caption, and the status text under it, left-aligned in the first column.
  void Caption(const std::string& name, Text** caption) const {
    *caption = &b.Themed(Label(panel, name, Vec2{0, 0}, At(kCaptionLeft + kCaptionWidth * 0.5f, 30),
                               Vec2{kCaptionWidth, 44}, "", 30, true, TextAlignment::Left));
    (*caption)->shrinkToFit = true;
  }
  // A status may be a longer message, so it wraps within its 64 pixels, where the caption shrinks
  // to stay on one line's height.
  void Status(const std::string& name, Text** status) const {
    *status = &b.Themed(Label(panel, name, Vec2{0, 0}, At(kCaptionLeft + kCaptionWidth * 0.5f, -24),
                              Vec2{kCaptionWidth, 64}, "", 24, false, TextAlignment::Left));
    (*status)->wrap = true;
  }
  // The wide button at the row's end: its background and caption.
  void Action(const std::string& name, Image** background, const std::string& captionName, Text** caption,
              std::function<void()> onClick) const {
    GameObject& o = Node(panel, name, Vec2{0, 0}, At(kActionCentre), Vec2{190, 90});
    *background = &AddImage(o, b.editorSprites.panelButton, GameConst::buttonBGDay);
    // onClick is taken by value and moved into the button, so the button owns the callable and
    // whatever it captured.
    MakeButton(o, **background).onClick.AddListener(std::move(onClick));
    *caption = &b.Themed(Label(o, captionName, kCentre, Vec2{0, 0}, Vec2{170, 80}, "", 34, true));
    (*caption)->shrinkToFit = true;
  }
  // A round stepper: its disc, the ring inside it and its sign.
  platform::Button& Stepper(const std::string& name, float x, Image** disc, Image** ring, const std::string& signName,
                            Text** sign, const char* signText) const {
    GameObject& o = Node(panel, name, Vec2{0, 0}, At(x), Vec2{kStepper, kStepper});
    *disc = &AddImage(o, b.sprites.roundButton, GameConst::buttonBGDay);
    // The disc is the button's target image, so the state colours change the disc and not the ring
    // or the sign, which are children of the same object.
    platform::Button& button = MakeButton(o, **disc);
    // The ring is as large as the disc and lies over it, so its raycastTarget is switched off to
    // leave pointer hits to the disc.
    GameObject& inside = Node(o, name + "Inside", kCentre, Vec2{0, 0}, Vec2{kStepper, kStepper});
    *ring = &AddImage(inside, b.editorSprites.ring, GameConst::iconDay);
    (*ring)->raycastTarget = false;
    *sign = &b.Themed(Label(o, signName, kCentre, Vec2{0, 3}, Vec2{kStepper, kStepper}, signText, 46, true));
    // Returned without a listener: the caller chooses between a single step with onClick and a
    // repeating one with HoldToRepeat.
    return button;
  }
  // A value between two steppers.
  Text& Value(const std::string& name, float x, float width) const {
    // Created empty; the caller stores the address in an editor field, through which the number or
    // name is filled in. Shrinking keeps a long value from running under the steppers beside it.
    Text& t = b.Themed(Label(panel, name, Vec2{0, 0}, At(x), Vec2{width, 70}, "", 34, true));
    t.shrinkToFit = true;
    return t;
  }
};

}  // namespace

// Builds three rows, one for each source of a level: a stored position, typed text and the
// clipboard. It is the one panel here left active, so it is the panel first shown; the save panel,
// the questions and the test information end switched off.
void EditorSceneBuilder::BuildLoadPanel(GameObject& panels) {
  GameObject& panel = Fill(panels, "loadLevelGO");
  editor.loadLevelGO = &panel;
  LevelEditor& e = editor;

  // A level of a pack or a custom slot: the pack and the position steppers.
  const PanelRow level{*this, panel, 0};
  level.Caption("txtLoadLevel", &e.txtLoadLevel);
  level.Status("txtLoadPositionStatus", &e.txtLoadPositionStatus);
  // The listeners run long after this method returns, so they capture a copy of the pointer and
  // not the local reference. The LevelEditor must therefore outlive the buttons.
  LevelEditor* editorPtr = &e;
  // The pack changes one step per click, through onClick, while the position steppers further on
  // repeat as long as they are held.
  level
      .Stepper("loadButtonBGImageDifficultyPrev", 336, &e.loadButtonBGImageDifficultyPrev,
               &e.loadButtonInsideImageDifficultyPrev, "txtLoadDifficultyMinus", &e.txtLoadDifficultyMinus, "\u2212")
      .onClick.AddListener([editorPtr] { editorPtr->MinusLevelDifficulty(); });
  // The x positions make the controls adjoin: the minus covers 300 to 372, this value 372 to 532
  // and the plus 532 to 604. The position group follows from 618 to 832, still inside the controls
  // column. A wider value or stepper needs the others moved.
  e.txtLoadDifficulty = &level.Value("txtLoadDifficulty", 452, 160);
  level
      .Stepper("loadButtonBGImageDifficultyNext", 568, &e.loadButtonBGImageDifficultyNext,
               &e.loadButtonInsideImageDifficultyNext, "txtLoadDifficultyPlus", &e.txtLoadDifficultyPlus, "+")
      .onClick.AddListener([editorPtr] { editorPtr->PlusLevelDifficulty(); });
  // Both position steppers end their hold with the same call, so releasing either one stops the
  // repeat. Each gets its own copy of this lambda.
  const auto loadUp = [editorPtr] { editorPtr->LevelLoadPlusMinusButtonUp(); };
  HoldToRepeat(level.Stepper("loadButtonBGImagePositionPrev", 654, &e.loadButtonBGImagePositionPrev,
                             &e.loadButtonInsideImagePositionPrev, "txtLoadFromPositionMinus",
                             &e.txtLoadFromPositionMinus, "\u2212"),
               [editorPtr] { editorPtr->LevelLoadMinusButton(); }, loadUp);
  e.txtLoadPosition = &level.Value("txtLoadPosition", 725, 70);
  HoldToRepeat(level.Stepper("loadButtonBGImagePositionNext", 796, &e.loadButtonBGImagePositionNext,
                             &e.loadButtonInsideImagePositionNext, "txtLoadFromPositionPlus",
                             &e.txtLoadFromPositionPlus, "+"),
               [editorPtr] { editorPtr->LevelLoadPlusButton(); }, loadUp);
  level.Action("loadFromPositionButtonBGImage", &e.loadFromPositionButtonBGImage, "loadFromPositionTxt",
               &e.loadFromPositionTxt, [editorPtr] { editorPtr->LoadLevelFromGame(); });

  // A level text typed or pasted into the field.
  const PanelRow field{*this, panel, 1};
  field.Caption("txtLoadFromTextField", &e.txtLoadFromTextField);
  field.Status("txtLoadFromInputFieldStatus", &e.txtLoadFromInputFieldStatus);
  // The field fills the controls column. Its text and placeholder are children of this object and
  // are 40 narrower, which leaves 20 pixels free on either side.
  GameObject& input = Node(panel, "tmp_InputField", Vec2{0, 0}, field.At(kControlsCentre), Vec2{kControlsWidth, 84});
  e.loadFromInputFieldImage = &AddImage(input, editorSprites.field, GameConst::buttonBGDay);
  auto& inputField = input.AddComponent<platform::InputField>();
  // Room for the largest level with blanks and line breaks about it; a longer text could not pass.
  inputField.characterLimit = static_cast<int>(LevelCheck::kMaxTextBytes);
  inputField.visibleCharacters = 30;
  e.txtLoadFromTextFieldText = &Themed(Label(input, "txtLoadFromTextFieldText", kCentre, Vec2{0, 0}, Vec2{kControlsWidth - 40, 70},
                                             "", 28, false, TextAlignment::Left));
  // A level text is far longer than the 510 pixels here, so it is cut at the rectangle's edge
  // instead of running over the action button.
  e.txtLoadFromTextFieldText->clipToRect = true;
  e.txtLoadFromTextFieldPlaceholder =
      &Themed(Label(input, "txtLoadFromTextFieldPlaceholder", kCentre, Vec2{0, 0}, Vec2{kControlsWidth - 40, 70},
                    "Paste a level text here", 28, false, TextAlignment::Left, kTitleGrey));
  // The field needs both texts: one shows what was entered, the other the hint. They have the same
  // rectangle, size and alignment, so the entered text appears just where the hint stood.
  inputField.textComponent = e.txtLoadFromTextFieldText;
  inputField.placeholder = e.txtLoadFromTextFieldPlaceholder;
  e.tmp_InputField = &inputField;
  field.Action("loadFromTextFieldButtonBGImage", &e.loadFromTextFieldButtonBGImage, "loadFromTextFieldTxt",
               &e.loadFromTextFieldTxt, [editorPtr] { editorPtr->LoadDataFromInputField(); });

  // The clipboard's text.
  const PanelRow clipboard{*this, panel, 2};
  // This row has no controls between the caption and the button, which leaves its middle free for
  // the file status text below.
  clipboard.Caption("txtLoadFromClipboard", &e.txtLoadFromClipboard);
  clipboard.Status("txtLoadFromClipboardStatus", &e.txtLoadFromClipboardStatus);
  clipboard.Action("loadFromClipboardButtonBGImage", &e.loadFromClipboardButtonBGImage, "loadFromClipboardTxt",
                   &e.loadFromClipboardTxt, [editorPtr] { editorPtr->LoadLevelFromClipboard(); });
  // A level file's status: this build reads no level files, so it is never shown.
  e.txtLoadFileStatus = &Themed(Label(panel, "txtLoadFileStatus", Vec2{0, 0}, clipboard.At(kControlsCentre),
                                      Vec2{kControlsWidth, 64}, "", 24, false));
  // The text is created even though it stays hidden, so the editor's field points to a real
  // object.
  e.txtLoadFileStatus->gameObject().SetActive(false);
}

// Follows the load panel with two rows, so the third row's height stays empty at the bottom.
// Saving to a slot uses repeating steppers like those for the load position; the clipboard row has
// no status text, and so sets no field for one.
void EditorSceneBuilder::BuildSavePanel(GameObject& panels) {
  GameObject& panel = Fill(panels, "saveLevelGO");
  editor.saveLevelGO = &panel;
  LevelEditor& e = editor;

  const PanelRow slot{*this, panel, 0};
  slot.Caption("txtSaveCustomLevelAtPosition", &e.txtSaveCustomLevelAtPosition);
  slot.Status("txtSavePositionStatus", &e.txtSavePositionStatus);
  LevelEditor* editorPtr = &e;
  const auto saveUp = [editorPtr] { editorPtr->LevelSavePlusMinusButtonUp(); };
  // The steppers stand 110 to either side of the centre: the minus covers 429 to 501, the value
  // 520 to 630 and the plus 649 to 721.
  HoldToRepeat(slot.Stepper("saveButtonBGImagePositionPrev", kControlsCentre - 110, &e.saveButtonBGImagePositionPrev,
                            &e.saveButtonInsideImagePositionPrev, "txtSaveToPositionMinus", &e.txtSaveToPositionMinus,
                            "\u2212"),
               [editorPtr] { editorPtr->LevelSaveMinusButton(); }, saveUp);
  e.txtSavePosition = &slot.Value("txtSavePosition", kControlsCentre, 110);
  HoldToRepeat(slot.Stepper("saveButtonBGImagePositionNext", kControlsCentre + 110, &e.saveButtonBGImagePositionNext,
                            &e.saveButtonInsideImagePositionNext, "txtSaveToPositionPlus", &e.txtSaveToPositionPlus,
                            "+"),
               [editorPtr] { editorPtr->LevelSavePlusButton(); }, saveUp);
  slot.Action("saveToPositionButtonBGImage", &e.saveToPositionButtonBGImage, "saveToPositionTxt", &e.saveToPositionTxt,
              [editorPtr] { editorPtr->Save(); });

  const PanelRow clipboard{*this, panel, 1};
  clipboard.Caption("txtSaveToClipboard", &e.txtSaveToClipboard);
  clipboard.Action("saveToClipboardButtonBGImage", &e.saveToClipboardButtonBGImage, "saveToClipboardTxt",
                   &e.saveToClipboardTxt, [editorPtr] { editorPtr->SaveLevelToClipboard(); });
  // Hidden only after it is filled; the editor's saveLevelGO pointer is the handle for showing it.
  panel.SetActive(false);
}

// The three questions differ in names, fields and actions but not in layout, so they are rows of a
// table and one loop builds them. To add a question, add a row together with the matching fields
// in LevelEditor.
void EditorSceneBuilder::BuildQuestions(GameObject& panels) {
  LevelEditor* e = &editor;
  // The table entries are filled by position, so the order here matters. Icon and background have
  // the same type, and swapping them in a row would compile and put each image in the other's
  // field.
  struct Question {
    const char* panel;
    GameObject** panelField;
    const char* text;
    Text** textField;
    const char* confirm;
    Image** confirmIcon;
    Image** confirmBG;
    std::function<void()> onConfirm;
    const char* cancel;
    Image** cancelIcon;
    Image** cancelBG;
    std::function<void()> onCancel;
  };
  // The addresses are those of the editor's own fields, so the loop fills LevelEditor directly.
  // The lambdas capture the pointer e by value, which lets them outlive this local table.
  Question questions[] = {
      {"gridSizeChangeGO", &e->gridSizeChangeGO, "gridChangeInfoText", &e->gridChangeInfoText, "editorGridChangeConfirm",
       &e->editorGridChangeConfirmButtonImage, &e->editorGridChangeConfirmBGButtonImage,
       [e] { e->GridSizeNextConfirm(); }, "editorGridChangeCancel", &e->editorGridChangeCancelButtonImage,
       &e->editorGridChangeCancelBGButtonImage, [e] { e->GridSizeNextCancel(); }},
      {"gridCleanGO", &e->gridCleanGO, "gridCleanInfoText", &e->gridCleanInfoText, "editorGridCleanConfirm",
       &e->editorGridCleanConfirmButtonImage, &e->editorGridCleanConfirmBGButtonImage, [e] { e->GridCleanConfirm(); },
       "editorGridCleanCancel", &e->editorGridCleanCancelButtonImage, &e->editorGridCleanCancelBGButtonImage,
       [e] { e->GridCleanCancel(); }},
      {"exitEditorGO", &e->exitEditorGO, "exitEditorInfoText", &e->exitEditorInfoText, "editorExitEditorConfirm",
       &e->editorExitEditorConfirmButtonImage, &e->editorExitEditorConfirmBGButtonImage, [e] { e->ExitEditorConfirm(); },
       "editorExitEditorCancel", &e->editorExitEditorCancelButtonImage, &e->editorExitEditorCancelBGButtonImage,
       [e] { e->ExitEditorCancel(); }},
  };
  for (Question& q : questions) {
    GameObject& panel = Fill(panels, q.panel);
    *q.panelField = &panel;
    *q.textField = &Themed(Label(panel, q.text, kTopCentre, Vec2{0, -120}, Vec2{940, 180}, "", 46, true));
    (*q.textField)->wrap = true;
    // Confirm is on the left and cancel on the right. With a diameter of 150 they cover -245 to
    // -95 and 95 to 245 about the middle, a gap of 190 against pressing the wrong one. Round takes
    // its callback by value, so it gets a copy and the table can go away.
    IconButton yes = Round(panel, q.confirm, kBottomCentre, Vec2{-170, 105}, sprites.check, q.onConfirm, 150);
    *q.confirmIcon = yes.icon;
    *q.confirmBG = yes.background;
    IconButton no = Round(panel, q.cancel, kBottomCentre, Vec2{170, 105}, sprites.cross, q.onCancel, 150);
    *q.cancelIcon = no.icon;
    *q.cancelBG = no.background;
    panel.SetActive(false);
  }
}

// Holds a single wrapped text, 300 high in the 400 of the panel, and no buttons. The text starts
// empty and is reached through levelInfoText.
void EditorSceneBuilder::BuildTestInfo(GameObject& panels) {
  GameObject& panel = Fill(panels, "levelTextInfo");
  editor.levelTextInfo = &panel;
  editor.levelInfoText = &Themed(Label(panel, "levelInfoText", kCentre, Vec2{0, 0}, Vec2{940, 300}, "", 44, false));
  editor.levelInfoText->wrap = true;
  panel.SetActive(false);
}

}  // namespace tonepath
