#pragma once
// Components that take animation events derive from this as well as from Component or Behaviour, and
// answer the event names they handle: an animator sends each event of its clips to every receiver on its
// own object, as a call by name.
//
//   class Panel : public platform::Behaviour, public platform::AnimationEventReceiver {
//     bool OnAnimationEvent(const std::string& name) override {
//       if (name == "SlideInFinished") { SlideInFinished(); return true; }
//       return false;
//     }
//   };

#include <string>

namespace platform {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when this receiver has a handler of that name (and ran it).
  virtual bool OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace platform
