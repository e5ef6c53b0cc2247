/*
 * Turns reference-pixel positions into anchored objects and assembles them into the menus'
 * buttons, switches, labels, loading panel and slide animations. Node and Fill create and place
 * the objects, AddImage and AddText put graphics on them, and the larger builders combine these
 * and return plain structs of pointers to what they made. The scene's objects own those parts, so
 * the pointers are good only as long as the objects exist. Widgets start in the day colours, and a
 * caller that wants them to follow the theme has to register the parts itself. The slide
 * controllers are separate data, built from short three-key clips that are started by triggers.
 */
#include "scenes/MenuLayout.h"

#include <utility>

#include "core/GameConst.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "scenes/MenuSprites.h"
#include "scenes/SwitchLook.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Each look comes as a pair, darker for the pale day background and lighter for the night one. The
// divisor is a float on purpose: 53 / 255 in integers would give 0.
const platform::FontMaterial MenuFonts::day{"fontColorDayMode", Color{53 / 255.0f, 53 / 255.0f, 53 / 255.0f, 1}};
const platform::FontMaterial MenuFonts::night{"fontColorNightMode", Color{219 / 255.0f, 219 / 255.0f, 219 / 255.0f, 1}};
const platform::FontMaterial MenuFonts::recordDay{"fontColorRecordScoreDayMode", Color{0.86f, 0.45f, 0.05f, 1}};
const platform::FontMaterial MenuFonts::recordNight{"fontColorRecordScoreNightMode", Color{1.0f, 0.76f, 0.25f, 1}};
const platform::FontMaterial MenuFonts::successDay{"fontColorSuccessTestDayMode", Color{0.12f, 0.55f, 0.25f, 1}};
const platform::FontMaterial MenuFonts::successNight{"fontColorSuccessTestNightMode", Color{0.45f, 0.85f, 0.5f, 1}};
const platform::FontMaterial MenuFonts::wrongDataDay{"fontColorWrongDataDayMode", Color{0.78f, 0.16f, 0.12f, 1}};
const platform::FontMaterial MenuFonts::wrongDataNight{"fontColorWrongDataNightMode", Color{1.0f, 0.45f, 0.4f, 1}};

GameObject& Node(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre, Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  platform::Transform& t = o.transform();
  // With both anchors on one point the size is fixed and does not stretch with the parent. For
  // anchor (0.5, 0), centre (300, 140) and size (260, 110) the offsets become (170, 85) and (430,
  // 195).
  t.anchorMin = t.anchorMax = anchor;
  t.offsetMin = centre - size * 0.5f;
  t.offsetMax = centre + size * 0.5f;
  return o;
}

GameObject& Fill(GameObject& parent, const std::string& name) {
  GameObject& o = parent.CreateChild(name);
  o.transform().Stretch();
  return o;
}

// The sprite may be null, as in the loading panel, where the image serves as a plain coloured
// area.
platform::Image& AddImage(GameObject& o, const platform::SpritePtr& sprite, Color colour) {
  auto& image = o.AddComponent<platform::Image>();
  image.sprite = sprite;
  image.color = colour;
  return image;
}

platform::Text& AddText(GameObject& o, const std::string& text, float size, bool bold,
                        platform::TextAlignment alignment, Color colour) {
  auto& t = o.AddComponent<platform::Text>();
  t.text = text;
  t.fontSize = size;
  t.bold = bold;
  t.alignment = alignment;
  t.color = colour;
  return t;
}

platform::Text& Label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre, Vec2 size,
                      const std::string& text, float fontSize, bool bold, platform::TextAlignment alignment,
                      Color colour) {
  return AddText(Node(parent, name, anchor, centre, size), text, fontSize, bold, alignment, colour);
}

namespace {

// Buttons tint their background: a little darker under the pointer, darker pressed, faded when locked.
platform::ColorBlock CardColors() {
  // These colours tint the background's own colour, so white leaves the theme colour as it is.
  // Selected equals normal, so a button does not stay darkened after it was used.
  platform::ColorBlock c;
  c.normalColor = Color{1, 1, 1, 1};
  c.highlightedColor = Color{0.93f, 0.93f, 0.93f, 1};
  c.pressedColor = Color{0.8f, 0.8f, 0.8f, 1};
  c.selectedColor = Color{1, 1, 1, 1};
  c.disabledColor = Color{1, 1, 1, 0.45f};
  c.fadeDuration = 0.1f;
  return c;
}

}  // namespace

IconButton AddIconButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre,
                         const platform::SpritePtr& icon, std::function<void()> onClick, float diameter) {
  const MenuSprites& sprites = GetMenuSprites();
  IconButton b;
  GameObject& bg = Node(parent, name + "BG", anchor, centre, Vec2{diameter, diameter});
  b.object = &bg;
  b.background = &AddImage(bg, sprites.roundButton, GameConst::buttonBGDay);
  b.button = &bg.AddComponent<platform::Button>();
  b.button->targetGraphic = b.background;
  b.button->colors = CardColors();
  // An empty handler is not registered, because calling an empty std::function throws. The button
  // is then still built and can be wired later through the returned pointer.
  if (onClick) b.button->onClick.AddListener(std::move(onClick));
  // The icon is a child of the disc and moves with it. At the default diameter of 170 it is about
  // 95 across.
  GameObject& iconObject = Node(bg, name, Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{diameter * 0.56f, diameter * 0.56f});
  b.icon = &AddImage(iconObject, icon, GameConst::iconDay);
  b.icon->raycastTarget = false;
  b.icon->preserveAspect = true;
  return b;
}

Switch AddSwitch(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre,
                 const platform::SpritePtr& icon, std::function<void()> onClick, std::function<bool()> isOn) {
  const MenuSprites& sprites = GetMenuSprites();
  Switch s;
  IconButton& b = s.parts;
  GameObject& track = Node(parent, name + "BG", anchor, centre, kSwitchSize);
  b.object = &track;
  b.background = &AddImage(track, sprites.switchTrack, GameConst::buttonBGDay);
  b.button = &track.AddComponent<platform::Button>();
  b.button->targetGraphic = b.background;
  b.button->colors = CardColors();
  if (onClick) b.button->onClick.AddListener(std::move(onClick));
  // Starts clear and is handed to the SwitchLook below. It is created before the icon and the
  // knob, so that they lie over it.
  platform::Image& accent = AddImage(Fill(track, name + "Accent"), sprites.switchTrack, Color::clear());
  // The track is 110 high, so the knob is 86 across with a margin of 12 above and below. The icon,
  // at 0.74 of that, is about 64.
  const float knobSide = kSwitchSize.y - 24;
  b.icon = &AddImage(Node(track, name, kCentre, Vec2{0, 0}, Vec2{knobSide * 0.74f, knobSide * 0.74f}), icon,
                     GameConst::iconDay);
  b.icon->preserveAspect = true;
  s.knob = &AddImage(Node(track, name + "Knob", kCentre, Vec2{0, 0}, Vec2{knobSide, knobSide}), sprites.roundButton,
                     GameConst::iconDay);
  // The parts on top of the track give up raycasts, so a press anywhere on the switch reaches the
  // track's button.
  for (platform::Image* part : {&accent, b.icon, s.knob}) part->raycastTarget = false;
  auto& look = track.AddComponent<SwitchLook>();
  look.isOn = std::move(isOn);
  look.accent = &accent;
  look.knob = &s.knob->transform();
  look.icon = &b.icon->transform();
  // Half of 220 - 110 is 55, the distance from the track's centre to the centre of its round end.
  // A knob 86 wide moved that far reaches 98 of the 110 available, which keeps the same margin of
  // 12 at the end.
  look.travel = (kSwitchSize.x - kSwitchSize.y) / 2;
  return s;
}

WideButton AddWideButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre, Vec2 size,
                         const std::string& caption, std::function<void()> onClick) {
  WideButton b;
  GameObject& o = Node(parent, name, anchor, centre, size);
  b.object = &o;
  // Starts from the menu button colour, not the one the round buttons and switch tracks use.
  b.background = &AddImage(o, GetMenuSprites().wideButton, GameConst::menuButtonBGDay);
  b.button = &o.AddComponent<platform::Button>();
  b.button->targetGraphic = b.background;
  b.button->colors = CardColors();
  if (onClick) b.button->onClick.AddListener(std::move(onClick));
  b.caption = &Label(o, name + "Caption", Vec2{0.5f, 0.5f}, Vec2{0, 0}, size, caption, 60, true);
  return b;
}

namespace {

// A vertical slide from `from` to `to`: slides in ease out, most of the way in the first part of the clip
// and then a gentle settle; slides out start slowly. A non-empty event is sent at the clip's end.
std::shared_ptr<platform::AnimationClip> SlideClip(const std::string& name, float length, float from, float to,
                                                   bool in, const std::string& endEvent) {
  auto c = std::make_shared<platform::AnimationClip>();
  c->name = name;
  c->length = length;
  platform::ClipCurve curve;
  curve.property = platform::ClipProperty::localPositionOffset;
  // The middle key falls at 55% of the time. Sliding in from 0 to 300 in 0.6 s reaches 270 after
  // 0.33 s and settles over the last 30. Sliding out from 300 to 0 in 0.45 s is only down to 225
  // after about 0.25 s.
  const float mid = from + (to - from) * (in ? 0.9f : 0.25f);
  curve.keys = {platform::ClipKey{0, platform::Vec3{0, from, 0}},
                platform::ClipKey{length * 0.55f, platform::Vec3{0, mid, 0}},
                platform::ClipKey{length, platform::Vec3{0, to, 0}}};
  c->curves.push_back(curve);
  if (!endEvent.empty()) c->events.push_back({length, endEvent});
  return c;
}

platform::AnimatorTransition OnTrigger(const char* trigger) {
  platform::AnimatorTransition t;
  // The trigger's name doubles as the target state's name, so each state has to be pushed under
  // exactly the name of its trigger.
  t.to = trigger;
  t.conditions.push_back({platform::AnimatorCondition::Kind::trigger, trigger});
  // Lets a trigger restart its clip while that same state is already playing, so its end event is
  // sent for the new run too.
  t.canTransitionToSelf = true;
  return t;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> BarController(float travel, bool withEvents) {
  const std::string inEvent = withEvents ? "BottomMenuSlideInFinished" : "";
  const std::string outEvent = withEvents ? "BottomMenuSlideOutFinished" : "";
  auto controller = std::make_shared<platform::AnimatorController>();
  // This clip has no curves, so it leaves the bar at its resting place off screen.
  auto hidden = std::make_shared<platform::AnimationClip>();
  hidden->name = "Hidden";
  controller->states.push_back({"Hidden", hidden, 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideIn, SlideClip("SlideIn", kSlideInSeconds, 0, travel, true, inEvent), 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideInPart, SlideClip("SlideInPart", kSlideInPartSeconds, 0, travel, true, inEvent), 1.0f});
  // Slide-outs begin at the full travel, so they expect a bar that has been brought in completely.
  // From any other position it would jump there first.
  controller->states.push_back(
      {GameConst::triggerSlideOut, SlideClip("SlideOut", kSlideOutSeconds, travel, 0, false, outEvent), 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideOutPart, SlideClip("SlideOutPart", kSlideOutPartSeconds, travel, 0, false, outEvent), 1.0f});
  for (const char* trigger : {GameConst::triggerSlideIn, GameConst::triggerSlideInPart, GameConst::triggerSlideOut,
                              GameConst::triggerSlideOutPart}) {
    controller->transitions.push_back(OnTrigger(trigger));
  }
  return controller;
}

// The offsets run the other way from a bar's slide-out: 0 is the place on screen and `travel` the
// place it leaves for. No state brings the part back. With a travel of -400 it is at -100 after
// about 0.25 s and at -400 after 0.45 s.
std::shared_ptr<const platform::AnimatorController> PartSlideOutController(float travel, const std::string& endEvent) {
  auto controller = std::make_shared<platform::AnimatorController>();
  auto shown = std::make_shared<platform::AnimationClip>();
  shown->name = "Shown";
  controller->states.push_back({"Shown", shown, 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideOut, SlideClip("SlideOut", kSlideOutSeconds, 0, travel, false, endEvent), 1.0f});
  controller->transitions.push_back(OnTrigger(GameConst::triggerSlideOut));
  return controller;
}

LoadingPanelParts AddLoadingPanel(GameObject& canvas) {
  LoadingPanelParts p;
  GameObject& panel = Fill(canvas, "loadingPanel");
  p.panel = &panel;
  p.group = &panel.AddComponent<platform::CanvasGroup>();
  AddImage(panel, nullptr, Color{0, 0, 0, 0.75f});
  GameObject& bar = Node(panel, "loadingBar", kCentre, Vec2{0, 0}, Vec2{800, 40});
  AddImage(bar, nullptr, Color{1, 1, 1, 0.25f});
  platform::Image& fill = AddImage(Fill(bar, "Fill"), nullptr, Color{1, 1, 1, 1});
  // An empty fill matches the "0%" of the text below. The two are separate, so whoever reports
  // progress has to update both.
  fill.fillAmount = 0;
  p.bar = &bar.AddComponent<platform::Slider>();
  p.bar->fillImage = &fill;
  p.text = &Label(panel, "loadingText", kCentre, Vec2{0, 90}, Vec2{600, 90}, "0%", 60, true);
  // Deactivated last, once all parts are in place. The returned pointers remain usable while the
  // panel is inactive.
  panel.SetActive(false);
  return p;
}

}  // namespace tonepath
