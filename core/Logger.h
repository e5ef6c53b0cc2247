#pragma once
// A scene object kept for the scene's layout; the game writes no log.

#include "platform/engine/Behaviour.h"

namespace tonepath {

class Logger : public platform::Behaviour {};

}  // namespace tonepath
