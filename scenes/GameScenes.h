#pragma once
// Registers every scene of the game with the running engine, by name.

namespace tonepath {

void RegisterGameScenes();

}  // namespace tonepath
