#include "platform/engine/ObjectPools.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

// Kept up to date by the copies themselves, so a take never walks the slots it has already passed.
struct ObjectPools::Watch {
  static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

  // Every slot below scanFrom was shown when a take last passed it and none has been hidden since.
  std::size_t scanFrom = 0;
  // The first slot whose copy is destroyed or about to be; none when every copy is whole.
  std::size_t firstGone = none;
  std::vector<bool> gone;

  void Hidden(std::size_t index) { scanFrom = std::min(scanFrom, index); }
  void Gone(std::size_t index) {
    if (index < gone.size()) gone[index] = true;
    firstGone = std::min(firstGone, index);
  }
};

// Rides on every pooled copy to tell its pool when the copy is hidden or gone.
class ObjectPools::Member : public Component {
 public:
  void Join(std::shared_ptr<Watch> watch, std::size_t index) {
    watch_ = std::move(watch);
    index_ = index;
  }
  ~Member() override {
    if (watch_) watch_->Gone(index_);
  }
  // A copy of a pooled copy is not pooled: it joins no pool until one takes it in.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Member>(); }
  void OnObjectHidden() override {
    if (watch_) watch_->Hidden(index_);
  }
  void OnDestroyRequested() override {
    if (watch_) watch_->Gone(index_);
  }

 private:
  std::shared_ptr<Watch> watch_;
  std::size_t index_ = 0;
};

GameObject* ObjectPools::Pool::live(std::size_t index) const {
  if (index >= slots.size() || watch->gone[index]) return nullptr;
  return slots[index];
}

ObjectPools::Pool& ObjectPools::PoolOf(const GameObject& templ) {
  Pool& pool = pools_[templ.instanceId()];
  if (!pool.watch) pool.watch = std::make_shared<Watch>();
  return pool;
}

const ObjectPools::Pool* ObjectPools::FindPool(const GameObject& templ) const {
  const auto it = pools_.find(templ.instanceId());
  return it == pools_.end() ? nullptr : &it->second;
}

void ObjectPools::AddSlot(Pool& pool, const GameObject& templ) {
  GameObject& copy = InstantObject(templ);
  auto* member = copy.GetComponent<Member>();
  if (member == nullptr) member = &copy.AddComponent<Member>();
  const std::size_t index = pool.slots.size();
  pool.slots.push_back(&copy);
  pool.watch->gone.push_back(false);
  member->Join(pool.watch, index);
  if (copy.destroyRequested()) pool.watch->Gone(index);  // made under a parent that is going
}

// The copies of a forgotten list keep telling a watch that no list reads any more.
void ObjectPools::Forget(Pool& pool) {
  pool.slots.clear();
  pool.watch = std::make_shared<Watch>();
}

GameObject& ObjectPools::InstantObject(const GameObject& templ) {
  GameObject& copy = Instantiate(templ, options_.parent, false);
  if (options_.setUp) options_.setUp(copy);
  ++copiesMade_;
  return copy;
}

GameObject* ObjectPools::TakeFromPool(const GameObject& templ) {
  Pool& pool = PoolOf(templ);
  Watch& watch = *pool.watch;
  const std::size_t end = std::min(watch.firstGone, pool.slots.size());
  std::size_t i = watch.scanFrom;
  while (i < end && pool.slots[i]->activeSelf()) ++i;
  if (i < end) {
    watch.scanFrom = i;
    GameObject* copy = pool.slots[i];
    if (!copy->destroyRequested()) return copy;
    watch.Gone(i);  // moved under a parent that is going
  }
  // A destroyed copy before any free one: grow, whatever the growth flag says.
  if (!poolCanGrow && watch.firstGone >= pool.slots.size()) return nullptr;
  AddSlot(pool, templ);
  return pool.slots.back();
}

void ObjectPools::CreatePool(const GameObject& templ, int count) {
  Pool& pool = PoolOf(templ);
  for (int i = 0; i < count; ++i) AddSlot(pool, templ);
}

void ObjectPools::ResetPool() {
  for (auto& [id, pool] : pools_)
    for (std::size_t i = 0; i < pool.slots.size(); ++i)
      if (GameObject* copy = pool.live(i)) copy->SetActive(false);
}

void ObjectPools::ResetTemplatePool(const GameObject& templ) {
  const Pool* pool = FindPool(templ);
  if (pool == nullptr) return;
  for (std::size_t i = 0; i < pool->slots.size(); ++i)
    if (GameObject* copy = pool->live(i)) copy->SetActive(false);
}

void ObjectPools::CleanPool(const GameObject& templ) {
  const auto it = pools_.find(templ.instanceId());
  if (it != pools_.end()) Forget(it->second);
}

void ObjectPools::CleanAllPools() {
  for (auto& [id, pool] : pools_) {
    for (std::size_t i = 0; i < pool.slots.size(); ++i)
      if (GameObject* copy = pool.live(i)) Destroy(*copy);
    Forget(pool);
  }
}

void ObjectPools::TrimPool(const GameObject& templ, int keep) {
  const auto it = pools_.find(templ.instanceId());
  if (it == pools_.end()) return;
  Pool& pool = it->second;
  for (std::size_t i = pool.slots.size(); i-- > 0;) {
    GameObject* copy = pool.live(i);
    if (static_cast<long>(i) < keep) {
      if (copy) copy->SetActive(false);
    } else {
      if (copy) Destroy(*copy);
      pool.slots[i] = nullptr;
      pool.watch->Gone(i);
    }
  }
}

std::size_t ObjectPools::SlotCount(const GameObject& templ) const {
  const Pool* pool = FindPool(templ);
  return pool == nullptr ? 0 : pool->slots.size();
}

GameObject* ObjectPools::SlotAt(const GameObject& templ, std::size_t index) const {
  const Pool* pool = FindPool(templ);
  return pool == nullptr ? nullptr : pool->live(index);
}

}  // namespace platform
