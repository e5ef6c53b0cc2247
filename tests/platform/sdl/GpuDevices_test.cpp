/*
 * Lays out small device folders under the temporary directory and compares HasGpuDevice's answer
 * with the one each layout calls for.
 */
#include "platform/sdl/GpuDevices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A made-up device folder per case: the nodes it holds, and whether a GPU is seen.
TEST(GpuDevicesTest, SeesOnlyGraphicsNodes) {
#ifndef __linux__
  GTEST_SKIP() << "devices are listed so on Linux only";
#endif
  struct Case {
    const char* what;
    std::vector<std::string> nodes;
    bool gpu;
  };
  const Case cases[] = {
      {"nothing", {}, false},
      {"an empty dri folder", {"dri/"}, false},
      {"only the dri folder's links folder", {"dri/by-path/"}, false},
      {"other devices", {"null", "tty0", "input/"}, false},
      {"a render node", {"dri/renderD128"}, true},
      {"a card node", {"dri/card0"}, true},
      {"a vendor driver's node", {"nvidia0"}, true},
      {"a vendor control node only", {"nvidiactl"}, false},
  };
  // Apart per process: the same suite may run in several builds at once.
  const fs::path root = fs::temp_directory_path() / ("tonepath-gpu-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    // Cleared before each case, or a node left by the case before, such as dri/card0, would answer
    // for this one.
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& node : c.nodes) {
      if (node.ends_with('/')) {
        fs::create_directories(root / node);
      } else {
        // An ofstream creates no folders, so "dri" must exist before "dri/card0" is opened.
        fs::create_directories((root / node).parent_path());
        // These are regular files, not device nodes, so the answer has to come from names and
        // places alone.
        std::ofstream(root / node).put('\0');
      }
    }
    EXPECT_EQ(HasGpuDevice(root), c.gpu) << c.what;
  }
  fs::remove_all(root);
}

TEST(GpuDevicesTest, AMissingFolderHoldsNoGpu) {
#ifndef __linux__
  GTEST_SKIP() << "devices are listed so on Linux only";
#endif
  // The folder is never created here; an exception thrown for the missing path would fail the test
  // just as a true answer would.
  EXPECT_FALSE(HasGpuDevice(fs::temp_directory_path() / "tonepath-gpu-no-such-folder"));
}

}  // namespace
}  // namespace platform
