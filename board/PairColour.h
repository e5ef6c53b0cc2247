#pragma once
// The colour that stands for pair k of the level (k in the order of the level text's path list): the "b"
// of its colour entry when the level's entries are valid, else k + 1. The board view gives the pair's dots
// this colour, so the stroke input and the win check know the pair by it, and the hints lay the pair's
// solution under it.

#include <cstdint>

namespace tonepath {

class GameData;

int32_t PairColour(const GameData& model, int32_t pair);

}  // namespace tonepath
