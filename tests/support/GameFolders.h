#pragma once
// One test's own game folders: a fresh folder under the test temp directory (named after a tag, the test
// and the process) that takes the player's store, with the text resources read from the shipped data/ or
// from a data/ folder of the test's own. Making one and dropping it also give the statics a whole game
// keeps (the shared store, the save statics, the global state) a fresh start, so no test sees another's
// saves and none touches the machine's real data folder. Hold it in a std::optional to choose the moment.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextResources.h"

namespace tonepath::test {

class GameFolders {
 public:
  enum class Texts { shipped, own };

  // With Texts::own the texts come from root()/data (write the test's packs there) and the store goes to
  // root()/save; otherwise the texts are the shipped ones and the store goes to root().
  explicit GameFolders(const std::string& tag, Texts texts = Texts::shipped)
      : root_(std::filesystem::path(::testing::TempDir()) /
              ("tonepath_" + tag + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    if (texts == Texts::own) {
      std::filesystem::create_directories(root_ / "data");
      platform::TextResources::SetRoot(root_ / "data");
      platform::DataFolder::SetOverride(root_ / "save");
    } else {
      platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
      platform::DataFolder::SetOverride(root_);
    }
    ResetStatics();
  }
  ~GameFolders() {
    platform::TextResources::SetRoot({});
    platform::DataFolder::SetOverride({});
    ResetStatics();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  GameFolders(const GameFolders&) = delete;
  GameFolders& operator=(const GameFolders&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // As a new run of the game starts: what the process held (the shared store, unsaved, the save statics
  // and the global state) is dropped, and the folders stay as the last run left them.
  static void Relaunch() { ResetStatics(); }

 private:
  static void ResetStatics() {
    platform::PlayerPrefs::ResetShared();
    SaveStore::ResetForTests();
    GlobalState::ResetForTests();
  }

  std::filesystem::path root_;
};

}  // namespace tonepath::test
