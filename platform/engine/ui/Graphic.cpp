/*
 * Fades a graphic's tint over unscaled time and multiplies it with the base colour and group alpha
 * for drawing. A fadeLength_ of 0 means that no fade is running.
 */
#include "platform/engine/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace platform {

void Graphic::CrossFadeTint(Color target, float duration) {
  if (duration <= 0) {
    tint_ = tintFrom_ = tintTo_ = target;
    fadeLength_ = fadeElapsed_ = 0;
    return;
  }
  // Starting from the tint now shown keeps an interrupted fade from jumping.
  tintFrom_ = tint_;
  tintTo_ = target;
  fadeLength_ = duration;
  fadeElapsed_ = 0;
}

void Graphic::Update() {
  if (fadeLength_ <= 0) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  // Halfway through a fade from 1 to 0.78, t is 0.5 and the channel is 0.89; the clamp makes a
  // long frame end exactly on the target.
  const float t = std::clamp(fadeElapsed_ / fadeLength_, 0.0f, 1.0f);
  tint_ = Color{tintFrom_.r + (tintTo_.r - tintFrom_.r) * t, tintFrom_.g + (tintTo_.g - tintFrom_.g) * t,
                tintFrom_.b + (tintTo_.b - tintFrom_.b) * t, tintFrom_.a + (tintTo_.a - tintFrom_.a) * t};
  if (t >= 1) fadeLength_ = 0;
}

Color Graphic::DrawnColor() const {
  const float groupAlpha = CanvasGroup::EffectiveAlpha(gameObject());
  const Color base = BaseColor();
  return Color{base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a * groupAlpha};
}

}  // namespace platform
