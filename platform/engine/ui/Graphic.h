#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {

// Base of every drawn widget. `color` is the widget's own colour as game code sets and reads it; the
// tint is what a button lays over it for its state, faded over time, and never shows in `color`.
class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  Color tint() const { return tint_; }
  // Moves the tint toward target over duration seconds of unscaled time (at once when duration <= 0).
  void CrossFadeTint(Color target, float duration);
  // The colour drawn: colour times tint, the alpha also times the canvas groups above.
  Color DrawnColor() const;
  // The colour before tint and canvas groups; a text adds its font material here.
  virtual Color BaseColor() const { return color; }

  void Update() override;

 private:
  Color tint_{1, 1, 1, 1};
  Color tintFrom_{1, 1, 1, 1};
  Color tintTo_{1, 1, 1, 1};
  float fadeLength_ = 0;
  float fadeElapsed_ = 0;
};

}  // namespace platform
