#include "platform/engine/ObjectPools.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace {

// Rides on every pooled copy to tell its pool when the copy is gone.
class PoolMember : public Component {
 public:
  PoolMember() : alive_(std::make_shared<bool>(true)) {}
  ~PoolMember() override { *alive_ = false; }
  // A copy of a pooled copy is not pooled: it gets a flag of its own.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PoolMember>(); }
  std::shared_ptr<const bool> alive() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace

GameObject* ObjectPools::Slot::live() const {
  if (object == nullptr || !alive || !*alive || object->destroyRequested()) return nullptr;
  return object;
}

ObjectPools::Slot ObjectPools::MakeSlot(const GameObject& templ) {
  GameObject& copy = InstantObject(templ);
  auto* member = copy.GetComponent<PoolMember>();
  if (member == nullptr) member = &copy.AddComponent<PoolMember>();
  return {&copy, member->alive()};
}

GameObject& ObjectPools::InstantObject(const GameObject& templ) {
  GameObject& copy = Instantiate(templ, options_.parent, false);
  if (options_.setUp) options_.setUp(copy);
  ++copiesMade_;
  return copy;
}

GameObject* ObjectPools::TakeFromPool(const GameObject& templ) {
  auto& list = pools_[templ.instanceId()];
  bool grow = poolCanGrow;
  for (const Slot& slot : list) {
    GameObject* copy = slot.live();
    if (copy == nullptr) {
      grow = true;  // a destroyed copy: grow, whatever the growth flag says
      break;
    }
    if (!copy->activeSelf()) return copy;
  }
  if (!grow) return nullptr;
  list.push_back(MakeSlot(templ));
  return list.back().object;
}

void ObjectPools::CreatePool(const GameObject& templ, int count) {
  auto& list = pools_[templ.instanceId()];
  for (int i = 0; i < count; ++i) list.push_back(MakeSlot(templ));
}

void ObjectPools::ResetPool() {
  for (auto& [id, list] : pools_)
    for (const Slot& slot : list)
      if (GameObject* copy = slot.live()) copy->SetActive(false);
}

void ObjectPools::ResetTemplatePool(const GameObject& templ) {
  const auto it = pools_.find(templ.instanceId());
  if (it == pools_.end()) return;
  for (const Slot& slot : it->second)
    if (GameObject* copy = slot.live()) copy->SetActive(false);
}

void ObjectPools::CleanPool(const GameObject& templ) {
  const auto it = pools_.find(templ.instanceId());
  if (it != pools_.end()) it->second.clear();
}

void ObjectPools::CleanAllPools() {
  for (auto& [id, list] : pools_) {
    for (const Slot& slot : list)
      if (GameObject* copy = slot.live()) Destroy(*copy);
    list.clear();
  }
}

void ObjectPools::TrimPool(const GameObject& templ, int keep) {
  const auto it = pools_.find(templ.instanceId());
  if (it == pools_.end()) return;
  auto& list = it->second;
  for (std::size_t i = list.size(); i-- > 0;) {
    GameObject* copy = list[i].live();
    if (static_cast<long>(i) < keep) {
      if (copy) copy->SetActive(false);
    } else {
      if (copy) Destroy(*copy);
      list[i] = Slot{};
    }
  }
}

std::size_t ObjectPools::SlotCount(const GameObject& templ) const {
  const auto it = pools_.find(templ.instanceId());
  return it == pools_.end() ? 0 : it->second.size();
}

GameObject* ObjectPools::SlotAt(const GameObject& templ, std::size_t index) const {
  const auto it = pools_.find(templ.instanceId());
  if (it == pools_.end() || index >= it->second.size()) return nullptr;
  return it->second[index].live();
}

}  // namespace platform
