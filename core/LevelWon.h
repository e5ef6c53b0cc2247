#pragma once
// Whether the level being played is won: the win flag of the level model. Kept behind one function so the
// level clock reads the model in one place.

namespace tonepath {

bool IsCurrentLevelWon();

}  // namespace tonepath
