#pragma once

#include <string>

namespace platform {

// One bus of the mixer. Its level is in decibels and may be exposed under a parameter name, so the game
// sets it by name ("sfxVol") without holding the group. A group's gain is its own times its parent's.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string exposedParameter, AudioMixerGroup* parent)
      : name_(std::move(name)), exposedParameter_(std::move(exposedParameter)), parent_(parent) {}

  const std::string& name() const { return name_; }
  const std::string& exposedParameter() const { return exposedParameter_; }
  AudioMixerGroup* parent() const { return parent_; }

  float decibels() const { return decibels_; }
  void SetDecibels(float decibels);
  // Linear gain of this group and every group above it.
  float gain() const;

 private:
  std::string name_;
  std::string exposedParameter_;
  AudioMixerGroup* parent_;
  float decibels_ = 0.0f;
};

}  // namespace platform
