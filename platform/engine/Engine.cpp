/*
 * Drives the frame through Step and carries out the scene loads and destroys that were queued
 * since the last one. Step collects the live behaviours once and reuses that list for Start,
 * FixedUpdate, Update and LateUpdate, testing live_ before each call because an earlier callback
 * may have switched a behaviour off. The raw pointers in the list rely on the order: Step switches
 * scenes before the list is built and frees destroyed objects after its last use.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Inactive objects are told too, unlike in CollectLive, since pools must follow them as well.
void TellDestroyRequested(const GameObject& object) {
  for (const auto& c : object.components()) c->OnDestroyRequested();
  for (const auto& child : object.children()) TellDestroyRequested(*child);
}

void CollectLive(const GameObject& object, std::vector<Behaviour*>& out) {
  // An inactive object rules out its whole subtree. Otherwise an object's behaviours come before
  // those of its children, which sets the call order within a frame.
  if (!object.activeSelf()) return;
  for (const auto& c : object.components()) {
    Behaviour* b = c->AsBehaviour();
    if (b != nullptr && b->isActiveAndEnabled()) out.push_back(b);
  }
  for (const auto& child : object.children()) CollectLive(*child, out);
}

}  // namespace

Engine::Engine()
    : survivors_(std::make_unique<Scene>("DontDestroyOnLoad")), active_(std::make_unique<Scene>("Untitled")) {
  if (current_ != nullptr) {
    std::fputs("tonepath: only one Engine may run at a time\n", stderr);
    std::abort();
  }
  current_ = this;
  // These clocks and settings are static, so without the resets a later Engine in the same process
  // would carry on from the previous one's values.
  Time::Reset();
  Application::ResetFrameSettings();
  detail::FrameClock::phase = FramePhase::Start;
  detail::FrameClock::fixedStepCount = 0;
  // Both scenes count as loaded at once, so objects made before the first LoadScene can wake and
  // start routines.
  survivors_->loaded_ = true;
  active_->loaded_ = true;
}

Engine::~Engine() {
  // Scenes are unloaded while current_ is still set, because OnDestroy handlers and ~Behaviour
  // look the engine up.
  UnloadScene(*active_);
  UnloadScene(*survivors_);
  active_.reset();
  survivors_.reset();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (current_ == nullptr) {
    std::fputs("tonepath: no Engine is running\n", stderr);
    std::abort();
  }
  return *current_;
}

void Engine::Step(float realDeltaSeconds) {
  inStep_ = true;
  Time::BeginFrame(realDeltaSeconds);
  detail::FrameClock::phase = FramePhase::Start;
  ProcessSceneLoads();
  RunServices(ServicePhase::BeforeUpdate);

  // Taken after loads and BeforeUpdate services, so it includes the behaviours of a scene switched
  // in this frame. Whatever is made later in the frame is missing from it and starts in the next
  // one.
  const std::vector<Behaviour*> live = CollectLiveBehaviours();
  for (Behaviour* b : live) {
    if (b->live_ && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }

  // The cap bounds the number of fixed steps after a long stall; time beyond it is dropped. The
  // remainder below one step carries over: with a step of 0.02, a total of 0.05 runs two steps and
  // keeps 0.01.
  fixedAccumulator_ = std::min(fixedAccumulator_ + static_cast<double>(Time::deltaTime()),
                               static_cast<double>(Time::kMaximumFixedCatchUp));
  const double fixedStep = static_cast<double>(Time::fixedDeltaTime());
  // The small margin keeps a frame of exactly one fixed step from missing it through rounding.
  while (fixedAccumulator_ + 1e-7 >= fixedStep) {
    fixedAccumulator_ -= fixedStep;
    Time::fixedTime_ += fixedStep;
    // Count and phase change before the callbacks, so that a wait begun inside this step is
    // stamped with it.
    ++detail::FrameClock::fixedStepCount;
    detail::FrameClock::phase = FramePhase::Fixed;
    for (Behaviour* b : live) {
      if (b->live_ && b->started_) b->FixedUpdate();
    }
    TickRoutines(FramePhase::Fixed);
  }

  detail::FrameClock::phase = FramePhase::Update;
  for (Behaviour* b : live) {
    if (b->live_ && b->started_) b->Update();
  }
  detail::FrameClock::phase = FramePhase::AfterUpdate;
  TickRoutines(FramePhase::AfterUpdate);
  detail::FrameClock::phase = FramePhase::LateUpdate;
  for (Behaviour* b : live) {
    if (b->live_ && b->started_) b->LateUpdate();
  }
  RunServices(ServicePhase::AfterLateUpdate);
  if (render_) render_();
  RenderCameras();
  detail::FrameClock::phase = FramePhase::EndOfFrame;
  TickRoutines(FramePhase::EndOfFrame);
  // Destroys come before the owner list is compacted: a freed behaviour that still has slots takes
  // itself off routineOwners_ in its destructor, so Compact is not called on a dangling pointer.
  ProcessDestroys();
  std::erase_if(routineOwners_, [](Behaviour* b) { return !b->Compact(); });
  inStep_ = false;
}

std::vector<Behaviour*> Engine::CollectLiveBehaviours() const {
  std::vector<Behaviour*> live;
  // Survivors come first, so their callbacks run before those of the active scene.
  for (const Scene* scene : {survivors_.get(), active_.get()}) {
    for (const auto& root : scene->roots()) CollectLive(*root, live);
  }
  return live;
}

void Engine::TickRoutines(FramePhase phase) {
  // Routines may start routines on other behaviours; those wait for a later moment anyway.
  const std::vector<Behaviour*> owners = routineOwners_;
  for (Behaviour* b : owners) b->TickRoutines(phase);
}

void Engine::RenderCameras() {
  // Post-render calls may enable or disable cameras; those changes count from the next frame.
  const std::vector<Camera*> cameras = Camera::allCameras();
  for (Camera* camera : cameras) {
    // Checked again here, since the post-render calls of an earlier camera may have disabled this
    // one.
    if (!camera->isActiveAndEnabled()) continue;
    // Held here, so a post-render call that releases the texture does not free it while it is read.
    const std::shared_ptr<RenderTexture> target = camera->targetTexture;
    if (target && targetRenderer_) targetRenderer_(*camera, *target);
    // Listeners are gathered before the first is called, because a post-render call may add
    // components and so invalidate a loop over the object's list.
    std::vector<Behaviour*> listeners;
    for (const auto& c : camera->gameObject().components()) {
      Behaviour* b = c->AsBehaviour();
      if (b != nullptr && b->isActiveAndEnabled() && b->started_) listeners.push_back(b);
    }
    // Set just for this camera's listeners; null when the camera draws to the screen.
    RenderTexture::active_ = target.get();
    for (Behaviour* b : listeners) {
      if (b->live_) b->OnPostRender();
    }
    RenderTexture::active_ = nullptr;
  }
}

void Engine::RegisterRoutineOwner(Behaviour& owner) { routineOwners_.push_back(&owner); }

void Engine::UnregisterRoutineOwner(Behaviour& owner) { std::erase(routineOwners_, &owner); }

void Engine::RunServices(ServicePhase phase) {
  // The copy lets a service add or remove services while it runs. Such changes count from the next
  // run, so a service removed now may still be called once more.
  const std::vector<Service> services = services_;
  for (const Service& s : services) {
    if (s.phase == phase) s.run();
  }
}

int Engine::AddFrameService(ServicePhase phase, std::function<void()> service) {
  const int id = nextServiceId_++;
  services_.push_back({id, phase, std::move(service)});
  return id;
}

void Engine::RemoveFrameService(int id) {
  std::erase_if(services_, [id](const Service& s) { return s.id == id; });
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the handlers run, so a handler that calls Shutdown again returns at once.
  shutDown_ = true;
  for (Behaviour* b : CollectLiveBehaviours()) b->OnApplicationQuit();
  Application::RunQuittingHandlers();
}

void Engine::NotifyFocus(bool hasFocus) {
  for (Behaviour* b : CollectLiveBehaviours()) b->OnApplicationFocus(hasFocus);
}

// Registering a name again replaces its builder.
void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    std::fprintf(stderr, "tonepath: no scene named \"%s\"\n", name.c_str());
    return false;
  }
  // The switch waits for the start of the next Step, so the caller's scene stays intact until
  // then. A second request before that replaces the first.
  pendingLoad_ = name;
  return true;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    std::fprintf(stderr, "tonepath: no scene named \"%s\"\n", name.c_str());
    return nullptr;
  }
  auto load = std::make_shared<AsyncLoad>(name);
  asyncLoads_.push_back(load);
  return load;
}

void Engine::ProcessSceneLoads() {
  if (!pendingLoad_.empty()) {
    // Cleared before the switch, so a LoadScene call made from an Awake in the new scene is kept
    // for the next frame.
    const std::string name = std::exchange(pendingLoad_, {});
    SwitchScene(name);
  }
  // Scene switches below may start new async loads from Awake; they advance from the next frame.
  const std::vector<std::shared_ptr<AsyncLoad>> loads = asyncLoads_;
  for (const auto& load : loads) {
    // Loading and activation are separate branches, so the switch comes in the fourth frame at the
    // earliest.
    if (load->framesLoaded_ < AsyncLoad::kLoadingFrames) {
      ++load->framesLoaded_;
      // The last step assigns 0.9f directly, so rounding in the product cannot leave progress just
      // beside it.
      load->progress_ = load->framesLoaded_ == AsyncLoad::kLoadingFrames
                            ? 0.9f
                            : 0.9f * static_cast<float>(load->framesLoaded_) /
                                  static_cast<float>(AsyncLoad::kLoadingFrames);
    } else if (load->allowSceneActivation) {
      // The loop runs over a copy, which also keeps the handle alive after this erase.
      std::erase(asyncLoads_, load);
      SwitchScene(load->sceneName_);
      // Marked done after the switch, so Awake in the new scene still sees the load as unfinished.
      load->progress_ = 1.0f;
      load->done_ = true;
    }
  }
}

void Engine::UnloadScene(Scene& scene) {
  // Cleared first, so StartRoutine refuses objects of this scene during teardown. The roots are
  // torn down before the first is freed, which lets an OnDestroy still reach other objects of the
  // scene.
  scene.loaded_ = false;
  for (const auto& root : scene.roots_) Lifecycle::Teardown(*root);
  scene.roots_.clear();
}

void Engine::SwitchScene(const std::string& name) {
  const auto it = builders_.find(name);
  if (it == builders_.end()) return;
  UnloadScene(*active_);
  active_ = std::make_unique<Scene>(name);
  // The builder works on a scene not yet marked loaded, so behaviours do not wake while it is half
  // built; the Refresh calls below wake them.
  it->second(*active_);
  active_->loaded_ = true;
  // Raw pointers are copied because an Awake may add roots or move one to the survivors, which
  // changes the scene's own list.
  std::vector<GameObject*> roots;
  for (const auto& root : active_->roots()) roots.push_back(root.get());
  for (GameObject* root : roots) Lifecycle::Refresh(*root);
}

void Engine::MoveToSurvivors(GameObject& root) {
  Scene* from = root.scene();
  if (from == nullptr || from == survivors_.get()) return;
  // Only ownership moves; the object keeps its address, so root is still valid for the Refresh
  // below.
  std::unique_ptr<GameObject> owned = root.Detach();
  owned->AttachTo(survivors_.get());
  survivors_->roots_.push_back(std::move(owned));
  Lifecycle::Refresh(root);
}

void Engine::RequestDestroy(GameObject& object) {
  // A repeated Destroy of the same object does nothing. Its components can still be told twice, if
  // a parent is destroyed as well.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  // The id is kept beside the pointer because the object may be gone, for example with its parent,
  // before the queue is processed.
  pendingObjects_.emplace_back(object.instanceId(), &object);
  TellDestroyRequested(object);
}

void Engine::RequestDestroy(Component& component) {
  pendingComponents_.push_back({component.gameObject().instanceId(), &component});
}

void Engine::ProcessDestroys() {
  // Destroy calls made from OnDestroy are handled in the same pass.
  for (std::size_t i = 0; i < pendingComponents_.size(); ++i) {
    // Copied, as Teardown may queue more destroys and reallocate the vector; the index loop picks
    // those up.
    const PendingComponent pending = pendingComponents_[i];
    GameObject* owner = GameObject::FindByInstanceId(pending.ownerId);
    if (owner == nullptr) continue;
    auto& list = owner->components_;
    // The stored pointer is compared, not followed, until it is found in the owner's list. A
    // component queued twice is simply not found the second time.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == pending.component; });
    if (it == list.end()) continue;
    if (Behaviour* b = (*it)->AsBehaviour()) Lifecycle::Teardown(*b);
    // Teardown may have changed the list.
    std::erase_if(list, [&](const auto& c) { return c.get() == pending.component; });
  }
  pendingComponents_.clear();
  for (std::size_t i = 0; i < pendingObjects_.size(); ++i) {
    const auto [id, object] = pendingObjects_[i];
    if (GameObject::FindByInstanceId(id) != object) continue;
    Lifecycle::Teardown(*object);
    // Teardown runs OnDestroy, so the object is looked up again before it is touched.
    if (GameObject::FindByInstanceId(id) != object) continue;
    // The object and its subtree are freed when owned leaves scope.
    std::unique_ptr<GameObject> owned = object->Detach();
  }
  pendingObjects_.clear();
}

}  // namespace platform
