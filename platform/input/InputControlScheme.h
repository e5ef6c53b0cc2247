#pragma once
// A control scheme of the description: a binding group and the devices it expects. Labels only; the
// input system does not filter bindings by scheme.

#include <string>
#include <vector>

namespace platform {

struct InputControlScheme {
  struct Device {
    std::string devicePath;
    bool isOptional = false;
    bool isOR = false;
  };

  std::string name;
  std::string bindingGroup;
  std::vector<Device> devices;
};

}  // namespace platform
