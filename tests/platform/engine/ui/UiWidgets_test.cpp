// The UI widget layer: pointer routing to the topmost widget a canvas group lets through, buttons with
// colour blocks and listeners, canvas groups, texts with font materials, grid layouts and sliders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FontMaterial.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawList.h"

namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::EventSystem;
using platform::GameObject;
using platform::Image;
using platform::Vec2;

// One frame at thirty frames a second.
constexpr float kFrame = 1.0f / 30.0f;

// Places an object in its parent by its lower-left and upper-right corners, in reference pixels.
void Place(GameObject& o, Vec2 lo, Vec2 hi) {
  // With both anchors on the parent's lower-left corner, an offset is simply a position measured
  // from that corner.
  o.transform().anchorMin = o.transform().anchorMax = Vec2{0, 0};
  o.transform().offsetMin = lo;
  o.transform().offsetMax = hi;
}

// Gives each test an engine and a scene holding whatever widgets its lambda adds. Tests keep
// pointers to those widgets, which the scene owns, and send presses through the current
// EventSystem.
class UiTest : public ::testing::Test {
 protected:
  // Builds a scene with a canvas and an event system, then lets `fill` add widgets under the canvas.
  void Load(const std::function<void(GameObject& canvas)>& fill) {
    // The builder is stored by the scene manager and may run after this call returns, so it takes
    // its own copy of fill. What fill itself captures by reference, such as the click counters,
    // must still exist when the scene is built.
    platform::SceneManager::RegisterScene("UiTest", [fill](platform::Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.transform().Stretch();
      canvas.AddComponent<platform::Canvas>();
      scene.CreateObject("EventSystem").AddComponent<EventSystem>();
      fill(canvas);
    });
    platform::SceneManager::LoadScene("UiTest");
    // The first step carries the load out; the second is an ordinary frame on the finished scene.
    engine.Step(kFrame);
    engine.Step(kFrame);
  }

  // Makes a button whose clicks are added to the caller's counter. The listener keeps a reference
  // to that counter, so it must outlive any click on the button.
  static GameObject& AddButton(GameObject& parent, const std::string& name, Vec2 lo, Vec2 hi, int& clicks) {
    GameObject& o = parent.CreateChild(name);
    Place(o, lo, hi);
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    // The tint goes to the graphic named here, so the image has to be added first.
    button.targetGraphic = &image;
    button.onClick.AddListener([&clicks] { ++clicks; });
    return o;
  }

  // Presses and releases at one point with no frame between, so the effects checked right after it
  // cannot depend on an update.
  static void Click(Vec2 p) {
    EventSystem::current()->PointerDown(p);
    EventSystem::current()->PointerUp(p);
  }

  platform::Engine engine;
};

TEST_F(UiTest, PointerGoesToTopmostWidgetThatGroupsLetThrough) {
  // The counters run on through the whole test and are never reset: Above ends at 2, from the
  // first click and the one with its group disabled, and Below at 3.
  int below = 0, above = 0;
  GameObject* top = nullptr;
  Load([&](GameObject& canvas) {
    AddButton(canvas, "Below", {100, 100}, {500, 500}, below);
    top = &AddButton(canvas, "Above", {300, 300}, {700, 700}, above);
  });
  Click({400, 400});  // both under the pointer: the later sibling is drawn on top
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  // This point is outside Above, which starts at 300, so Below is the only widget under it.
  Click({200, 200});
  EXPECT_EQ(below, 1);

  // A group that lets the pointer through passes the press to the widget below.
  auto& group = top->AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Click({400, 400});
  EXPECT_EQ(below, 2);
  EXPECT_EQ(above, 1);

  // A blocking but non-interactable group swallows the press: nothing below reacts.
  group.blocksRaycasts = true;
  group.interactable = false;
  Click({400, 400});
  EXPECT_EQ(below, 2);
  EXPECT_EQ(above, 1);

  // A disabled group has no effect; a hidden widget is never hit.
  group.SetEnabled(false);
  Click({400, 400});
  EXPECT_EQ(above, 2);
  top->SetActive(false);
  Click({400, 400});
  EXPECT_EQ(below, 3);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOverTheSameButton) {
  int a = 0, b = 0;
  Load([&](GameObject& canvas) {
    AddButton(canvas, "A", {0, 0}, {100, 100}, a);
    AddButton(canvas, "B", {200, 0}, {300, 100}, b);
  });
  EventSystem::current()->PointerDown({50, 50});
  // The press belongs to A and the release lands on B, so neither has a complete click.
  EventSystem::current()->PointerUp({250, 50});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // A press that hits no widget must be harmless too.
  Click({1000, 1000});  // over nothing
  EXPECT_EQ(a + b, 0);
}

TEST_F(UiTest, ParentGroupsReachNestedButtonsUnlessIgnored) {
  int clicks = 0;
  GameObject* panel = nullptr;
  GameObject* inner = nullptr;
  Load([&](GameObject& canvas) {
    panel = &canvas.CreateChild("Panel");
    panel->transform().Stretch();
    // Only the outer group is switched off. The button is two levels further down and has no group
    // of its own, so it can learn of this only through its ancestors.
    panel->AddComponent<CanvasGroup>().interactable = false;
    inner = &panel->CreateChild("Inner");
    inner->transform().Stretch();
    AddButton(*inner, "Button", {0, 0}, {100, 100}, clicks);
  });
  Click({50, 50});
  EXPECT_EQ(clicks, 0);
  // The new group is left at its defaults. A button reacts only if every group that counts for it
  // is interactable, so Panel still blocks the click.
  auto& own = inner->AddComponent<CanvasGroup>();
  Click({50, 50});
  EXPECT_EQ(clicks, 0) << "a group below an interactable-off group does not undo it";
  // Ends the search for groups at Inner, so that Panel no longer counts.
  own.ignoreParentGroups = true;
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonTintsItsGraphicByStateWithTheFade) {
  int clicks = 0;
  GameObject* o = nullptr;
  Load([&](GameObject& canvas) { o = &AddButton(canvas, "B", {0, 0}, {100, 100}, clicks); });
  auto& button = *o->GetComponent<Button>();
  auto& image = *o->GetComponent<Image>();
  button.colors.normalColor = Color{1, 1, 1, 1};
  button.colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
  button.colors.disabledColor = Color{0.2f, 0.2f, 0.2f, 1};
  button.colors.fadeDuration = 0.1f;
  // Pure red differs from the tints, so a tint written into the widget's own colour would show in
  // the check below.
  image.color = Color{1, 0, 0, 1};

  EventSystem::current()->PointerDown({50, 50});
  // The state changes with the press itself; only the colour needs frames to follow.
  EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
  engine.Step(0.05f);
  // Halfway from 1 to 0.5 is 0.75.
  EXPECT_NEAR(image.tint().r, 0.75f, 1e-4) << "half way through the 0.1 s fade";
  engine.Step(0.05f);
  EXPECT_NEAR(image.tint().r, 0.5f, 1e-4);
  EXPECT_NEAR(image.DrawnColor().r, 0.5f, 1e-4);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 1})) << "the tint never shows in the widget's own colour";

  // The pointer was never released, so this also shows that disabled wins over pressed.
  button.interactable = false;
  // Each of these frames is longer than the whole 0.1 s fade, so the tint must stop exactly at the
  // disabled colour and not run past it.
  engine.Step(0.2f);
  engine.Step(0.2f);
  EXPECT_EQ(button.CurrentState(), Button::State::Disabled);
  EXPECT_NEAR(image.tint().r, 0.2f, 1e-4);
}

TEST_F(UiTest, PressSelectsAndSwitchingOffForgetsTheButton) {
  int clicks = 0;
  GameObject* o = nullptr;
  Load([&](GameObject& canvas) { o = &AddButton(canvas, "B", {0, 0}, {100, 100}, clicks); });
  EventSystem& events = *EventSystem::current();
  Click({50, 50});
  EXPECT_EQ(events.currentSelectedGameObject(), o);
  events.SetSelectedGameObject(nullptr);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);

  events.PointerDown({50, 50});
  o->SetActive(false);  // hidden while pressed: the release must not reach it
  events.PointerUp({50, 50});
  // The one click is from the start of the test; the interrupted press adds none.
  EXPECT_EQ(clicks, 1);
  // The second press had selected the button again, and hiding it cleared that selection.
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(UiTest, ListenersCanBeReplacedAndCopiesAimAtTheirOwnGraphic) {
  int first = 0, second = 0;
  GameObject* o = nullptr;
  GameObject* canvasObject = nullptr;
  Load([&](GameObject& canvas) {
    canvasObject = &canvas;
    o = &AddButton(canvas, "B", {0, 0}, {100, 100}, first);
  });
  auto& button = *o->GetComponent<Button>();
  // Also removes the listener AddButton attached, which is why first stays at 0.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([&second] { ++second; });
  EXPECT_EQ(button.onClick.listenerCount(), 1);
  Click({50, 50});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  GameObject& copy = platform::Instantiate(*o, canvasObject, true);
  // A reference to a component inside the copied object must point to its twin in the copy.
  // Otherwise pressing the copy would tint the original's image.
  EXPECT_EQ(copy.GetComponent<Button>()->targetGraphic, copy.GetComponent<Image>());
}

TEST_F(UiTest, GroupAlphaAndFontMaterialMakeTheDrawnColour) {
  platform::FontMaterial night{"night", Color{0.5f, 0.5f, 0.5f, 1}};
  platform::Text* text = nullptr;
  CanvasGroup* outer = nullptr;
  Load([&](GameObject& canvas) {
    GameObject& panel = canvas.CreateChild("Panel");
    outer = &panel.AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    GameObject& label = panel.CreateChild("Label");
    label.AddComponent<CanvasGroup>().alpha = 0.5f;
    text = &label.AddComponent<platform::Text>();
  });
  text->color = Color{1, 1, 1, 1};
  // The alphas of nested groups multiply: 0.5 * 0.5 = 0.25. Red, green and blue are left alone.
  EXPECT_NEAR(text->DrawnColor().a, 0.25f, 1e-6);
  EXPECT_NEAR(text->DrawnColor().r, 1.0f, 1e-6);
  text->fontSharedMaterial = &night;
  // The material's colour multiplies the text's own: 1 * 0.5. As with a tint, only the drawn
  // colour changes and not the color field.
  EXPECT_NEAR(text->DrawnColor().r, 0.5f, 1e-6);
  EXPECT_EQ(text->color, (Color{1, 1, 1, 1}));
  outer->SetEnabled(false);
  // A disabled group drops out of the product, which leaves the label's own 0.5.
  EXPECT_NEAR(text->DrawnColor().a, 0.5f, 1e-6);
}

TEST_F(UiTest, DrawListFollowsHierarchyAndSkipsHiddenAndDisabled) {
  Image* back = nullptr;
  Image* front = nullptr;
  Image* off = nullptr;
  Load([&](GameObject& canvas) {
    GameObject& a = canvas.CreateChild("A");
    back = &a.AddComponent<Image>();
    front = &a.CreateChild("Child").AddComponent<Image>();
    GameObject& b = canvas.CreateChild("B");
    off = &b.AddComponent<Image>();
    b.CreateChild("Hidden").AddComponent<Image>();
    // Hidden has an enabled image on an inactive object, while B below has a disabled image on an
    // active one. The list must leave out both kinds.
    b.FindChild("Hidden")->SetActive(false);
  });
  off->SetEnabled(false);
  const auto items = platform::CollectUiDrawItems();
  ASSERT_EQ(items.size(), 2u);
  // A parent comes before its child, so the child is drawn over it.
  EXPECT_EQ(items[0].graphic, back);
  EXPECT_EQ(items[1].graphic, front);
}

TEST_F(UiTest, GridLaysOutActiveChildrenInRows) {
  GameObject* grid = nullptr;
  Load([&](GameObject& canvas) {
    grid = &canvas.CreateChild("Grid");
    Place(*grid, {0, 0}, {320, 320});
    for (int i = 0; i < 5; ++i) grid->CreateChild("c" + std::to_string(i));
    auto& layout = grid->AddComponent<platform::GridLayoutGroup>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.constraintCount = 3;
  });
  // An inactive child takes no cell, so c2 moves up into the second column and c4 is the only one
  // in the second row.
  grid->FindChild("c1")->SetActive(false);
  // Lays the children out at once, so the positions can be read without stepping a frame.
  grid->GetComponent<platform::GridLayoutGroup>()->LayoutNow();
  // Three columns of 100 with 10 between: 320 wide, centred in the 320 x 320 rectangle; two rows of 210 from y 55 to 265.
  const auto rect = [&](const char* name) { return grid->FindChild(name)->transform().worldRect(); };
  // Rows fill from the top while y grows upwards: the lower row starts at (320 - 210) / 2 = 55 and
  // the upper one a cell and a gap higher, at 55 + 110 = 165.
  EXPECT_EQ(rect("c0"), (platform::Rect{0, 165, 100, 100}));
  EXPECT_EQ(rect("c2"), (platform::Rect{110, 165, 100, 100}));
  EXPECT_EQ(rect("c3"), (platform::Rect{220, 165, 100, 100}));
  EXPECT_EQ(rect("c4"), (platform::Rect{0, 55, 100, 100}));
}

// A field shows its text, or its placeholder while the text is empty; a copy of a field shows through its
// own text and placeholder.
TEST_F(UiTest, InputFieldShowsItsTextOrItsPlaceholder) {
  platform::InputField* field = nullptr;
  Load([&field](GameObject& canvas) {
    GameObject& o = canvas.CreateChild("field");
    Place(o, {0, 0}, {400, 80});
    field = &o.AddComponent<platform::InputField>();
    GameObject& t = o.CreateChild("text");
    t.transform().Stretch();
    field->textComponent = &t.AddComponent<platform::Text>();
    GameObject& p = o.CreateChild("placeholder");
    p.transform().Stretch();
    auto& hint = p.AddComponent<platform::Text>();
    hint.text = "type here";
    field->placeholder = &hint;
  });
  // Collects the strings of the texts in draw order. The cast leaves out graphics of other kinds,
  // and a text with an empty string still counts as drawn.
  const auto drawnTexts = [] {
    std::vector<std::string> shown;
    for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
      if (const auto* t = dynamic_cast<const platform::Text*>(item.graphic)) shown.push_back(t->text);
    }
    return shown;
  };
  // The empty text is listed beside the placeholder; once there is something to show, the
  // placeholder drops out of the list altogether.
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"", "type here"})) << "empty from the start";

  field->SetText("{\"r\":5}");
  EXPECT_EQ(field->text(), "{\"r\":5}");
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"{\"r\":5}"}));

  GameObject& copy = platform::Instantiate(field->gameObject(), field->gameObject().parent(), true);
  auto* copied = copy.GetComponent<platform::InputField>();
  // Emptying the copy must bring up the copy's own placeholder. The original comes first in the
  // list because the copy was added to the parent after it.
  copied->SetText("");
  EXPECT_EQ(copied->textComponent, copy.FindChild("text")->GetComponent<platform::Text>());
  EXPECT_EQ(copied->placeholder, copy.FindChild("placeholder")->GetComponent<platform::Text>());
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"{\"r\":5}", "", "type here"}))
      << "the copy's placeholder, the original untouched";

  field->SetText("");
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"", "type here", "", "type here"}));
}

TEST(Slider, ClampsRoundsAndDrivesTheFill) {
  struct Case {
    float min, max;
    bool whole;
    float set, value, fill;
  };
  // A value is clamped to the range and, for whole numbers, rounded: 2.6 becomes 3, which fills
  // 3/10 of the bar. The last row has an empty range, where value minus minimum over range would
  // divide by zero, so a fill of 0 is expected.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f, 1.0f},   {0, 1, false, -1.0f, 0.0f, 0.0f},
      {0, 10, true, 2.6f, 3.0f, 0.3f},    {5, 5, false, 7.0f, 5.0f, 0.0f},
  };
  for (const Case& c : cases) {
    GameObject o;
    auto& fill = o.AddComponent<Image>();
    auto& slider = o.AddComponent<platform::Slider>();
    // The range and rounding must be in place before SetValue, which applies them to the value it
    // is given.
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.fillImage = &fill;
    int changes = 0;
    slider.onValueChanged.AddListener([&changes](float) { ++changes; });
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.value) << c.set;
    EXPECT_NEAR(fill.fillAmount, c.fill, 1e-6) << c.set;
    // The slider starts at 0 and calls its listeners only on a real change, so setting -1, which
    // is clamped back to 0, calls none.
    EXPECT_EQ(changes, slider.value() != 0 ? 1 : 0);
  }
}

}  // namespace
