/*
 * Pins the stored JSON form of games and sources by writing a value, comparing the exact text and
 * reading it back. The readers also take arrays and members in another order, while wrong types,
 * numbers out of range, duplicate members and trailing text are refused. Single values go through
 * a parsed json; whole documents go through read_sources, which gets the raw text.
 */
#include "servers/records.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes.h"

namespace tavro::servers {
namespace {

using nlohmann::json;

// A fully filled game, apart from white's missing rank, for tests to change one field at a time.
GameSummary sample_game() {
  GameSummary g;
  g.id = "123";
  g.ended = 1'700'000'000;
  g.black = Side{"alice", "3d"};
  g.white = Side{"bob", std::nullopt};
  g.result = "B+R";
  g.size = 19;
  g.handicap = 2;
  g.komi = 0.5f;
  g.moves = 211;
  g.locator = "123";
  return g;
}

TEST(ServerKind, NamesInPickerOrder) {
  const char* json_names[] = {"pnr", "fox", "tencent", "kgs", "yike"};
  const char* shown[] = {"Pernavo", "FoxWQ", "Tencent", "KGS", "Yike"};
  for (int i = 0; i < 5; ++i) {
    auto kind = ALL_SERVER_KINDS[i];
    // The numeric value of a kind is also its place in the list, so reordering either one alone
    // breaks this.
    EXPECT_EQ(static_cast<int>(kind), i);
    EXPECT_EQ(to_string(kind), json_names[i]);
    EXPECT_EQ(display_name(kind), shown[i]);
    EXPECT_EQ(server_kind_from(json_names[i]), kind);
  }
  // Names are matched by exact case, and an unknown name gives no kind instead of a default.
  EXPECT_EQ(server_kind_from("PNR"), std::nullopt);
  EXPECT_EQ(server_kind_from("ogs"), std::nullopt);
}

TEST(Records, SummaryWritesEveryFieldInOrderAndReadsBack) {
  GameSummary g = sample_game();
  // An emptied optional must still appear in the text, as null, and must read back as empty.
  g.ended.reset();
  g.result.reset();
  g.komi.reset();
  g.moves.reset();
  nlohmann::ordered_json out;
  to_json(out, g);
  EXPECT_EQ(out.dump(),
            R"({"id":"123","ended":null,"black":{"name":"alice","rank":"3d"},)"
            R"("white":{"name":"bob","rank":null},"result":null,"size":19,"handicap":2,)"
            R"("komi":null,"moves":null,"locator":"123"})");
  // The plain json type sorts its keys, so this also reads the members in another order than they
  // were written.
  auto back = read_game_summary(json::parse(out.dump()));
  ASSERT_TRUE(back) << to_string(back.error());
  EXPECT_EQ(*back, g);
}

TEST(Records, KomiIsWrittenInItsShortestFloatForm) {
  GameSummary g = sample_game();
  // 0.11f has no exact binary form: widened to double it would print as 0.10999999940395355. The
  // text must be the shortest one that reads back to the same float.
  g.komi = 0.11f;
  nlohmann::ordered_json out;
  to_json(out, g);
  EXPECT_EQ(out["komi"].dump(), "0.11");
  auto back = read_game_summary(json::parse(out.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->komi, 0.11f);
}

TEST(Records, SourceRoundTripAndOptionalMembers) {
  Source s{PlayerRef{ServerKind::Kgs, "Alice", "alice"}, 42, "g1", "2024-2", false};
  nlohmann::ordered_json out;
  to_json(out, s);
  EXPECT_EQ(out.dump(),
            R"({"player":{"server":"kgs","id":"Alice","name":"alice"},"last_refreshed":42,)"
            R"("seen":"g1","older":"2024-2","complete":false})");
  auto back = read_source(json::parse(out.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s);

  // The optional members are absent instead of null, the order differs and an unknown member is
  // present; none of this stops the reading.
  auto bare = read_source(json::parse(
      R"({"complete":true,"player":{"name":"n","id":"1","server":"pnr"},"extra":[1,2]})"));
  ASSERT_TRUE(bare) << to_string(bare.error());
  EXPECT_EQ(bare->player.server, ServerKind::Pnr);
  EXPECT_FALSE(bare->seen || bare->older || bare->last_refreshed);
}

TEST(Records, ArrayFormReadsFieldsInDeclarationOrder) {
  auto side = read_side(json::parse(R"(["carol", "5k"])"));
  ASSERT_TRUE(side);
  EXPECT_EQ(*side, (Side{"carol", "5k"}));
  auto ref = read_player_ref(json::parse(R"(["yike", "77", "x"])"));
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->server, ServerKind::Yike);
  // An array has no names, so position alone picks the field and an unknown optional needs an
  // explicit null to hold its place.
  auto game = read_game_summary(
      json::parse(R"(["9", null, ["a", null], ["b", "1p"], "W+3.5", 13, 0, 6.5, 100, "9"])"));
  ASSERT_TRUE(game) << to_string(game.error());
  EXPECT_EQ(game->white.rank, "1p");
  EXPECT_EQ(game->komi, 6.5f);
  // Unlike an unknown object member, a surplus array element is refused.
  EXPECT_FALSE(read_side(json::parse(R"(["a", null, "extra"])")));
}

// One text that must not read as a game; the label is printed when it is accepted after all.
struct Refused {
  const char* what;
  const char* text;
};

TEST(Records, StrictReadingRefuses) {
  // The object cases each break one rule in an otherwise acceptable game. The numbers sit just
  // outside their ranges: 256 is one over a byte, and 4294967296 is one over the largest 32-bit
  // count. A size of 19.0 is refused for its type although its value is whole.
  const Refused cases[] = {
      {"no locator",
       R"({"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0})"},
      {"size too wide",
       R"({"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":256,"handicap":0,"locator":"1"})"},
      {"negative handicap",
       R"({"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":-1,"locator":"1"})"},
      {"size as float",
       R"({"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":19.0,"handicap":0,"locator":"1"})"},
      {"id as number",
       R"({"id":1,"black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0,"locator":"1"})"},
      {"moves over 32 bits",
       R"({"id":"1","black":{"name":"a"},"white":{"name":"b"},"size":19,"handicap":0,"moves":4294967296,"locator":"1"})"},
      {"rank as number",
       R"({"id":"1","black":{"name":"a","rank":3},"white":{"name":"b"},"size":19,"handicap":0,"locator":"1"})"},
      {"not an object", R"("game")"},
  };
  for (const auto& c : cases) EXPECT_FALSE(read_game_summary(json::parse(c.text))) << c.what;

  EXPECT_FALSE(read_source(json::parse(R"({"player":{"server":"pnr","id":"1","name":"n"}})")))
      << "complete is required";
  EXPECT_FALSE(read_source(
      json::parse(R"({"player":{"server":"ogs","id":"1","name":"n"},"complete":false})")))
      << "unknown server";
  // The time is optional, but when present it must be a whole number.
  EXPECT_FALSE(read_source(json::parse(
      R"({"player":{"server":"pnr","id":"1","name":"n"},"complete":false,"last_refreshed":1.5})")));
}

TEST(Records, DocumentsRefuseDuplicatesAndTrailingText) {
  // A plain parse would keep one of the two ids and hide the other, so the duplicate has to be
  // caught while the text is read.
  auto dup = read_sources(
      R"([{"player":{"server":"pnr","id":"1","name":"n","id":"2"},"complete":false}])");
  ASSERT_FALSE(dup);
  EXPECT_NE(to_string(dup.error()).find("duplicate field `id`"), std::string::npos)
      << to_string(dup.error());
  EXPECT_FALSE(read_sources("[] x"));
  EXPECT_FALSE(read_sources("{}"));
  // White space around the document is allowed, so only real text after it counts as trailing.
  auto ok = read_sources(" [ ]\n\r\t");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->empty());
}

TEST(Records, SameSourceIsServerAndIdByteForByte) {
  // A changed display name leaves the player the same; the server and the exact bytes of the id
  // decide.
  PlayerRef a{ServerKind::Fox, "Alice", "one"};
  PlayerRef renamed{ServerKind::Fox, "Alice", "two"};
  PlayerRef other_case{ServerKind::Fox, "alice", "one"};
  PlayerRef other_server{ServerKind::Tencent, "Alice", "one"};
  EXPECT_TRUE(a.same_player(renamed));
  EXPECT_FALSE(a.same_player(other_case));
  EXPECT_FALSE(a.same_player(other_server));
}

TEST(Records, PrettyDocuments) {
  EXPECT_EQ(write_sources({}), "[]");
  EXPECT_EQ(write_games({}), "[]");
  Source s{PlayerRef{ServerKind::Pnr, "1", "n"}, std::nullopt, std::nullopt, std::nullopt, false};
  // Two spaces of indent, unknown values as null and no line break at the end.
  EXPECT_EQ(write_sources({s}),
            "[\n  {\n    \"player\": {\n      \"server\": \"pnr\",\n      \"id\": \"1\",\n"
            "      \"name\": \"n\"\n    },\n    \"last_refreshed\": null,\n    \"seen\": null,\n"
            "    \"older\": null,\n    \"complete\": false\n  }\n]");
}

}  // namespace
}  // namespace tavro::servers
