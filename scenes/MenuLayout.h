#pragma once
// Helpers the menu scene builders share: placing widgets on the 1080 x 1920 reference canvas, making
// images, texts and buttons, and the slide controllers of the bars. Positions are reference pixels with
// y growing upward; a widget is placed by the point of its parent it hangs from (anchor, fractions of the
// parent), its centre's offset from that point and its size.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/FontMaterial.h"
#include "platform/engine/ui/Text.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
}  // namespace platform

namespace tonepath {

// The text looks of the themes, shared by the scenes; they live for the whole run. Day and night are the
// ordinary texts; the record looks mark a new best score; success and wrong data colour the editor's
// test result and the status of a level it cannot use.
struct MenuFonts {
  static const platform::FontMaterial day, night, recordDay, recordNight, successDay, successNight, wrongDataDay,
      wrongDataNight;
};

// Anchors: the point of the parent a widget hangs from.
inline constexpr platform::Vec2 kBottomCentre{0.5f, 0.0f};
inline constexpr platform::Vec2 kTopCentre{0.5f, 1.0f};
inline constexpr platform::Vec2 kCentre{0.5f, 0.5f};
// A caption's colour: the font material, lighter.
inline constexpr platform::Color kTitleGrey{1, 1, 1, 0.62f};

platform::GameObject& Node(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 centre, platform::Vec2 size);
platform::GameObject& Fill(platform::GameObject& parent, const std::string& name);

platform::Image& AddImage(platform::GameObject& o, const platform::SpritePtr& sprite, platform::Color colour);
platform::Text& AddText(platform::GameObject& o, const std::string& text, float size, bool bold = false,
                        platform::TextAlignment alignment = platform::TextAlignment::Center,
                        platform::Color colour = platform::Color{1, 1, 1, 1});

// A text on its own object; the object is named after the field that holds the text.
platform::Text& Label(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                      platform::Vec2 centre, platform::Vec2 size, const std::string& text, float fontSize,
                      bool bold = false, platform::TextAlignment alignment = platform::TextAlignment::Center,
                      platform::Color colour = platform::Color{1, 1, 1, 1});

// A round icon button: a background disc named `name` + "BG" and an icon image named `name`.
struct IconButton {
  platform::GameObject* object = nullptr;
  platform::Button* button = nullptr;
  platform::Image* background = nullptr;
  platform::Image* icon = nullptr;
};
IconButton AddIconButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 centre, const platform::SpritePtr& icon, std::function<void()> onClick,
                         float diameter = 170);

// A settings switch: a pill-shaped button whose background, named `name` + "BG", is the track, with the
// accent fill, the icon named `name` and the knob over it, shown by a SwitchLook that asks `isOn`.
struct Switch {
  IconButton parts;  // the track is the background
  platform::Image* knob = nullptr;
};
inline constexpr platform::Vec2 kSwitchSize{220, 110};
Switch AddSwitch(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor, platform::Vec2 centre,
                 const platform::SpritePtr& icon, std::function<void()> onClick, std::function<bool()> isOn);

// A wide card button with a caption.
struct WideButton {
  platform::GameObject* object = nullptr;
  platform::Button* button = nullptr;
  platform::Image* background = nullptr;
  platform::Text* caption = nullptr;
};
WideButton AddWideButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 centre, platform::Vec2 size, const std::string& caption,
                         std::function<void()> onClick);

// The scene-loading panel over the whole canvas: a dark veil, the progress bar (a slider with its fill)
// and the percentage above it; hidden.
struct LoadingPanelParts {
  platform::GameObject* panel = nullptr;
  platform::CanvasGroup* group = nullptr;
  platform::Slider* bar = nullptr;
  platform::Text* text = nullptr;
};
LoadingPanelParts AddLoadingPanel(platform::GameObject& canvas);

// The slide controller of a bar that rests off screen and is brought in by moving it by `travel`
// (positive: up). States "Hidden", "SlideIn", "SlideInPart", "SlideOut", "SlideOutPart", each entered
// from any state by its trigger, so every trigger plays its clip to its end. With events, the slide-in
// clips end with "BottomMenuSlideInFinished" and the slide-outs with "BottomMenuSlideOutFinished".
std::shared_ptr<const platform::AnimatorController> BarController(float travel, bool withEvents);

// The controller of a part of a screen that rests in place until it leaves: "Shown", then "SlideOut" on
// its trigger, moving it by `travel` (positive: up) in kSlideOutSeconds; a non-empty `endEvent` is sent at
// the end of the clip.
std::shared_ptr<const platform::AnimatorController> PartSlideOutController(float travel, const std::string& endEvent);

// Seconds of the four slides, so tests can step through them.
inline constexpr float kSlideInSeconds = 0.6f;
inline constexpr float kSlideOutSeconds = 0.45f;
inline constexpr float kSlideInPartSeconds = 0.32f;
inline constexpr float kSlideOutPartSeconds = 0.22f;

}  // namespace tonepath
