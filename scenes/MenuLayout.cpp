#include "scenes/MenuLayout.h"

#include <utility>

#include "core/GameConst.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "scenes/MenuSprites.h"
#include "scenes/SwitchLook.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

GameObject& Node(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre, Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  platform::Transform& t = o.transform();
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
  if (onClick) b.button->onClick.AddListener(std::move(onClick));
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
  platform::Image& accent = AddImage(Fill(track, name + "Accent"), sprites.switchTrack, Color::clear());
  const float knobSide = kSwitchSize.y - 24;
  b.icon = &AddImage(Node(track, name, kCentre, Vec2{0, 0}, Vec2{knobSide * 0.74f, knobSide * 0.74f}), icon,
                     GameConst::iconDay);
  b.icon->preserveAspect = true;
  s.knob = &AddImage(Node(track, name + "Knob", kCentre, Vec2{0, 0}, Vec2{knobSide, knobSide}), sprites.roundButton,
                     GameConst::iconDay);
  for (platform::Image* part : {&accent, b.icon, s.knob}) part->raycastTarget = false;
  auto& look = track.AddComponent<SwitchLook>();
  look.isOn = std::move(isOn);
  look.accent = &accent;
  look.knob = &s.knob->transform();
  look.icon = &b.icon->transform();
  look.travel = (kSwitchSize.x - kSwitchSize.y) / 2;
  return s;
}

WideButton AddWideButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre, Vec2 size,
                         const std::string& caption, std::function<void()> onClick) {
  WideButton b;
  GameObject& o = Node(parent, name, anchor, centre, size);
  b.object = &o;
  b.background = &AddImage(o, GetMenuSprites().wideButton, GameConst::menuButtonBGDay);
  b.button = &o.AddComponent<platform::Button>();
  b.button->targetGraphic = b.background;
  b.button->colors = CardColors();
  if (onClick) b.button->onClick.AddListener(std::move(onClick));
  b.caption = &Label(o, name + "Caption", Vec2{0.5f, 0.5f}, Vec2{0, 0}, size, caption, 60, true);
  return b;
}

std::shared_ptr<const platform::AnimatorController> BarController(float travel, bool withEvents) {
  using platform::AnimationClip;
  using platform::ClipKey;
  using platform::ClipProperty;
  const auto clip = [&](const std::string& name, float length, float from, float to, bool in) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    platform::ClipCurve curve;
    curve.property = ClipProperty::localPositionOffset;
    // Slides ease out: most of the way in the first part of the clip, then a gentle settle.
    const float mid = from + (to - from) * (in ? 0.9f : 0.25f);
    curve.keys = {ClipKey{0, platform::Vec3{0, from, 0}}, ClipKey{length * 0.55f, platform::Vec3{0, mid, 0}},
                  ClipKey{length, platform::Vec3{0, to, 0}}};
    c->curves.push_back(curve);
    if (withEvents) c->events.push_back({length, in ? "BottomMenuSlideInFinished" : "BottomMenuSlideOutFinished"});
    return c;
  };
  auto controller = std::make_shared<platform::AnimatorController>();
  auto hidden = std::make_shared<AnimationClip>();
  hidden->name = "Hidden";
  controller->states.push_back({"Hidden", hidden, 1.0f});
  controller->states.push_back({GameConst::triggerSlideIn, clip("SlideIn", kSlideInSeconds, 0, travel, true), 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideInPart, clip("SlideInPart", kSlideInPartSeconds, 0, travel, true), 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideOut, clip("SlideOut", kSlideOutSeconds, travel, 0, false), 1.0f});
  controller->states.push_back(
      {GameConst::triggerSlideOutPart, clip("SlideOutPart", kSlideOutPartSeconds, travel, 0, false), 1.0f});
  for (const char* trigger : {GameConst::triggerSlideIn, GameConst::triggerSlideInPart, GameConst::triggerSlideOut,
                              GameConst::triggerSlideOutPart}) {
    platform::AnimatorTransition t;
    t.to = trigger;
    t.conditions.push_back({platform::AnimatorCondition::Kind::trigger, trigger});
    t.canTransitionToSelf = true;
    controller->transitions.push_back(t);
  }
  return controller;
}

}  // namespace tonepath
