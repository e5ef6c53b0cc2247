#pragma once
// Thrown when an input-action description cannot be built, and by the lookups asked to fail on a
// missing map or action name.

#include <stdexcept>

namespace platform {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
