/*
 * Feeds hand-made replies of the game servers to the readers and compares the summaries, pages,
 * player hits and record texts they build. No request is sent. A reply is parsed, checked for the
 * server's own status, then turned row by row into the shared types. The pnr reader rejects a
 * whole page for one bad row, while the chess list reader drops the row and goes on. The SGF, date
 * and JSON helpers beneath them are tested at their limits.
 */
#include "servers/replies.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes.h"
#include "servers/client.h"

namespace tavro::servers {
namespace {

using nlohmann::json;

// Builds a finished 19x19 game that black lost by resignation. The extra text goes inside the
// object just before its closing brace, so it must begin with a comma.
json pnr_row(std::string_view extra = "") {
  std::string text =
      R"({"id": 55, "players": {"black": {"id": 1, "username": "bk", "ranking": 33.2},
    "white": {"id": 2, "username": "wh", "ranking": 25.7, "professional": false}},
    "width": 19, "height": 19, "handicap": 0, "komi": "6.5", "outcome": "Resignation",
    "black_lost": true, "white_lost": false, "annulled": false,
    "ended": "2024-03-15T12:34:56.123Z")";
  text += extra;
  text += "}";
  return json::parse(text);
}

GameSummary pnr_summary(const json& row_json) {
  // The inner braces around the row make an array of one, the shape of a real page. Failures are
  // reported with EXPECT because ASSERT cannot be used in a function that returns a value.
  auto response = pnr::read_games_response(json{{"next", nullptr}, {"results", {row_json}}});
  EXPECT_TRUE(response);
  auto g = pnr::row_to_summary(response->results.at(0));
  EXPECT_TRUE(g);
  return g.value_or(GameSummary{});
}

TEST(PnrReplies, RankText) {
  // Amateur ranks turn from kyu to dan at 30, with fractions cut off: 25.7 counts as 25 and gives
  // 5k, 29.99 is still 1k, and 33.2 gives 4d. The professional scale differs, as 40 is 4p, and it
  // is bounded: 30 stays at 1p and 50 at 9p. NaN falls to the lowest rank, 30k.
  struct Case {
    double ranking;
    bool pro;
    const char* text;
  } cases[] = {{25.7, false, "5k"}, {29.99, false, "1k"}, {29.5, false, "1k"}, {30.0, false, "1d"},
               {33.2, false, "4d"}, {40, true, "4p"},     {30, true, "1p"},    {50, true, "9p"},
               {36.9, true, "1p"},  {NAN, false, "30k"}};
  for (const auto& c : cases) EXPECT_EQ(pnr::rank_text(c.ranking, c.pro), c.text) << c.ranking;
}

TEST(PnrReplies, RowBecomesSummary) {
  auto g = pnr_summary(pnr_row());
  EXPECT_EQ(g.id, "55");
  EXPECT_EQ(g.locator, "55");
  EXPECT_EQ(g.result, "W+R");
  EXPECT_EQ(g.black, (Side{"bk", "4d"}));
  EXPECT_EQ(g.white, (Side{"wh", "5k"}));
  EXPECT_EQ(g.komi, 6.5f);
  // This is 12:34:56 UTC on 15 March 2024; the .123 of a second is dropped.
  EXPECT_EQ(g.ended, 1710506096);
  EXPECT_EQ(g.moves, std::nullopt);
}

TEST(PnrReplies, ResultRules) {
  // An annulled game is Void whoever lost. Otherwise exactly one side must have lost, or there is
  // no result. The outcome text then supplies what follows the plus sign: points keep their
  // spelling, so 0.50 is not shortened, and an unknown or differently cased word leaves just the
  // winner, as in B+.
  struct Case {
    bool black_lost, white_lost, annulled;
    const char* outcome;
    std::optional<std::string> result;
  } cases[] = {
      {true, false, false, "Resignation", "W+R"},     {true, false, true, "Resignation", "Void"},
      {false, false, false, "Timeout", std::nullopt}, {true, true, false, "Timeout", std::nullopt},
      {false, true, false, "12.5 points", "B+12.5"},  {false, true, false, "0.50 points", "B+0.50"},
      {true, false, false, "Cancellation", "W+"},     {false, true, false, "Timeout", "B+T"},
      {false, true, false, "Abandonment", "B+F"},     {false, true, false, "x points", "B+"},
      {false, true, false, "timeout", "B+"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh row, so no flag carries over from the one before.
    auto row = pnr_row();
    row["black_lost"] = c.black_lost;
    row["white_lost"] = c.white_lost;
    row["annulled"] = c.annulled;
    row["outcome"] = c.outcome;
    EXPECT_EQ(pnr_summary(row).result, c.result) << c.outcome;
  }
}

TEST(PnrReplies, SizesEndedAndKomi) {
  auto response = [](int w, int h) {
    auto row = pnr_row();
    row["width"] = w;
    row["height"] = h;
    auto r = pnr::read_games_response(json{{"results", {row}}});
    return pnr::row_to_summary(r->results.at(0)).has_value();
  };
  // Boards must be square, and 37 is too large while 25 is accepted.
  EXPECT_FALSE(response(9, 13));
  EXPECT_FALSE(response(37, 37));
  EXPECT_TRUE(response(25, 25));

  auto no_ended = pnr_row();
  no_ended.erase("ended");
  EXPECT_EQ(pnr_summary(no_ended).ended, std::nullopt);
  // An empty komi or one with a leading space is merely unknown, and the game is kept. The member
  // itself must still be there, as the page test below shows.
  auto empty_komi = pnr_row();
  empty_komi["komi"] = "";
  EXPECT_EQ(pnr_summary(empty_komi).komi, std::nullopt);
  auto spaced = pnr_row();
  spaced["komi"] = " 6.5";
  EXPECT_EQ(pnr_summary(spaced).komi, std::nullopt);
}

TEST(PnrReplies, BadRowFailsTheWholePage) {
  // A komi that is a number, a handicap out of range and an id that is text: each is enough to
  // lose the page.
  const char* bad[] = {R"(, "komi": 6.5)", R"(, "handicap": 300)", R"(, "id": "55")"};
  for (const char* b : bad) {
    auto row = pnr_row();
    // Skipping the first character drops the comma, and the braces turn the rest into an object
    // whose member replaces the one in the row.
    auto patch = json::parse(std::string("{") + (b + 1) + "}");
    row.update(patch);
    EXPECT_FALSE(pnr::read_games_response(json{{"results", {row}}})) << b;
  }
  auto no_komi = pnr_row();
  no_komi.erase("komi");
  auto r = pnr::read_games_response(json{{"results", {no_komi}}});
  ASSERT_FALSE(r);
  // The error names the absent member, which tells it apart from one of the wrong type.
  EXPECT_NE(std::get<error::Malformed>(r.error()).message.find("missing field `komi`"),
            std::string::npos);
  auto text_ranking = pnr_row();
  text_ranking["players"]["black"]["ranking"] = "30";
  EXPECT_FALSE(pnr::read_games_response(json{{"results", {text_ranking}}}));
}

TEST(PnrReplies, PageNameAndCursor) {
  auto row = pnr_row();
  row["players"]["black"].erase("id");
  row["players"]["white"].erase("id");
  auto r = pnr::read_games_response(
      json{{"next", "https://x/api?ordering=-ended&page=3&page_size=50"}, {"results", {row}}});
  ASSERT_TRUE(r);
  // A side without an id answers to player id 0, here black. Id 2 was white's before the erase and
  // now finds no name.
  EXPECT_EQ(pnr::games_page(*r, "0").name, "bk");
  EXPECT_EQ(pnr::games_page(*r, "2").name, std::nullopt);
  EXPECT_EQ(pnr::games_page(*r, "0").next, "3");

  // The first parameter named exactly page decides: pagex is passed over, but a first page=x gives
  // no cursor even though page=6 follows. Digits are read up to the first other character, so
  // 5?page=6 gives 5.
  struct Case {
    const char* next;
    std::optional<std::string> cursor;
  } cases[] = {{"https://x/?page=", std::nullopt},        {"https://x/?page=x2", std::nullopt},
               {"https://x/games", std::nullopt},         {"https://x/?a=1&page=12", "12"},
               {"https://x/?pagex=1&page=4", "4"},        {"https://x/?page=5?page=6", "5"},
               {"https://x/?page=x&page=6", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(pnr::page_from_next(c.next), c.cursor) << c.next;

  auto empty = pnr::read_games_response(json::parse(R"({"next": null, "results": []})"));
  ASSERT_TRUE(empty);
  // A page without rows equals a default one: no games, no name and no next cursor.
  EXPECT_EQ(pnr::games_page(*empty, "1"), GamePage{});
}

TEST(PnrReplies, PlayerHits) {
  auto p = pnr::read_omni_player(json::parse(R"({"id": 1234, "username": "kim", "ranking": 30})"));
  ASSERT_TRUE(p);
  // The numeric id becomes text, and the ranking of 30 is shown as 1d.
  EXPECT_EQ(pnr::player_hit(*p), (PlayerHit{PlayerRef{ServerKind::Pnr, "1234", "kim"}, "1d"}));
  // One incomplete player fails the whole search reply.
  EXPECT_FALSE(pnr::read_omni_search(json::parse(R"({"players": [{"id": 1}]})")));
}

TEST(ClientHelpers, JsonInt) {
  // Servers send integers both bare and quoted. A quoted one may carry a sign but no space,
  // fraction or lone minus. Values past the 64-bit limits are refused instead of wrapping: the
  // bare 9223372036854775808 is one over the maximum.
  struct Case {
    const char* json_text;
    std::optional<std::int64_t> value;
  } cases[] = {{"7", 7},
               {R"("7")", 7},
               {R"("+7")", 7},
               {R"("-0")", 0},
               {R"(" 7")", std::nullopt},
               {R"("7.0")", std::nullopt},
               {"7.0", std::nullopt},
               {R"("")", std::nullopt},
               {R"("-")", std::nullopt},
               {"9223372036854775807", INT64_MAX},
               {"9223372036854775808", std::nullopt},
               {R"("-9223372036854775808")", INT64_MIN},
               {R"("9223372036854775808")", std::nullopt},
               {"null", std::nullopt},
               {"true", std::nullopt},
               {"[7]", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(client::json_int(json::parse(c.json_text)), c.value) << c.json_text;
}

TEST(ClientHelpers, ResultMargin) {
  // For reason 1 the point value counts hundredths, and trailing zeros are cut: 650 is 6.5, 605 is
  // 6.05 and 700 is 7. Zero, negative or absent points give no margin. Reasons 2, 3 and 4 give T,
  // R and F whatever the points say.
  struct Case {
    std::optional<std::int64_t> reason, point;
    const char* text;
  } cases[] = {{1, 650, "6.5"},       {1, 605, "6.05"}, {1, 700, "7"},
               {1, 1, "0.01"},        {1, 0, ""},       {1, -5, ""},
               {1, std::nullopt, ""}, {2, 999, "T"},    {3, std::nullopt, "R"},
               {4, 0, "F"},           {5, 650, ""},     {std::nullopt, 650, ""}};
  for (const auto& c : cases) EXPECT_EQ(client::result_margin(c.reason, c.point), c.text);
}

TEST(ChessLists, ResultCheckAndCursor) {
  // Zero means success as a number or as text. Otherwise the server's resultstr becomes the error
  // message, which is empty when the reply has none.
  EXPECT_TRUE(check_result(json::parse(R"({"result": "0"})")));
  auto refused = check_result(json::parse(R"({"result": 5, "resultstr": "busy"})"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), Error(error::Malformed{"busy"}));
  EXPECT_EQ(check_result(json::parse("{}")).error(), Error(error::Malformed{""}));
  // No cursor means the start of the list, sent as 0. An empty cursor is not the same thing and is
  // an error.
  EXPECT_EQ(cursor_digits(std::nullopt), "0");
  EXPECT_EQ(cursor_digits("123"), "123");
  EXPECT_EQ(cursor_digits("").error(), Error(error::Malformed{"cursor is not digits"}));
}

TEST(ChessLists, Rows) {
  auto row = [](std::string_view members) {
    return chess_row_to_summary(json::parse(std::string("{") + std::string(members) + "}"));
  };
  EXPECT_EQ(row(R"("chessid": 123)")->id, "123");
  // The game id is the one member a row cannot do without; without a numeric one there is no
  // summary.
  EXPECT_FALSE(row(R"("chessid": "12a")"));
  EXPECT_FALSE(row(R"("winner": 1)"));
  // Winner 1 is black and 2 is white, while 0 leaves the result unknown. A win by zero points
  // keeps the winner but shows no margin.
  EXPECT_EQ(row(R"("chessid": "1", "winner": 1, "reason": 1, "point": 650)")->result, "B+6.5");
  EXPECT_EQ(row(R"("chessid": "1", "winner": 2, "reason": 3)")->result, "W+R");
  EXPECT_EQ(row(R"("chessid": "1", "winner": 2, "reason": 1, "point": 0)")->result, "W+");
  EXPECT_EQ(row(R"("chessid": "1", "winner": 0)")->result, std::nullopt);
  // The rank codes run on without gaps: 17 is 1k, 18 is 1d, 26 is 9d and 27 starts the
  // professionals at 1p.
  EXPECT_EQ(row(R"("chessid": "1", "blackdan": 26, "whitedan": 27)")->black.rank, "9d");
  EXPECT_EQ(row(R"("chessid": "1", "blackdan": 26, "whitedan": 27)")->white.rank, "1p");
  EXPECT_EQ(row(R"("chessid": "1", "blackdan": 17, "whitedan": 18)")->black.rank, "1k");
  EXPECT_EQ(row(R"("chessid": "1", "blackdan": 17, "whitedan": 18)")->white.rank, "1d");
  EXPECT_EQ(row(R"("chessid": "1")")->black.rank, std::nullopt);
  // Values above 10 are hundredths, so 375 is 3.75 and 11 is 0.11, but 10 is taken as whole
  // points. A fraction such as 6.5 is not an integer and leaves the komi unknown.
  EXPECT_EQ(row(R"("chessid": "1", "komi": 375)")->komi, 3.75f);
  EXPECT_EQ(row(R"("chessid": "1", "komi": 10)")->komi, 10.0f);
  EXPECT_EQ(row(R"("chessid": "1", "komi": 11)")->komi, 0.11f);
  EXPECT_EQ(row(R"("chessid": "1", "komi": 6.5)")->komi, std::nullopt);
  // Members out of range do not cost the row: the size falls back to 19, the handicap to 0 and the
  // move count to unknown.
  EXPECT_EQ(row(R"("chessid": "1", "boardsize": 300)")->size, 19);
  EXPECT_EQ(row(R"("chessid": "1", "boardsize": 9)")->size, 9);
  EXPECT_EQ(row(R"("chessid": "1", "handicap": -1)")->handicap, 0);
  EXPECT_EQ(row(R"("chessid": "1", "movenum": 4294967296)")->moves, std::nullopt);
  EXPECT_EQ(row(R"("chessid": "1", "gameendtime": "1700000000")")->ended, 1700000000);
}

TEST(ChessLists, PageNameAndNextCursor) {
  auto reply = json::parse(R"({"result": 0, "chesslist": [
      {"chessid": "30", "blackuid": 9, "blacknick": "", "whiteuid": "5", "whitenick": "other"},
      {"chessid": "20", "blackuid": "5", "blacknick": "me", "whiteuid": "6"},
      {"chessid": "bad"}]})");
  // The row with the bad id is dropped, so the next cursor is 20, the last id that could be read.
  // The name comes from the first row where player 5 has a nick, on either side; uids compare
  // alike as number or text.
  auto page = parse_chess_list(reply, "5", "0");
  ASSERT_EQ(page.games.size(), 2u);
  EXPECT_EQ(page.name, "other");
  EXPECT_EQ(page.next, "20");
  EXPECT_EQ(parse_chess_list(reply, "9", "0").name, std::nullopt) << "an empty nick does not count";
  // The last id equals the cursor that was sent. Offering it again would make a caller fetch the
  // same page without end.
  EXPECT_EQ(parse_chess_list(reply, "5", "20").next, std::nullopt) << "the list did not move on";
  EXPECT_EQ(parse_chess_list(json::parse(R"({"chesslist": {}})"), "5", "0"), GamePage{});
}

TEST(ChessLists, PlayerByNickAndRecord) {
  auto row = json::parse(R"({"blacknick": "ann", "blackuid": 77, "blackdan": 20,
                             "whitenick": "bo", "whiteuid": "x"})");
  // The nick must match exactly, and its side supplies uid and rank code. The other side's uid is
  // not a number, so bo is not found.
  EXPECT_EQ(chess_player(row, "ann"),
            (std::pair<std::string, std::optional<std::int64_t>>{"77", 20}));
  EXPECT_EQ(chess_player(row, "bo"), std::nullopt);
  EXPECT_EQ(chess_player(row, "Ann"), std::nullopt);

  // The record begins with a UTF-8 byte order mark, which must go before the game tree is looked
  // for. The charset is then put in as the first property of the root.
  auto rec = chess_record(json::parse("{\"chess\": \"\xEF\xBB\xBF(;GM[1])\"}"), "fox", "42");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->text, "(;CA[UTF-8]GM[1])");
  EXPECT_EQ(rec->file_name, "fox-42.sgf");
  EXPECT_EQ(chess_record(json::parse(R"({"chess": 1})"), "fox", "1").error(),
            Error(error::Malformed{"no chess field"}));
  EXPECT_EQ(chess_record(json::parse(R"({"chess": "GM[1]"})"), "fox", "1").error(),
            Error(error::Malformed{"record has no game tree"}));
}

TEST(Yike, StatusRowsAndRecords) {
  EXPECT_TRUE(yike::check_status(json::parse(R"({"Status": 1200})")));
  // A status sent as text is not read as a number and is reported as -1.
  EXPECT_EQ(yike::check_status(json::parse(R"({"Status": "1200"})")).error(),
            Error(error::Malformed{"yike status -1 is not 1200"}));
  EXPECT_EQ(yike::check_status(json::parse(R"({"Status": 500})")).error(),
            Error(error::Malformed{"yike status 500 is not 1200"}));

  auto row = [](std::string_view m) {
    return parse_game_id_rows(json::parse(std::string("{") + std::string(m) + "}"));
  };
  EXPECT_FALSE(row(R"("GameId": "x12")"));
  // The game id serves as locator, and a row that gives no usable size counts as 19x19.
  EXPECT_EQ(row(R"("GameId": 12)")->locator, "12");
  EXPECT_EQ(row(R"("GameId": 12)")->size, 19);
  EXPECT_EQ(row(R"("GameId": 12, "BoardSize": 300)")->size, 19);
  EXPECT_EQ(row(R"("GameId": 12, "BoardSize": 13)")->size, 13);
  EXPECT_EQ(row(R"("GameId": 12, "HandsCount": -1)")->moves, std::nullopt);
  EXPECT_EQ(row(R"("GameId": 12, "HandsCount": 250)")->moves, 250u);
  // A date alone means midnight UTC of that day.
  EXPECT_EQ(row(R"("GameId": 12, "GameDate": "2024-03-07")")->ended, 1709769600);

  auto done = yike::record_to_sgf("(;SZ[19];B[aa])", "A]b", "w", "B+R", "2024-03-07");
  ASSERT_TRUE(done);
  // The new properties follow the opening of the tree in a fixed order, and the bracket in the
  // name is escaped so that it does not end the value early.
  EXPECT_EQ(*done, "(;CA[UTF-8]PB[A\\]b]PW[w]RE[B+R]DT[2024-03-07]SZ[19];B[aa])");
  auto has_pb = yike::record_to_sgf("(;C[PB[x]])", "b", "w", std::nullopt, std::nullopt);
  // An absent result and date add no RE or DT at all, not empty ones.
  EXPECT_EQ(*has_pb, "(;CA[UTF-8]PW[w]C[PB[x]])");
  EXPECT_EQ(yike::record_to_sgf("SZ[19]", "b", "w", std::nullopt, std::nullopt).error(),
            Error(error::Malformed{"record has no game tree"}));
}

TEST(SgfText, EscapeAndCharset) {
  // The backslash needs escaping too, or it would alter the meaning of the character after it.
  EXPECT_EQ(sgf::escape_value("a\\b]c"), "a\\\\b\\]c");
  // A charset that is already declared stays as it is. Otherwise it goes into the first node only;
  // text before the tree and later variations are left alone.
  EXPECT_EQ(*sgf::ensure_utf8_charset("(;CA[GB2312])"), "(;CA[GB2312])");
  EXPECT_EQ(*sgf::ensure_utf8_charset("x(;GM[1](;B[aa]))"), "x(;CA[UTF-8]GM[1](;B[aa]))");
}

TEST(Dates, ReadersAndCalendar) {
  EXPECT_EQ(time::parse_date("2024-03-15T12:34:56Z"), 1710506096);
  EXPECT_EQ(time::parse_date("2024-03-15T12:34:56.123Z"), 1710506096);
  // In turn: an offset instead of Z, hour 24, a leap day in a common year, an empty fraction, a
  // space for the T, and month 13.
  const char* refused[] = {"2024-03-15T12:34:56+01:00", "2024-03-15T24:00:00Z",
                           "2023-02-29T00:00:00Z",      "2024-03-15T12:34:56.Z",
                           "2024-03-15 12:34:56Z",      "2024-13-01T00:00:00Z"};
  for (const char* t : refused) EXPECT_EQ(time::parse_date(t), std::nullopt) << t;
  EXPECT_EQ(time::parse_date("2024-02-29T00:00:00Z"), 1709164800);
  EXPECT_EQ(time::parse_day("1970-01-01"), 0);
  EXPECT_EQ(time::parse_day("1970-1-01"), std::nullopt);
  // One second before the epoch belongs to the day before, so the division by 86400 must round
  // down, not toward zero.
  EXPECT_EQ(time::civil_date(-1), (std::tuple<std::int64_t, unsigned, unsigned>{1969, 12, 31}));
  EXPECT_EQ(time::civil_date(1709769600),
            (std::tuple<std::int64_t, unsigned, unsigned>{2024, 3, 7}));
  // The two conversions must undo each other before year 0, on both sides of the epoch, on the
  // leap day 2000-02-29 (day 11016) and on 9999-12-31 (day 2932896).
  for (std::int64_t day : {-800000LL, -1LL, 0LL, 11016LL, 2932896LL}) {
    auto [y, m, d] = time::civil_date(day * 86400);
    EXPECT_EQ(time::days_from_civil(y, m, d), day);
  }
}

TEST(ClientHelpers, ReadJson) {
  EXPECT_EQ(*client::read_json("\xEF\xBB\xBF{\"a\":1}"), json::parse(R"({"a":1})"));
  EXPECT_FALSE(client::read_json("{\"a\":1}\xEF\xBB\xBF")) << "a mark elsewhere is text";
  // The invalid byte becomes U+FFFD instead of failing the reply. The literal is split because b
  // is a hex digit and would otherwise join the escape.
  EXPECT_EQ(*client::read_json("\"a\xFF"
                               "b\""),
            json("a\xEF\xBF\xBD"
                 "b"));
  EXPECT_FALSE(client::read_json("{} x"));
  EXPECT_TRUE(client::read_json("{} \r\n\t"));
  // Nesting stops at 64 levels: 65 brackets are refused although they are well formed, and 64
  // pass.
  EXPECT_FALSE(client::read_json(std::string(65, '[') + std::string(65, ']')));
  EXPECT_TRUE(client::read_json(std::string(64, '[') + std::string(64, ']')));
  EXPECT_FALSE(client::read_json(R"({"a":1,"a":2})"));
}

}  // namespace
}  // namespace tavro::servers
