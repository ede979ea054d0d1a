/*
 * Follows a file picker from reading a folder to the rows on screen. read_folder filters and
 * orders the entries, and apply_listing puts them into a BrowserModel if their token is still
 * current, queueing files whose facts are not cached. read_entries works through that queue, and
 * the cached facts then feed sorting and search. Each test gets its own temporary folder, filled
 * by the fixture with names and file types that each touch a listing rule.
 */
#include "app/files/listing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "i18n/describe.h"
#include "support.h"

namespace tavro::app::files {
namespace {

using tavro::testing::TempDir;
using tavro::testing::write_file;

// Keeps the order of the entries, so comparing the result checks sorting as well as filtering.
std::vector<std::string> names(const std::vector<BrowserEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.name);
  return out;
}

class Listing : public testing::English {
 protected:
  void SetUp() override {
    English::SetUp();
    auto d = dir_.path();
    std::filesystem::create_directory(d / "z");
    std::filesystem::create_directory(d / ".hidden");
    // Every file here gets the same record text, including the model names, so a listing that
    // tells them apart must go by name.
    for (const char* f :
         {"b.sgf", "A.sgf", "a.sgf", "a.ugi", "notes.txt", ".x.sgf", "net.BIN.GZ", "net.bin"})
      write_file(d / f, "(;GM[1]SZ[9];B[aa])");
    // The mode set below makes this the one file the Executable picker lists.
    write_file(d / "katago", "#!/bin/sh\n");
    ::chmod((d / "katago").c_str(), 0755);
    // The target is relative to the link's own folder, so it resolves to the z created above and
    // the link is listed as a folder.
    std::filesystem::create_directory_symlink("z", d / "linked");
    // This link leads nowhere, and the pipe made next is not a regular file. Both have a record
    // extension, yet neither may be listed, even when all files are asked for.
    std::filesystem::create_symlink("missing.sgf", d / "broken.sgf");
    ::mkfifo((d / "pipe.sgf").c_str(), 0600);
  }
  TempDir dir_;
};

TEST_F(Listing, WhatEachPickerListsAndInWhichOrder) {
  using V = std::vector<std::string>;
  struct Case {
    PickerKind kind;
    bool hidden, all;
    V expected;
  };
  // Folders come first, then files, by name without regard to case; when just the case differs,
  // the capital goes first. The hidden flag adds dot names, while the all flag lifts the extension
  // filter and still leaves dot names out.
  const Case cases[] = {
      {PickerKind::Record, false, false, V{"linked", "z", "A.sgf", "a.sgf", "a.ugi", "b.sgf"}},
      {PickerKind::Record, true, false,
       V{".hidden", "linked", "z", ".x.sgf", "A.sgf", "a.sgf", "a.ugi", "b.sgf"}},
      {PickerKind::Record, false, true,
       V{"linked", "z", "A.sgf", "a.sgf", "a.ugi", "b.sgf", "katago", "net.bin", "net.BIN.GZ",
         "notes.txt"}},
      {PickerKind::Model, false, false, V{"linked", "z", "net.BIN.GZ"}},
      {PickerKind::Executable, false, false, V{"linked", "z", "katago"}},
  };
  for (const auto& c : cases) {
    auto r = read_folder(dir_.path(), c.kind, c.hidden, c.all);
    ASSERT_TRUE(r);
    EXPECT_EQ(names(*r), c.expected);
  }
  auto linked = classify_for_picker(dir_ / "linked", PickerKind::Record, false);
  ASSERT_TRUE(linked);
  EXPECT_TRUE(linked->folder);
  EXPECT_FALSE(classify_for_picker(dir_ / "broken.sgf", PickerKind::Record, true));
  EXPECT_FALSE(classify_for_picker(dir_ / "pipe.sgf", PickerKind::Record, true));
  EXPECT_FALSE(classify_for_picker("/", PickerKind::Record, true));
  // A folder that cannot be read is an error and not an empty list, so the picker can say why.
  auto failed = read_folder(dir_ / "missing", PickerKind::Record, false, false);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(folder_error_text(failed.error()), i18n::describe::io_error(failed.error().error));
  EXPECT_FALSE(folder_error_text(failed.error()).empty());
}

TEST_F(Listing, StaleResultsAreDroppedAndRefreshReselects) {
  FactsCache cache;
  BrowserModel b;
  // The model accepts a listing only under this token. A result carrying 1 belongs to an earlier
  // request and must leave the model as it was, still loading.
  b.listing_token = 2;
  auto entries = read_folder(dir_.path(), PickerKind::Record, false, false);
  EXPECT_FALSE(apply_listing(b, 1, *entries, cache));  // from a folder left behind
  EXPECT_TRUE(std::holds_alternative<listing::Loading>(b.listing));

  b.reselect_path = dir_ / "b.sgf";
  // A result of true means there are files to read. Four are queued: the six entries less the two
  // folders.
  EXPECT_TRUE(apply_listing(b, 2, *entries, cache));  // files without facts are queued
  EXPECT_EQ(b.selection, dir_ / "b.sgf");
  EXPECT_EQ(b.queue->size(), 4u);

  // No name contains this text, so the row asked for is not visible and the selection ends up
  // empty instead of pointing at a row the user cannot see.
  b.search = "zzz";
  b.reselect_path = dir_ / "b.sgf";
  apply_listing(b, 2, *entries, cache);
  EXPECT_FALSE(b.selection);  // hidden by the search

  // A new model's token matches 0, so this listing is accepted. The result is still false, because
  // executables have no facts to read and nothing is queued.
  BrowserModel exe;
  exe.purpose = PickerKind::Executable;
  EXPECT_FALSE(apply_listing(
      exe, 0, *read_folder(dir_.path(), PickerKind::Executable, false, false), cache));
  EXPECT_EQ(exe.queue->size(), 0u);

  // A failure with the current token replaces the rows loaded before.
  EXPECT_FALSE(apply_listing(b, 2, std::unexpected(ListingError{ListingCrash{"gone"}}), cache));
  EXPECT_TRUE(std::holds_alternative<listing::Failed>(b.listing));
}

TEST_F(Listing, AFailedListingKeepsItsReasonAndIsWordedWhenShown) {
  struct Case {
    const char* name;
    ListingError error;
    const char* text;
  };
  // A folder error is kept as an error code and worded on display, while a crash carries its own
  // text, shown unchanged.
  const Case cases[] = {
      {"missing folder",
       {FolderError{std::make_error_code(std::errc::no_such_file_or_directory)}},
       "there is no such file or folder"},
      {"refused folder",
       {FolderError{std::make_error_code(std::errc::permission_denied)}},
       "permission was refused"},
      {"listing job failed", {ListingCrash{"bad_alloc"}}, "bad_alloc"},
  };
  FactsCache cache;
  for (const auto& c : cases) {
    BrowserModel b;
    b.listing_token = 3;
    EXPECT_FALSE(apply_listing(b, 3, std::unexpected(c.error), cache)) << c.name;
    const auto* failed = std::get_if<listing::Failed>(&b.listing);
    // Stops the test before the pointer is used below.
    ASSERT_NE(failed, nullptr) << c.name;
    EXPECT_EQ(failed->error, c.error) << c.name;
    EXPECT_EQ(listing_error_text(failed->error), c.text) << c.name;
  }
}

TEST_F(Listing, VisibleRowsAreReadFirst) {
  ReadQueue q;
  std::vector<BrowserEntry> all;
  // All ten share the name "f", so the order has to be read from their paths.
  for (int i = 0; i < 10; ++i)
    all.push_back(BrowserEntry{dir_ / ("f" + std::to_string(i)), "f", 1, 1, false});
  q.replace(all);
  FactsCache cache;
  // Size and time match the entry, so f6 already has valid facts and gains nothing from being
  // moved forward.
  cache.insert(all[6].path, 1, 1, facts::TooLarge{});
  // Of the visible rows, f5 and f7 move to the front in their order on screen. f6 stays in its old
  // place between f4 and f8, and nothing is dropped from the queue.
  prioritise_visible(q, cache, {all[5], all[6], all[7]});
  std::vector<std::string> order;
  while (auto e = q.pop()) order.push_back(e->path.filename().string());
  EXPECT_EQ(order,
            (std::vector<std::string>{"f5", "f7", "f0", "f1", "f2", "f3", "f4", "f6", "f8", "f9"}));
}

TEST_F(Listing, FactsAreValidWhileSizeAndTimeAreUnchanged) {
  FactsCache cache;
  BrowserEntry e{dir_ / "a.sgf", "a.sgf", 10, 100, false};
  cache.insert(e.path, 10, 100, facts::TooLarge{});
  EXPECT_TRUE(cache.get(e));
  auto newer = e;
  newer.modified = 101;
  EXPECT_FALSE(cache.get(newer));
  auto bigger = e;
  bigger.size = 11;
  EXPECT_FALSE(cache.get(bigger));
  // Without a modification time there is no way to tell whether the file changed, so cached facts
  // do not count.
  auto untimed = e;
  untimed.modified.reset();
  EXPECT_FALSE(cache.get(untimed));
}

TEST_F(Listing, FactsOfOddFiles) {
  // Reduces each possible result to a short string, so that the cases below can be compared on one
  // line.
  auto line = [](const std::optional<EntryFacts>& f) {
    if (!f) return std::string("none");
    if (auto* l = std::get_if<facts::ErrorLine>(&*f)) return l->text;
    if (std::holds_alternative<facts::TooLarge>(*f)) return std::string("too large");
    return std::string("facts");
  };
  auto entry = [&](const char* name, bool folder = false) {
    // Size and time are zero whatever the file holds, so a correct answer for the large file below
    // cannot come from the entry.
    return BrowserEntry{dir_ / name, name, 0, 0, folder};
  };
  // The type must be checked before opening, since opening a pipe for reading waits until
  // something opens it for writing.
  EXPECT_EQ(line(read_facts(PickerKind::Record, entry("pipe.sgf"))), "Not a regular file");
  EXPECT_EQ(line(read_facts(PickerKind::Record, entry("z", true))), "none");
  EXPECT_EQ(line(read_facts(PickerKind::Executable, entry("katago"))), "none");
  EXPECT_EQ(line(read_facts(PickerKind::Record, entry("a.sgf"))), "facts");
  EXPECT_EQ(line(read_facts(PickerKind::Model, entry("net.bin"))), "not a model");
  { std::ofstream big(dir_ / "big.sgf"); }
  // Extends the empty file without writing its content. The reader must refuse it by its size on
  // disk, as the entry says 0.
  std::filesystem::resize_file(dir_ / "big.sgf", 20'000'000);
  EXPECT_EQ(line(read_facts(PickerKind::Record, entry("big.sgf"))), "too large");
  write_file(dir_ / "empty.gib", "\\HS\n\\HE\n");
  // An empty GIB record is worded by the importer's own reason.
  EXPECT_NE(line(read_facts(PickerKind::Record, entry("empty.gib"))).find("GIB"),
            std::string::npos);
}

TEST_F(Listing, ReaderStopsAfterItsFileWhenTheTokenChanges) {
  ReadQueue q;
  q.replace(*read_folder(dir_.path(), PickerKind::Record, false, false));
  std::atomic<std::uint64_t> current{7};
  int posted = 0;
  // The token is compared between files. The first post changes it from 7 to 8, so that file is
  // still delivered and the next is not begun. Folders post nothing, so three of the four record
  // files remain.
  read_entries(PickerKind::Record, q, 7, current, [&](const BrowserEntry&, EntryFacts) {
    ++posted;
    current = 8;  // the browser moved on
  });
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(q.size(), 3u);
}

TEST_F(Listing, SortKeysAndOrder) {
  FactsCache cache;
  // Stores the date in the cache under the entry's size and time, where sorting by date will look
  // for it.
  auto rec = [&](const char* name, std::optional<std::string> date) {
    BrowserEntry e{dir_ / name, name, 1, 1, false};
    sgf::RecordSummary s;
    s.date = std::move(date);
    cache.insert(e.path, 1, 1, facts::Record{s, std::nullopt});
    return e;
  };
  std::vector<BrowserEntry> entries = {
      rec("free.sgf", "last spring"), rec("none.sgf", std::nullopt),
      rec("day.sgf", "2020-05-03"),   rec("year.sgf", "2020"),
      rec("month.sgf", "2020-05"),    BrowserEntry{dir_ / "dir", "dir", 0, 0, true}};
  BrowserModel b;
  b.purpose = PickerKind::Record;
  b.format = FormatFilter::Any;
  b.listing = listing::Loaded{entries};
  b.sort = SortKey::Date;
  // A shorter date sorts ahead of a fuller one that begins the same way: 2020, then 2020-05, then
  // 2020-05-03. Free text follows the real dates, and a missing date comes last.
  EXPECT_EQ(names(b.visible(cache)), (std::vector<std::string>{"dir", "year.sgf", "month.sgf",
                                                               "day.sgf", "free.sgf", "none.sgf"}));
  // Descending order reverses the dated rows and free text only; the folder stays first and the
  // file without a date stays last.
  b.ascending = false;
  EXPECT_EQ(names(b.visible(cache)),
            (std::vector<std::string>{"dir", "free.sgf", "day.sgf", "month.sgf", "year.sgf",
                                      "none.sgf"}));
  // The visible rows are kept between calls, so asking again with nothing changed must not build
  // them a second time.
  auto rebuilt = b.visible_rebuilds();
  b.visible(cache);
  EXPECT_EQ(b.visible_rebuilds(), rebuilt);

  // Names that differ only in case still compare as different, which gives them a fixed order.
  EXPECT_LT(compare_names("A.sgf", "a.sgf"), 0);
  EXPECT_LT(compare_names("a.sgf", "b.sgf"), 0);
  EXPECT_EQ(sort_key_from_name("Modified"), SortKey::Modified);
  EXPECT_EQ(sort_key_from_name("modified"), std::nullopt);
  EXPECT_EQ(sort_key_name(SortKey::Network), "Network");
  EXPECT_EQ(sort_key_from_json(nlohmann::json::parse(R"("Size")")), SortKey::Size);
  // A key may also be written as an object with the name as its one key and null as the value; any
  // other value, such as 1, is refused.
  EXPECT_EQ(sort_key_from_json(nlohmann::json::parse(R"({"Size": null})")), SortKey::Size);
  EXPECT_FALSE(sort_key_from_json(nlohmann::json::parse("3")));
  EXPECT_FALSE(sort_key_from_json(nlohmann::json::parse(R"({"Size": 1})")));
  auto unknown = sort_key_from_json(nlohmann::json::parse(R"("Colour")"));
  ASSERT_FALSE(unknown);
  EXPECT_NE(to_string(unknown.error()).find("`Network`, `Modified`"), std::string::npos);
}

TEST_F(Listing, TypeAheadAndSearch) {
  BrowserModel b;
  auto entries = *read_folder(dir_.path(), PickerKind::Record, false, false);
  // The last argument is the time of typing. Case is ignored, so "a" selects A.sgf, the first
  // match in listing order.
  type_ahead(b, entries, "a", 10.0);
  EXPECT_EQ(b.selection, dir_ / "A.sgf");
  // Typed half a second later, this extends the prefix to "a.u", which fits a.ugi alone. The next
  // call comes 1.5 seconds after it and starts afresh; joined on, it would look for "a.ub" and
  // match nothing.
  type_ahead(b, entries, ".u", 10.5);
  EXPECT_EQ(b.selection, dir_ / "a.ugi");
  type_ahead(b, entries, "b", 12.0);  // after a pause: a new prefix
  EXPECT_EQ(b.selection, dir_ / "b.sgf");
  EXPECT_TRUE(b.reveal_request);

  sgf::RecordSummary s;
  s.black = "Lee Sedol";
  EntryFacts f = facts::Record{s, std::nullopt};
  BrowserEntry e{dir_ / "game1.sgf", "game1.sgf", 1, 1, false};
  // Every word must be found, but each may match in a different place: "game" is in the file name
  // and the other in the player's name, with case ignored.
  EXPECT_TRUE(matches_search({"game", "sedol"}, e, &f));
  EXPECT_FALSE(matches_search({"game", "cho"}, e, &f));
  // With no facts read yet, the file name is all there is to search, so a player's name cannot
  // match.
  EXPECT_FALSE(matches_search({"sedol"}, e, nullptr));
}

}  // namespace
}  // namespace tavro::app::files
