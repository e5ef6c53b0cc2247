#pragma once
// An engine whose loaded scene holds only the service objects a test builds, over a data folder of the
// test's own that goes when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GlobalState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"

namespace tonepath::test {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    GlobalState::ResetForTests();
    folder = std::filesystem::path(::testing::TempDir()) /
             ("tonepath_services_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::DataFolder::SetOverride(folder);
  }
  ~ServicesFixture() override {
    platform::Settings::ClearSet();
    platform::DataFolder::SetOverride({});
    GameData::Instance().cLevel = 0;
    GlobalState::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Loads a scene made by `build` as the active one, so its behaviours wake; the load takes a frame of
  // no time.
  void Load(std::function<void(platform::Scene&)> build) {
    engine.RegisterScene("Services", std::move(build));
    engine.LoadScene("Services");
    engine.Step(0.0f);
  }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine.Step(seconds);
  }
  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder;
  platform::Engine engine;
};

}  // namespace tonepath::test
