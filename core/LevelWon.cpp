#include "core/LevelWon.h"

namespace tonepath {

// The level model does not exist yet in this build; until it does no level is ever won.
bool IsCurrentLevelWon() { return false; }

}  // namespace tonepath
