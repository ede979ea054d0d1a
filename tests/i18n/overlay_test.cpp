/*
 * Runs the user's own translations through real files in a temporary folder. Merging writes a
 * message with its stamps into one file per language, loading turns that file back into records,
 * and marking adds a submission stamp to them. Reading the whole folder gives the entries that
 * set_overlay hands to the localizer, where tr finds them. The last test needs no folder: it
 * matches records against the English catalogue to build what is sent.
 */
#include "i18n/overlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "i18n/localizer.h"
#include "support/files.h"

namespace tavro::i18n {
namespace {

namespace fs = std::filesystem;
using tavro::testing::read_file;

// The text must begin with a message: at(0) throws when nothing was parsed, and std::get throws
// when the first entry is of another kind.
fluent::Message message(std::string_view text) {
  auto r = fluent::parse(text);
  EXPECT_TRUE(r.errors.empty()) << text;
  return std::get<fluent::Message>(r.resource.body.at(0));
}

// Gives each test an empty store. The overlay and the languages belong to the process rather than
// to the store, so TearDown resets them too, or a later test would look up this one's texts.
class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() /
           ("tavro-overlay-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so an earlier run that was cut short may have left this folder
    // behind.
    fs::remove_all(dir_);
    store_ = overlay::OverlayStore::in_data_dir(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    set_overlay({});
    set_languages({LanguageId{"en", "", "", {}}});
  }
  fs::path dir_;
  overlay::OverlayStore store_;
};

// A new id goes to the end, while a known id keeps its position and takes the new text and source.
// After the third merge "a" is still first, now with source 333333333333, and the comment that
// came with it is not part of the record's message.
TEST_F(Overlay, MergeAppendsThenReplacesInPlace) {
  ASSERT_TRUE(overlay::merge(store_, "de", message("a = A\n"), "111111111111"));
  ASSERT_TRUE(overlay::merge(store_, "de", message("b = B\n"), "222222222222"));
  EXPECT_EQ(
      read_file(store_.file_of("de")),
      "# @source 111111111111\n# @by user\na = A\n# @source 222222222222\n# @by user\nb = B\n");
  ASSERT_TRUE(overlay::merge(store_, "de", message("# old comment\na = A2\n"), "333333333333"));
  auto records = overlay::load_records(store_, "de");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].id, "a");
  EXPECT_EQ(records[0].source, "333333333333");
  EXPECT_EQ(fluent::serialize_entries({records[0].message}), "a = A2\n");
  EXPECT_EQ(records[1].id, "b");
  EXPECT_FALSE(records[0].submitted);
}

// A second mark replaces the first, so s2 stands alone. Saving the same text from the same source
// keeps the stamp; a changed text clears it, since what was submitted is no longer what is stored.
TEST_F(Overlay, SubmittedStampSurvivesOnlyAnUnchangedSave) {
  ASSERT_TRUE(overlay::merge(store_, "de", message("a = A\n"), "111111111111"));
  std::vector<std::string> ids{"a"};
  ASSERT_TRUE(overlay::mark_submitted(store_, "de", ids, "s1"));
  ASSERT_TRUE(overlay::mark_submitted(store_, "de", ids, "s2"));
  std::string text = read_file(store_.file_of("de"));
  EXPECT_EQ(text, "# @source 111111111111\n# @by user\n# @submitted s2\na = A\n");
  ASSERT_TRUE(overlay::merge(store_, "de", message("a = A\n"), "111111111111"));
  EXPECT_EQ(overlay::load_records(store_, "de")[0].submitted, "s2");
  ASSERT_TRUE(overlay::merge(store_, "de", message("a = changed\n"), "111111111111"));
  EXPECT_FALSE(overlay::load_records(store_, "de")[0].submitted);
}

// An id without a record is no error, and no record is made up for it.
TEST_F(Overlay, MarkSubmittedOnAMissingFileWritesAnEmptyOne) {
  std::vector<std::string> ids{"x"};
  ASSERT_TRUE(overlay::mark_submitted(store_, "ja", ids, "s"));
  EXPECT_EQ(read_file(store_.file_of("ja")), "");
}

TEST_F(Overlay, DamagedFilesAreMovedAsideWithoutOverwriting) {
  fs::create_directories(store_.folder);
  std::ofstream(store_.file_of("de")) << "a = { unclosed\n";
  // The failed read itself renames the file, so the checks below depend on this call having run.
  EXPECT_FALSE(overlay::read_language_file(store_, "de"));
  EXPECT_TRUE(fs::exists(store_.folder / "de.ftl.bad"));
  EXPECT_FALSE(fs::exists(store_.file_of("de")));
  // With the damaged file out of the way the language counts as having no records, which is what
  // lets the later merge succeed.
  EXPECT_TRUE(overlay::load_records(store_, "de").empty());
  // A second damaged file keeps the first one's copy.
  std::ofstream(store_.file_of("de")) << "b = }\n";
  EXPECT_FALSE(overlay::read_language_file(store_, "de"));
  EXPECT_EQ(read_file(store_.folder / "de.ftl.bad"), "a = { unclosed\n");
  EXPECT_EQ(read_file(store_.folder / "de.ftl.bad.1"), "b = }\n");
  // The next save starts a fresh file.
  ASSERT_TRUE(overlay::merge(store_, "de", message("c = C\n"), "444444444444"));
  EXPECT_EQ(overlay::load_records(store_, "de").size(), 1u);
}

// A plain file on the folder's path blocks its creation even for root, whom missing permissions
// would not stop. The merge returns the failure as its result.
TEST_F(Overlay, WriteFailureIsReported) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "translations") << "a file where the folder should be";
  auto r = overlay::merge(store_, "de", message("a = A\n"), "1");
  EXPECT_FALSE(r);
}

TEST_F(Overlay, FolderFeedsTheLocalizer) {
  ASSERT_TRUE(overlay::merge(store_, "de", message("menu-app-window = Meins\n"), "deecf6a0410b"));
  fs::create_directories(store_.folder);
  // This content is valid Fluent, so only the file name, which is no language tag, can keep it
  // out; notes.txt is left out likewise, leaving one entry out of three files.
  std::ofstream(store_.folder / "not a tag.ftl") << "x = y\n";
  std::ofstream(store_.folder / "notes.txt") << "x";
  auto entries = overlay::read_folder(store_);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].first.to_string(), "de");
  set_overlay(entries);
  set_languages({LanguageId{"de", "", "", {}}});
  EXPECT_EQ(tr("menu-app-window"), "Meins");
}

TEST(OverlayCatalogue, EnglishCatalogueAndSubmissions) {
  auto catalogue = overlay::english_catalogue();
  bool found = false;
  for (const auto& item : catalogue.items) {
    if (item.message.id == "units-moves") {
      found = true;
      EXPECT_EQ(item.file, "units.ftl");
      EXPECT_NE(item.comment.find("$count: the number of moves"), std::string::npos);
      // The catalogue moves the comment out of the message into the item, so the message holds the
      // text alone.
      EXPECT_FALSE(item.message.comment);
    }
  }
  EXPECT_TRUE(found);
  for (const auto& f : catalogue.files) {
    if (f.file == "menu.ftl") {
      EXPECT_EQ(f.scenes, "main, menus-file");
    }
  }
  // record_of takes source and author from the stamp lines in the message's comment.
  overlay::OverlayRecord known =
      overlay::record_of(message("# @source abc\n# @by user\nunits-moves = { $count } Züge\n"));
  overlay::OverlayRecord unknown = overlay::record_of(message("nobody-has-this = x\n"));
  std::vector<overlay::OverlayRecord> records{known, unknown};
  // Only ids the catalogue knows are sent, as the file name comes from there: two records give one
  // message. Its text has neither stamp lines nor a final newline.
  auto sent = overlay::submission_messages(catalogue, records);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].file, "units.ftl");
  EXPECT_EQ(sent[0].id, "units-moves");
  EXPECT_EQ(sent[0].source, "abc");
  EXPECT_EQ(sent[0].ftl, "units-moves = { $count } Züge");
  EXPECT_EQ(sent[0].note, "");
}

}  // namespace
}  // namespace tavro::i18n
