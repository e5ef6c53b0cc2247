/*
 * Checks how TextTable fills its static map from lang.xml and what GetText answers for present and
 * absent keys. The fixture writes the XML into a temporary directory and points TextResources at
 * it, then LoadLanguage reads one language's section into the map. Both the resource root and the
 * map outlive a test, so each must be put back afterwards. The last test leaves the fixture out
 * and holds the shipped table against a fixed list of keys.
 */
#include "core/TextTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/TextResources.h"

namespace tonepath {
namespace {

class TextTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep the directories of tests run in parallel processes apart.
    root_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
             std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    platform::TextResources::SetRoot(root_);
  }
  // The root is reset before the directory goes, so TextResources does not keep pointing at a
  // deleted path.
  void TearDown() override {
    platform::TextResources::SetRoot({});
    TextTable::texts.clear();
    std::filesystem::remove_all(root_);
  }
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before LoadLanguage reads it.
  void WriteLang(const std::string& xml) { std::ofstream(root_ / "lang.xml", std::ios::binary) << xml; }

  std::filesystem::path root_;
};

TEST_F(TextTableTest, LooksUpTheTextsOfTheLoadedLanguage) {
  WriteLang(
      "<root>\n"
      "  <Czech><t name=\"menu_button_play\">HRAT</t></Czech>\n"
      "  <English>\n"
      "    <t name=\"menu_button_play\">PLAY</t>\n"
      "    <entry name=\"text_hint\">Use <b>one <i>more</i></b> hint</entry>\n"
      "    <t name=\"spaced\">  two  words </t>\n"
      "    <t>no key</t>\n"
      "  </English>\n"
      "</root>\n");
  ASSERT_TRUE(TextTable::LoadLanguage("English"));
  EXPECT_EQ(TextTable::GetText("menu_button_play"), "PLAY");
  EXPECT_EQ(TextTable::GetText("text_hint"), "Use one more hint");  // nested markup: all its text, tags removed
  EXPECT_EQ(TextTable::GetText("spaced"), "  two  words ");
  EXPECT_EQ(TextTable::GetText(""), "no key");
  EXPECT_EQ(TextTable::GetText("MENU_BUTTON_PLAY"), "ERROR");
  EXPECT_EQ(TextTable::GetText("absent"), "ERROR");

  // This is a copy, as texts itself changes on reload. The second load meets the same keys again
  // yet succeeds, so old entries must not count as duplicates.
  const auto first = TextTable::texts;
  ASSERT_TRUE(TextTable::LoadLanguage("English"));
  EXPECT_EQ(TextTable::texts, first);

  // A language without a section counts as a successful load that leaves the table empty, not as
  // an error.
  EXPECT_TRUE(TextTable::LoadLanguage("Klingon"));
  EXPECT_TRUE(TextTable::texts.empty());
  EXPECT_EQ(TextTable::GetText("menu_button_play"), "ERROR");
}

TEST_F(TextTableTest, BrokenResourcesReportAnErrorAndKeepWhatWasRead) {
  const struct {
    const char* xml;
    // Entries left in the table after the failed load. Reading stops at the first node it cannot
    // accept: in the second row "a" is stored, the XML comment ends the read and "b" is not
    // reached, giving 1. Text that is not well-formed gives 0 even with a good entry ahead of the
    // fault, and the entry kept from the row before must be gone too.
    std::size_t keptEntries;
  } cases[] = {
      {"<root><English><t name=\"a\">A</t><t name=\"a\">again</t></English></root>", 1},
      {"<root><English><t name=\"a\">A</t><!-- a note --><t name=\"b\">B</t></English></root>", 1},
      {"<root><English><t name=\"a\">A</t>stray words<t name=\"b\">B</t></English></root>", 1},
      {"<root><English><t name=\"a\">A</t></English>", 0},  // not well-formed
      {"no xml at all", 0},
  };
  for (const auto& c : cases) {
    WriteLang(c.xml);
    EXPECT_FALSE(TextTable::LoadLanguage("English")) << c.xml;
    EXPECT_EQ(TextTable::texts.size(), c.keptEntries) << c.xml;
  }
  std::filesystem::remove(root_ / "lang.xml");
  EXPECT_FALSE(TextTable::LoadLanguage("English"));
  EXPECT_EQ(TextTable::GetText("a"), "ERROR");
}

TEST(ShippedTextTable, HoldsEveryKeyTheGameShows) {
  const char* keys[] = {
      "credits_music", "credits_programmer", "dialog_info_ad_load_failed", "dialog_info_ad_show_failed",
      "dialog_info_ad_skipped", "dialog_info_exit_game", "dialog_info_level_map_empty", "dialog_info_loading_ad",
      "dialog_info_quit_game", "dialog_info_reset_confirm", "dialog_info_reset_success", "dialog_info_restart_game",
      "dialog_info_watch_ad", "menu_button_advanced", "menu_button_beginner", "menu_button_custom",
      "menu_button_easy", "menu_button_editor", "menu_button_exit", "menu_button_expert", "menu_button_load",
      "menu_button_master", "menu_button_normal", "menu_button_play", "menu_button_save", "menu_button_settings",
      "menu_settings_progress", "menu_settings_simple_sounds", "menu_settings_sound", "menu_title_difficulty",
      "menu_title_finish", "menu_title_level", "menu_title_levels", "menu_title_settings", "text_best_score",
      "text_colors", "text_editor_clean_grid", "text_editor_dots_info", "text_editor_exit_editor",
      "text_editor_level", "text_editor_load_from_clipboard", "text_editor_load_from_textfield",
      "text_editor_reset_grid", "text_editor_save_custom_level_at_position", "text_editor_save_to_clipboard",
      "text_empty", "text_empty_data", "text_finish_total_time", "text_finish_you_win", "text_grid", "text_hint",
      "text_level_edit", "text_level_test", "text_moves", "text_new_best_score", "text_score", "text_success_test",
      "text_unknown_data", "text_wrong_colors", "text_wrong_data", "text_wrong_size"};
  platform::TextResources::SetRoot({});
  ASSERT_TRUE(TextTable::LoadLanguage("English"));
  for (const char* key : keys) {
    const std::string text = TextTable::GetText(key);
    // A missing key shows itself only through the text "ERROR", since GetText reports nothing
    // else.
    EXPECT_NE(text, "ERROR") << key;
    EXPECT_FALSE(text.empty()) << key;
  }
  // The loop finds missing keys and this count finds surplus ones, so a text added to the table
  // must be listed above as well.
  EXPECT_EQ(TextTable::texts.size(), std::size(keys));
  // No fixture cleans up after this test, so it empties the shared table itself.
  TextTable::texts.clear();
}

}  // namespace
}  // namespace tonepath
