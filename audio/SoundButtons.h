#pragma once

namespace tonepath {

// What the audio manager needs of the GUI hub: redrawing the sound on/off buttons after it switched sound
// by itself (a volume slid to zero or back). The hub implements it; the editor scene has none.
class SoundButtons {
 public:
  virtual ~SoundButtons() = default;
  virtual void UpdateSoundButtons() = 0;
};

}  // namespace tonepath
