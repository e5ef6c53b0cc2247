/*
 * Reads the shared model's win flag afresh on each call.
 */
#include "core/LevelWon.h"

#include "core/GameData.h"

namespace tonepath {

bool IsCurrentLevelWon() { return GameData::Instance().isWin; }

}  // namespace tonepath
