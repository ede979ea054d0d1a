/*
 * Exercises the on-disk cache of players' game lists and the refresh that feeds it, each test
 * working in a temporary folder of its own. Tests on the Cache fixture change a ServerCache, then
 * compare its memory with the JSON files or with a second load of the same root. Tests on Refresh
 * add a scripted server: set_list decides what it offers, run fetches without changing the cache,
 * and apply merges the outcome, so a later run sees known games only after an apply. Changing
 * calls return an optional error, so ASSERT_FALSE around one means that it succeeded.
 */
#include "servers/cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "fakes.h"
#include "servers/client.h"
#include "servers/refresh.h"
#include "servers/requests.h"
#include "support/files.h"

namespace tavro::servers {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::read_file;
using tavro::testing::write_file;

// Only the id, the locator and the two names are set. The optional fields stay empty, which the
// null values in the golden text and the nullopt checks on view[0] rely on.
GameSummary game(std::string id) {
  GameSummary g;
  g.id = id;
  g.locator = id;
  g.black.name = "b";
  g.white.name = "w";
  return g;
}

std::vector<GameSummary> games(std::initializer_list<const char*> ids) {
  std::vector<GameSummary> out;
  for (const char* id : ids) out.push_back(game(id));
  return out;
}

// Reduces a list to its ids in order, so that a failed comparison prints the order and not whole
// records.
std::vector<std::string> ids(const std::vector<GameSummary>& list) {
  std::vector<std::string> out;
  for (const auto& g : list) out.push_back(g.id);
  return out;
}

class Cache : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart and the test name keeps tests within one
    // process apart. A process id can come round again, so leftovers are removed before the test
    // starts.
    base = fs::temp_directory_path() /
           ("tavro-cache-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    // The root is named but not created, so a test can check that loading leaves it absent. Lying
    // one level below base, it can also be replaced by a plain file and still be cleaned up by
    // TearDown.
    root = base / "servers";
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base, root;
  // Server and id together give the folder name, here "pnr-7"; the name plays no part in it.
  PlayerRef anna{ServerKind::Pnr, "7", "anna"};
};

TEST_F(Cache, StartsEmptyAndCreatesOnFirstChange) {
  auto cache = ServerCache::load(root);
  EXPECT_TRUE(cache.sources().empty());
  // Loading a missing folder is a normal empty start and must not write anything; the first change
  // creates the folder.
  EXPECT_FALSE(fs::exists(root));
  ASSERT_FALSE(cache.add_source(anna));
  // The whole text is compared, so key order, indentation, explicit nulls and the missing final
  // newline are all part of the format. A change to the writer shows up here first.
  EXPECT_EQ(read_file(root / "sources.json"),
            "[\n  {\n    \"player\": {\n      \"server\": \"pnr\",\n      \"id\": \"7\",\n"
            "      \"name\": \"anna\"\n    },\n    \"last_refreshed\": null,\n    \"seen\": null,\n"
            "    \"older\": null,\n    \"complete\": false\n  }\n]");
  // A source is identified by server and id alone. The same pair under another name is therefore
  // no error, adds no second entry and keeps "anna".
  ASSERT_FALSE(cache.add_source(PlayerRef{ServerKind::Pnr, "7", "renamed"}));
  EXPECT_EQ(cache.sources().size(), 1u);
  EXPECT_EQ(cache.sources()[0].player.name, "anna") << "adding again changes nothing";
  auto again = ServerCache::load(root);
  EXPECT_EQ(again.sources(), cache.sources());
}

TEST_F(Cache, GamesFileIsGolden) {
  auto cache = ServerCache::load(root);
  ASSERT_FALSE(cache.add_source(anna));
  GameSummary g = game("12");
  g.ended = 100;
  // 6.5 has an exact float value, so the file shows "6.5" without rounding digits.
  g.komi = 6.5f;
  g.black.rank = "2k";
  // One merge updates two things: the game list in pnr-7/games.json and the source's
  // last_refreshed, here 50. The second load below has to find both.
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", {g}, 50));
  EXPECT_EQ(
      read_file(root / "pnr-7" / "games.json"),
      "[\n  {\n    \"id\": \"12\",\n    \"ended\": 100,\n    \"black\": {\n      \"name\": \"b\",\n"
      "      \"rank\": \"2k\"\n    },\n    \"white\": {\n      \"name\": \"w\",\n      \"rank\": "
      "null\n"
      "    },\n    \"result\": null,\n    \"size\": 19,\n    \"handicap\": 0,\n    \"komi\": 6.5,\n"
      "    \"moves\": null,\n    \"locator\": \"12\"\n  }\n]");
  auto again = ServerCache::load(root);
  EXPECT_EQ(again.games(ServerKind::Pnr, "7"), cache.games(ServerKind::Pnr, "7"));
  EXPECT_EQ(again.source(ServerKind::Pnr, "7")->last_refreshed, 50);
}

// Letters, digits, "-" and "_" stay as they are, and the other bytes tried here become "%" with
// two upper-case hex digits. Escaping goes byte by byte, so a two-byte UTF-8 letter gives
// "%C3%BC". Dots are escaped too, which keeps ".." from naming the parent folder.
TEST_F(Cache, EscapedNamesNeverHoldSeparators) {
  struct Case {
    const char* id;
    const char* escaped;
  } cases[] = {{"a b", "a%20b"},       {"Foo.Bar", "Foo%2EBar"},
               {"\xC3\xBC", "%C3%BC"}, {"2024/1/5", "2024%2F1%2F5"},
               {"..", "%2E%2E"},       {"a-b_C9", "a-b_C9"}};
  for (const auto& c : cases) EXPECT_EQ(ServerCache::escape_id(c.id), c.escaped);
  auto cache = ServerCache::load(root);
  PlayerRef spaced{ServerKind::Kgs, "a b", ""};
  ASSERT_FALSE(cache.add_source(spaced));
  // Unescaped, this record id would spread over nested folders. Escaped, it is one file name, and
  // the same id must find it again for reading and removing.
  ASSERT_FALSE(cache.store_record(ServerKind::Kgs, "a b", "2024/1/5", "(;)"));
  EXPECT_EQ(read_file(root / "kgs-a%20b" / "records" / "2024%2F1%2F5.sgf"), "(;)");
  EXPECT_EQ(cache.record_for(ServerKind::Kgs, "a b", "2024/1/5"), "(;)");
  ASSERT_FALSE(cache.remove_record(ServerKind::Kgs, "a b", "2024/1/5"));
  EXPECT_EQ(cache.record_for(ServerKind::Kgs, "a b", "2024/1/5"), std::nullopt);
  ASSERT_FALSE(cache.remove_record(ServerKind::Kgs, "a b", "2024/1/5")) << "absent is fine";
  // Storing a record for a source that is not in the list reports no error but writes nothing, so
  // no folder appears without an entry in sources.json.
  EXPECT_FALSE(cache.store_record(ServerKind::Fox, "none", "1", "(;)"));
  EXPECT_FALSE(fs::exists(root / "fox-none"));
}

TEST_F(Cache, DamagedFilesAreMovedAside) {
  // A lone bracket is cut-off JSON. The load moves the file to a ".bad" name and starts with an
  // empty list, so the next add_source can write a fresh file without destroying the old text.
  write_file(root / "sources.json", "[");
  auto cache = ServerCache::load(root);
  EXPECT_TRUE(cache.sources().empty());
  EXPECT_EQ(read_file(root / "sources.json.bad"), "[");
  ASSERT_FALSE(cache.add_source(anna));
  // A second damaged list does not destroy the first damaged copy.
  write_file(root / "sources.json", "{");
  (void)ServerCache::load(root);
  // The newest damaged copy takes the plain ".bad" name, and the earlier one is found under
  // ".bad.2".
  EXPECT_EQ(read_file(root / "sources.json.bad"), "{");
  EXPECT_EQ(read_file(root / "sources.json.bad.2"), "[");

  // This entry has no last_refreshed, seen or older key and still loads, so those keys may be
  // absent.
  write_file(root / "sources.json",
             R"([{"player":{"server":"pnr","id":"7","name":"anna"},"complete":false}])");
  // This game leaves out keys that a written file holds, the locator among them, and the whole
  // file counts as damaged.
  write_file(root / "pnr-7" / "games.json",
             R"([{"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0}])");
  cache = ServerCache::load(root);
  ASSERT_EQ(cache.sources().size(), 1u);
  // Damage to one game list costs only that list: the source stays, its games read as empty, and
  // the file is kept under its ".bad" name.
  EXPECT_TRUE(cache.games(ServerKind::Pnr, "7").empty());
  EXPECT_TRUE(fs::exists(root / "pnr-7" / "games.json.bad"));
}

TEST_F(Cache, DuplicateSourcesKeepTheFirst) {
  write_file(root / "sources.json",
             R"([{"player":{"server":"pnr","id":"7","name":"first"},"complete":false},
            {"player":{"server":"pnr","id":"7","name":"second"},"complete":true},
            {"player":{"server":"pnr","id":"8","name":"other"},"complete":false}])");
  // The first two entries share server and id, so the second is dropped as a whole, its "complete"
  // flag included. The third differs in id and stays, which leaves two.
  auto cache = ServerCache::load(root);
  ASSERT_EQ(cache.sources().size(), 2u);
  EXPECT_EQ(cache.sources()[0].player.name, "first");
}

TEST_F(Cache, FailedWriteLeavesMemoryUnchanged) {
  auto cache = ServerCache::load(root);
  ASSERT_FALSE(cache.add_source(anna));
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", games({"b", "a"}), 1));
  // Both lines take copies, not references, so the later comparisons are against the state before
  // the failed writes.
  auto before_sources = cache.sources();
  auto before_games = cache.games(ServerKind::Pnr, "7");
  // A path part that is a file makes every write fail, for root too.
  fs::remove_all(root / "pnr-7");
  write_file(root / "pnr-7", "not a folder");
  // EXPECT_TRUE means here that an error came back. Memory may change only after the write has
  // succeeded, or the cache would show games that a restart loses.
  EXPECT_TRUE(cache.merge_page(ServerKind::Pnr, "7", games({"c"}), 2));
  EXPECT_TRUE(cache.merge_older(ServerKind::Pnr, "7", GamePage{games({"z"}), std::nullopt, {}}));
  EXPECT_EQ(cache.games(ServerKind::Pnr, "7"), before_games);
  // The list of sources could still be written at this point. A merge that fails on the games file
  // must nevertheless leave last_refreshed at 1 and not move it to 2.
  EXPECT_EQ(cache.sources(), before_sources);

  fs::remove_all(root);
  // Now the root itself is a file, so sources.json cannot be written either, and the changes that
  // touch only the list of sources must fail without a trace in memory.
  write_file(root, "not a folder");
  EXPECT_TRUE(cache.add_source(PlayerRef{ServerKind::Fox, "1", ""}));
  EXPECT_TRUE(cache.mark_seen(ServerKind::Pnr, "7"));
  EXPECT_EQ(cache.sources(), before_sources);
}

TEST_F(Cache, NewCountSeenAndRemoval) {
  auto cache = ServerCache::load(root);
  ASSERT_FALSE(cache.add_source(anna));
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", games({"c"}), 1));
  // The first merge into an empty list sets seen to its top game, so a newly added player does not
  // start with every game counted as new.
  EXPECT_EQ(cache.source(ServerKind::Pnr, "7")->seen, "c");
  EXPECT_EQ(cache.new_count(ServerKind::Pnr, "7"), 0u);
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", games({"e", "d", "c"}), 2));
  EXPECT_EQ(ids(cache.games(ServerKind::Pnr, "7")), (std::vector<std::string>{"e", "d", "c"}));
  // Later merges leave seen alone. The count is the number of games above it: "e" and "d" lie
  // above "c", which gives 2.
  EXPECT_EQ(cache.new_count(ServerKind::Pnr, "7"), 2u);
  ASSERT_FALSE(cache.mark_seen(ServerKind::Pnr, "7"));
  EXPECT_EQ(cache.new_count(ServerKind::Pnr, "7"), 0u);
  // An unknown source counts as zero new games and is no error.
  EXPECT_EQ(cache.new_count(ServerKind::Fox, "7"), 0u);

  ASSERT_FALSE(cache.store_record(ServerKind::Pnr, "7", "e", "(;)"));
  // A stray file is put beside the stored record to show that removal takes the whole folder and
  // not just the files the cache would write.
  write_file(cache.source_dir(ServerKind::Pnr, "7") / "games.json.bad", "x");
  ASSERT_FALSE(cache.remove_source(ServerKind::Pnr, "7"));
  EXPECT_FALSE(fs::exists(root / "pnr-7"));
  EXPECT_EQ(cache.source(ServerKind::Pnr, "7"), nullptr);
  ASSERT_FALSE(cache.remove_source(ServerKind::Pnr, "7")) << "removing again is no error";
  // Removing the last source leaves an empty array in the file; the file itself stays.
  EXPECT_EQ(read_file(root / "sources.json"), "[]");
}

// A loaded list is read in place until it changes; every kind of change and every way of reading
// gives what the same list built in memory gives.
TEST_F(Cache, LoadedListsReadInPlaceAndChangeAlike) {
  // This game holds the values that are easily confused with "absent": an empty rank, zero moves
  // and a negative time. The locator has a quote and a two-byte letter, so reading in place must
  // also cope with escaped JSON text.
  GameSummary full = game("3");
  full.ended = -4;
  full.black.rank = "";
  full.white.rank = "9p";
  full.result = "B+R";
  full.size = 13;
  full.handicap = 2;
  full.komi = 0.5f;
  full.moves = 0;
  full.locator = "x\"y\xC3\xA9";
  std::vector<GameSummary> list{game("5"), game("4"), full};
  {
    auto cache = ServerCache::load(root);
    ASSERT_FALSE(cache.add_source(anna));
    ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", list, 1));
    // The lambda is called on the spot: it copies the stored source, changes seen from "5" to "4"
    // and hands the copy over. That leaves one game above seen, which new_count must report after
    // the reload.
    ASSERT_FALSE(cache.replace_source(ServerKind::Pnr, "7", [&] {
      Source s = *cache.source(ServerKind::Pnr, "7");
      s.seen = "4";
      return s;
    }()));
  }
  auto loaded = ServerCache::load(root);
  auto view = loaded.game_list(ServerKind::Pnr, "7");
  ASSERT_EQ(view.size(), 3u);
  EXPECT_EQ(view.summaries(), list);
  auto g = view[2];
  EXPECT_EQ(g.id(), "3");
  EXPECT_EQ(g.ended(), -4);
  EXPECT_EQ(g.black_name(), "b");
  // An empty rank must come back as an empty string and not as nullopt, since the file tells ""
  // from null.
  EXPECT_EQ(g.black_rank(), std::optional<std::string_view>(""));
  EXPECT_EQ(g.white_rank(), std::optional<std::string_view>("9p"));
  EXPECT_EQ(g.result(), std::optional<std::string_view>("B+R"));
  EXPECT_EQ(g.size(), 13);
  EXPECT_EQ(g.handicap(), 2);
  EXPECT_EQ(g.komi(), 0.5f);
  EXPECT_EQ(g.moves(), 0u);
  EXPECT_EQ(g.locator(), "x\"y\xC3\xA9");
  EXPECT_EQ(view[0].ended(), std::nullopt);
  EXPECT_EQ(view[0].black_rank(), std::nullopt);
  EXPECT_EQ(view[0].komi(), std::nullopt);
  EXPECT_EQ(view[0].moves(), std::nullopt);
  EXPECT_EQ(view[0].result(), std::nullopt);
  EXPECT_EQ(loaded.new_count(ServerKind::Pnr, "7"), 1u);
  EXPECT_TRUE(loaded.game_list(ServerKind::Pnr, "nobody").empty());

  // A copy shares the loaded memory and outlives the original.
  std::optional<ServerCache> copy;
  {
    auto other = ServerCache::load(root);
    copy = other;
  }
  EXPECT_EQ(copy->game_list(ServerKind::Pnr, "7").summaries(), list);

  // Asked for as records: the same, and a view taken before still reads (the copy alone holds
  // the loaded memory now).
  auto before = copy->game_list(ServerKind::Pnr, "7");
  EXPECT_EQ(copy->games(ServerKind::Pnr, "7"), list);
  EXPECT_EQ(before.summaries(), list);
  EXPECT_EQ(copy->game_list(ServerKind::Pnr, "7").summaries(), list);
  // Changed after that: the records are what changes.
  ASSERT_FALSE(copy->merge_page(ServerKind::Pnr, "7", games({"9"}), 3));
  // The new game goes on top of the loaded three. The merge also writes to root, so the steps
  // below start from these four games and not from the original list.
  EXPECT_EQ(ids(copy->game_list(ServerKind::Pnr, "7").summaries()),
            (std::vector<std::string>{"9", "5", "4", "3"}));
  EXPECT_EQ(copy->games(ServerKind::Pnr, "7").size(), 4u);

  // Changes of a list still packed.
  struct Step {
    const char* what;
    // Each step takes the cache to change as a parameter, so the same change can run once on a
    // packed list and once on full records.
    std::function<std::optional<std::error_code>(ServerCache&)> change;
  } steps[] = {
      {"merge",
       [](ServerCache& c) {
         return c.merge_page(ServerKind::Pnr, "7", games({"6", "5"}), 2);
       }},
      {"older",
       [](ServerCache& c) {
         return c.merge_older(ServerKind::Pnr, "7", GamePage{games({"3", "2"}), std::nullopt, {}});
       }},
      {"gap",
       [](ServerCache& c) {
         // An error from set_gap is returned as the step's own, so the check in the loop catches a
         // failure of either call.
         if (auto e = c.set_gap(ServerKind::Pnr, "7", Gap{"p", "4"})) return e;
         return c.fill_gap(ServerKind::Pnr, "7", games({"4b"}), std::nullopt);
       }},
      {"seen", [](ServerCache& c) { return c.mark_seen(ServerKind::Pnr, "7"); }},
  };
  for (const auto& step : steps) {
    // Both caches are loaded before either one changes, because both write to the same folder.
    // Asking one for games() turns its list into records while the other stays packed. The folder
    // is not reset between steps, so each step builds on the result of the one before.
    auto packed = ServerCache::load(root);
    auto records = ServerCache::load(root);
    (void)records.games(ServerKind::Pnr, "7");
    ASSERT_FALSE(step.change(packed)) << step.what;
    ASSERT_FALSE(step.change(records)) << step.what;
    EXPECT_EQ(packed.game_list(ServerKind::Pnr, "7").summaries(),
              records.games(ServerKind::Pnr, "7"))
        << step.what;
    EXPECT_EQ(packed.sources(), records.sources()) << step.what;
    // The file must match, byte for byte, the text that write_games makes from the full records.
    EXPECT_EQ(read_file(root / "pnr-7" / "games.json"),
              write_games(records.games(ServerKind::Pnr, "7")))
        << step.what;
  }
}

TEST_F(Cache, SetOlderKeepsThePagingState) {
  auto cache = ServerCache::load(root);
  ASSERT_FALSE(cache.add_source(anna));
  // A cursor means that older games remain, so complete is false. Passing nullopt means there is
  // nothing further to ask for and turns complete on. An unknown source is passed over without an
  // error.
  ASSERT_FALSE(cache.set_older(ServerKind::Pnr, "7", "2"));
  EXPECT_FALSE(cache.source(ServerKind::Pnr, "7")->complete);
  ASSERT_FALSE(cache.set_older(ServerKind::Pnr, "7", std::nullopt));
  EXPECT_TRUE(cache.source(ServerKind::Pnr, "7")->complete);
  EXPECT_FALSE(cache.set_older(ServerKind::Pnr, "nobody", "1"));
}

// Tables first, then the same rules through a real cache. A game listed twice in a page is added
// once, as in {"x", "y", "x"}. A known game does not end the search: in {"e", "d", "b", "c"} the
// cached "b" is skipped and "c" behind it is still added.
TEST_F(Cache, MergesKeepOrderAndWriteWhatTheyHold) {
  struct Case {
    std::vector<std::string> page, cached, added;
  } cases[] = {
      {{"c", "b", "a"}, {"b", "a"}, {"c"}},
      {{"x", "y", "x"}, {}, {"x", "y"}},
      {{"a"}, {"a"}, {}},
      {{"e", "d", "b", "c"}, {"b", "a"}, {"e", "d", "c"}},
      {{}, {"a"}, {}},
  };
  auto list_of = [](const std::vector<std::string>& names) {
    std::vector<GameSummary> out;
    for (const auto& n : names) out.push_back(game(n));
    return out;
  };
  for (const auto& c : cases)
    EXPECT_EQ(ids(ServerCache::new_games(list_of(c.page), list_of(c.cached))), c.added);

  auto cache = ServerCache::load(root);
  ASSERT_FALSE(cache.add_source(anna));
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", games({"d", "c"}), 1));
  ASSERT_FALSE(cache.merge_page(ServerKind::Pnr, "7", games({"f", "e", "d"}), 2));
  // The older page overlaps the list by "c", which is dropped, so only "b" and "a" are added at
  // the end. New pages go on top and older pages at the bottom, which gives f, e, d, c, b, a.
  ASSERT_FALSE(cache.merge_older(ServerKind::Pnr, "7", GamePage{games({"c", "b", "a"}), "a", {}}));
  const auto& list = cache.games(ServerKind::Pnr, "7");
  EXPECT_EQ(ids(list), (std::vector<std::string>{"f", "e", "d", "c", "b", "a"}));
  EXPECT_EQ(read_file(root / "pnr-7" / "games.json"), write_games(list));
  EXPECT_EQ(ServerCache::load(root).games(ServerKind::Pnr, "7"), list);
  EXPECT_EQ(cache.source(ServerKind::Pnr, "7")->seen, "d") << "the first merge's top game";
}

// The refresh, against a scripted player list of ten games per page.
class Refresh : public Cache {
 protected:
  void SetUp() override {
    // The base set-up comes first because it sets root, which the load below needs.
    Cache::SetUp();
    // Requests are answered by this fixture, so a change to list or fail_page takes effect from
    // the next request on.
    fake = std::make_shared<testing::FakeTransport>(
        [this](const net::HttpRequest& r) { return answer(r); });
    client = client::build_http_client(client::default_endpoints(), nullptr, 0ms, 0ms, fake,
                                       std::make_shared<testing::FakeClock>());
    cache = ServerCache::load(root);
    ASSERT_FALSE(cache.add_source(player));
  }
  // Fox-style pages: the cursor is the last game of the previous page.
  std::expected<net::HttpResponse, net::HttpError> answer(const net::HttpRequest& r) {
    auto at = r.url.find("lastcode=");
    // Skips the nine characters of "lastcode=" and reads up to the next "&"; "lastcode=101&" gives
    // "101". If no "&" follows, the length is huge and substr stops at the end of the address.
    std::string cursor = r.url.substr(at + 9, r.url.find('&', at) - at - 9);
    // Requests are counted only while fail_page is set, so the count starts when a test sets it.
    // With 3, two pages are answered and everything after them fails.
    if (fail_page && ++pages_served >= *fail_page) return testing::status(500);  // every retry too
    std::size_t start = 0;
    if (cursor != "0") {
      while (start < list.size() && list[start] != cursor) ++start;
      // The page starts behind the cursor's game. An unknown cursor, or that of the last game,
      // puts start at or past the end, so the page comes out empty.
      ++start;
    }
    nlohmann_text out = "{\"result\":0,\"chesslist\":[";
    for (std::size_t i = start; i < list.size() && i < start + per_page; ++i) {
      if (i > start) out += ",";
      out += "{\"chessid\":\"" + list[i] + "\",\"blackuid\":\"9\",\"blacknick\":\"Nine\"}";
    }
    out += "]}";
    return testing::status(200, out);
  }
  using nlohmann_text = std::string;
  // Fills the list newest first, as the server sends it: set_list(103, 101) gives 103, 102, 101.
  void set_list(int newest, int oldest) {
    list.clear();
    for (int i = newest; i >= oldest; --i) list.push_back(std::to_string(i));
  }
  // Fetches only; the cache stays as it was until apply. On a failure the test is marked as failed
  // and goes on with an empty outcome.
  RefreshOutcome run() {
    auto r = refresh(*client, refresh_start(cache, player));
    EXPECT_TRUE(r) << (r ? "" : to_string(r.error()));
    return r.value_or(RefreshOutcome{});
  }
  // The 1000 is the refresh time that ends up in last_refreshed. Write errors arrive through the
  // callback, which turns them into test failures.
  void apply(const RefreshOutcome& o) {
    apply_refresh(cache, player, o, 1000, [](std::error_code e) { ADD_FAILURE() << e.message(); });
  }
  std::vector<std::string> cached() { return ids(cache.games(ServerKind::Fox, "9")); }

  PlayerRef player{ServerKind::Fox, "9", "nine"};
  std::vector<std::string> list;
  std::size_t per_page = 10;
  std::optional<int> fail_page;
  int pages_served = 0;
  std::shared_ptr<testing::FakeTransport> fake;
  std::shared_ptr<HttpClient> client;
  ServerCache cache;
};

TEST_F(Refresh, FirstRefreshTakesTheWholeFirstPage) {
  set_list(103, 101);
  auto o = run();
  EXPECT_EQ(fake->sent().size(), 1u);
  // There are two levels of optional: the outer one says whether the stored cursor changes at all,
  // the inner one is the cursor itself.
  EXPECT_EQ(o.older, std::optional<std::optional<std::string>>(std::optional<std::string>("101")));
  apply(o);
  EXPECT_EQ(cached(), (std::vector<std::string>{"103", "102", "101"}));
  const Source* s = cache.source(ServerKind::Fox, "9");
  EXPECT_EQ(s->seen, "103");
  // The server's nickname for player 9, "Nine", replaces the "nine" the source was added with.
  EXPECT_EQ(s->player.name, "Nine");
  EXPECT_EQ(cache.new_count(ServerKind::Fox, "9"), 0u);
  EXPECT_EQ(s->older, "101");
  // Fox repeats the cursor's page as empty: the older page ends the list.
  auto older = fetch_game_list_page(*client, player, s->older);
  ASSERT_TRUE(older);
  // The reply for cursor "101" is empty because 101 is the last game. Merging it clears the cursor
  // and marks the list complete.
  auto merged = older_page_for_merge(cache, player, *older);
  ASSERT_FALSE(cache.merge_older(ServerKind::Fox, "9", merged));
  EXPECT_TRUE(cache.source(ServerKind::Fox, "9")->complete);
  EXPECT_EQ(cache.source(ServerKind::Fox, "9")->older, std::nullopt);
}

TEST_F(Refresh, StopsAtTheFirstKnownGame) {
  // With ten games per page the first refresh takes only 100 to 91, although the server has
  // twenty.
  set_list(100, 81);
  apply(run());
  set_list(105, 81);
  // The first page runs from 105 to 96 and so already reaches the known game 100. The five games
  // above it are new, and no further page is needed.
  auto o = run();
  EXPECT_EQ(ids(o.games), (std::vector<std::string>{"105", "104", "103", "102", "101"}));
  EXPECT_FALSE(o.older) << "a later refresh leaves the cursor alone";
  apply(o);
  EXPECT_EQ(cache.new_count(ServerKind::Fox, "9"), 5u);
  auto unchanged = run();
  EXPECT_TRUE(unchanged.games.empty());
  apply(unchanged);
  EXPECT_EQ(cache.source(ServerKind::Fox, "9")->last_refreshed, 1000);
}

TEST_F(Refresh, FailureOnAPageMergesNothing) {
  set_list(100, 91);
  apply(run());
  // There are thirty new games, so pages one and two bring twenty of them before page three fails.
  // None of the twenty may be kept: merged alone, they would leave an unmarked hole above game
  // 100.
  set_list(130, 91);
  fail_page = 3;
  // Calls refresh directly because run would report the expected error as a test failure.
  auto r = refresh(*client, refresh_start(cache, player));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), Error(error::Http{500}));
  EXPECT_EQ(cached().size(), 10u);
}

TEST_F(Refresh, PageListingAGameTwiceAddsItOnce) {
  ASSERT_FALSE(cache.merge_page(ServerKind::Fox, "9", games({"5", "6", "5"}), 1));
  EXPECT_EQ(cached(), (std::vector<std::string>{"5", "6"}));
}

// More new games than ten pages: the rest is read by later refreshes, in its place.
TEST_F(Refresh, GapAfterTenPagesIsFilledLater) {
  set_list(100, 91);
  apply(run());
  set_list(225, 91);  // 125 new games
  auto first = run();
  // Ten pages of ten bring 225 to 126. The games 125 to 101 remain unread, and the gap notes that
  // they belong above game 100.
  EXPECT_EQ(first.games.size(), 100u);
  ASSERT_TRUE(first.new_gap);
  EXPECT_EQ(first.new_gap->above, "100");
  apply(first);
  EXPECT_EQ(cache.gap(ServerKind::Fox, "9"), first.new_gap);
  EXPECT_EQ(cache.games(ServerKind::Fox, "9").size(), 110u);

  // The top of the list is now known, so this refresh finds nothing new there and reads on in the
  // gap: 125 to 101, which makes 25 games.
  auto second = run();
  EXPECT_TRUE(second.games.empty());
  ASSERT_TRUE(second.gap_fill);
  EXPECT_EQ(second.gap_fill->games.size(), 25u);
  apply(second);
  EXPECT_EQ(cache.gap(ServerKind::Fox, "9"), std::nullopt);
  std::vector<std::string> want;
  for (int i = 225; i >= 91; --i) want.push_back(std::to_string(i));
  // An unbroken run from 225 to 91 shows that the late games went into the gap and not onto either
  // end.
  EXPECT_EQ(cached(), want);
  // The gap survives a restart.
  set_list(400, 91);
  apply(run());
  EXPECT_TRUE(ServerCache::load(root).gap(ServerKind::Fox, "9"));
}

}  // namespace
}  // namespace tavro::servers
