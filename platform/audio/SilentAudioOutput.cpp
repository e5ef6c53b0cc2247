/*
 * Advances the mixer by unscaled frame time through an engine frame service. Install registers
 * once and ignores later calls; the destructor removes the service only while that same engine is
 * still the current one.
 */
#include "platform/audio/SilentAudioOutput.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform {

SilentAudioOutput::SilentAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}

SilentAudioOutput::~SilentAudioOutput() {
  if (engine_ != nullptr && Engine::CurrentOrNull() == engine_) engine_->RemoveFrameService(serviceId_);
}

void SilentAudioOutput::Install(Engine& engine) {
  if (engine_ != nullptr) return;
  engine_ = &engine;
  serviceId_ = engine.AddFrameService(ServicePhase::AfterLateUpdate,
                                      [this] { mixer_.AdvanceTime(static_cast<double>(Time::unscaledDeltaTime())); });
}

}  // namespace platform
