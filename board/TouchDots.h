#pragma once
// The marker on every board cell: the cell's coordinates, written by the board view each time the copy is
// used, and its id, computed once when the cell first starts.

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace tonepath {

class TouchDots : public platform::Cloneable<TouchDots, platform::Behaviour> {
 public:
  int32_t tx = 0;
  int32_t ty = 0;
  int32_t id = 0;

  void Start() override;

  int32_t GetMyTx() const { return tx; }
  int32_t GetMyTy() const { return ty; }
  int32_t GetMyId() const { return id; }
};

}  // namespace tonepath
