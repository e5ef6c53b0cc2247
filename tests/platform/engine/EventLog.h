#pragma once
// A behaviour that writes each engine call it receives into a shared log, as "<name>.<Call>".

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace platform::testing {

using Log = std::vector<std::string>;

class Recorder : public Cloneable<Recorder, Behaviour> {
 public:
  explicit Recorder(Log& log) : log_(&log) {}

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void OnApplicationQuit() override { Write("OnApplicationQuit"); }

 private:
  void Write(const char* call) { log_->push_back(gameObject().name() + "." + call); }
  Log* log_;
};

// The entries of `log` that end with `.call`, in order.
inline Log Only(const Log& log, const std::string& call) {
  Log out;
  for (const auto& e : log) {
    if (e.size() > call.size() && e.compare(e.size() - call.size(), call.size(), call) == 0 &&
        e[e.size() - call.size() - 1] == '.') {
      out.push_back(e);
    }
  }
  return out;
}

}  // namespace platform::testing
