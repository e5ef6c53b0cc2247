#pragma once
// Registers every scene of the game with the running engine, by name.

namespace tonepath {

void RegisterGameScenes();
// Makes the scenes' sprite sets now, on this thread, menus first: a worker running
// platform::PaintWaitingSprites then paints their pixels before the scenes that show them are built.
void MakeGameSprites();

}  // namespace tonepath
