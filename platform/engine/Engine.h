#pragma once
// The engine: owns the scenes, the clocks and the frame. One Engine runs at a time (`Engine::Current()`);
// the headless backend, the SDL backend and the tests all drive it the same way:
//
//   platform::Engine engine;
//   platform::SceneManager::RegisterScene("MainScene", BuildMainScene);
//   platform::SceneManager::LoadScene("MainScene");
//   while (!platform::Application::quitRequested()) engine.Step(frameSeconds);
//   engine.Shutdown();
//
// One Step is one whole frame, in this order: clocks; pending scene loads; BeforeUpdate services (input
// devices); Start of behaviours enabled since the last frame; fixed steps (FixedUpdate, then routines
// waiting for a fixed step); Update; routines waiting for a frame, seconds or a condition; LateUpdate;
// AfterLateUpdate services (audio, adverts); the render hook (the screen); each enabled camera's target
// texture drawn and every camera's OnPostRender; routines waiting for the end of the frame; deferred
// destroys. Objects made during a frame start in the next one.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncLoad.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

namespace platform {

class Behaviour;
class Camera;
class Component;
class GameObject;
class RenderTexture;
class Scene;

enum class ServicePhase { BeforeUpdate, AfterLateUpdate };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull() { return current_; }

  void Step(float realDeltaSeconds);

  // Orderly quit: OnApplicationQuit on every enabled behaviour, then Application's quitting handlers.
  // Runs once; the destructor then unloads everything.
  void Shutdown();
  void NotifyFocus(bool hasFocus);

  Scene& activeScene() { return *active_; }
  // The objects kept across loads.
  Scene& survivors() { return *survivors_; }

  int AddFrameService(ServicePhase phase, std::function<void()> service);
  void RemoveFrameService(int id);
  // Drawing of the backend, called once per frame after LateUpdate and the services.
  void SetRenderHook(std::function<void()> render) { render_ = std::move(render); }
  // Draws a camera into its target texture, called once per frame for each enabled camera that has one;
  // the backends install it. Without one, target textures keep what they hold.
  using TargetRenderer = std::function<void(const Camera& camera, RenderTexture& target)>;
  void SetTargetRenderer(TargetRenderer renderer) { targetRenderer_ = std::move(renderer); }

  // Scene registry and loads (SceneManager forwards here).
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.contains(name); }
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

  // Internal: used by GameObject, Behaviour and the free functions.
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  void RegisterRoutineOwner(Behaviour& owner);
  void UnregisterRoutineOwner(Behaviour& owner);
  void MoveToSurvivors(GameObject& root);

 private:
  struct Service {
    int id;
    ServicePhase phase;
    std::function<void()> run;
  };
  struct PendingComponent {
    int ownerId;
    Component* component;
  };

  void ProcessSceneLoads();
  void SwitchScene(const std::string& name);
  void RunServices(ServicePhase phase);
  std::vector<Behaviour*> CollectLiveBehaviours() const;
  void TickRoutines(FramePhase phase);
  void RenderCameras();
  void ProcessDestroys();
  void UnloadScene(Scene& scene);

  static inline Engine* current_ = nullptr;

  std::unique_ptr<Scene> survivors_;
  std::unique_ptr<Scene> active_;
  std::unordered_map<std::string, SceneBuilder> builders_;
  std::string pendingLoad_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  std::vector<Service> services_;
  int nextServiceId_ = 1;
  std::function<void()> render_;
  TargetRenderer targetRenderer_;
  std::vector<std::pair<int, GameObject*>> pendingObjects_;
  std::vector<PendingComponent> pendingComponents_;
  std::vector<Behaviour*> routineOwners_;
  double fixedAccumulator_ = 0.0;
  bool shutDown_ = false;
  bool inStep_ = false;
};

}  // namespace platform
