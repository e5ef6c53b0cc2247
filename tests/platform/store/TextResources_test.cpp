/*
 * Builds a small resource tree in the temporary folder and checks which names TextResources::Load
 * resolves under the root given to SetRoot. A second test returns to the default root and expects
 * a settings resource there.
 */
#include "platform/store/TextResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::TextResources;

TEST(TextResources, FindsNamesWithOrWithoutExtensionInsideTheRoot) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "tonepath_resources_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "levels");
  std::ofstream(root / "levels" / "0", std::ios::binary) << "plain";
  // Binary mode keeps the line ending byte for byte on every platform, so the comparison below
  // also shows that Load doesn't translate it.
  std::ofstream(root / "levels" / "1.txt", std::ios::binary) << "text\r\n";
  std::ofstream(root / "lang.xml", std::ios::binary) << "<r/>";
  // This file really exists beside the root, so the empty results for the relative and absolute
  // paths below mean refusal, not absence.
  std::ofstream(root.parent_path() / "outside.txt", std::ios::binary) << "secret";
  TextResources::SetRoot(root);

  EXPECT_EQ(TextResources::Load("levels/0"), "plain");
  EXPECT_EQ(TextResources::Load("levels/1"), "text\r\n");
  EXPECT_EQ(TextResources::Load("lang"), "<r/>");
  EXPECT_EQ(TextResources::Load("levels/9"), std::nullopt);
  EXPECT_EQ(TextResources::Load("levels"), std::nullopt);  // a folder is not a resource
  EXPECT_EQ(TextResources::Load("../outside"), std::nullopt);
  EXPECT_EQ(TextResources::Load((root.parent_path() / "outside").string()), std::nullopt);
  EXPECT_EQ(TextResources::Load(""), std::nullopt);

  TextResources::SetRoot({});
  std::filesystem::remove_all(root);
  std::filesystem::remove(root.parent_path() / "outside.txt");
}

TEST(TextResources, DefaultRootIsTheShippedDataFolder) {
  TextResources::SetRoot({});
  EXPECT_TRUE(TextResources::Load("settings").has_value());
}

}  // namespace
