/*
 * Numbers cells row by row: with bsize 5, tx 2 and ty 3 give id 17.
 */
#include "board/TouchDots.h"

#include "core/GameData.h"

namespace tonepath {

void TouchDots::Start() { id = tx + ty * GameData::Instance().bsize; }

}  // namespace tonepath
