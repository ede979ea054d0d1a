// The Open from Server window's rules without a display: the games table's columns, rows and
// texts and the end of its list, which sources are stale when the window opens, the sign-in
// submission, selecting a source, and how a record that does not load is worded.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/go_servers/go_servers.h"
#include "app/go_servers/open_from_server.h"
#include "i18n/localizer.h"

namespace tavro::app::go_servers {
namespace {

namespace ofs = open_from_server;
namespace out = servers::outcome;

constexpr std::int64_t NOW = 1'800'000'000;

servers::GameSummary game(std::string id, std::int64_t ended) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {"Aiko", std::string("3d")};
  g.white = {"Ben", std::nullopt};
  g.result = "B+R";
  g.komi = 6.5F;
  g.locator = g.id;
  return g;
}

servers::PlayerRef pnr(std::string id) { return {servers::ServerKind::Pnr, id, "p" + id}; }

TEST(GamesTable, ColumnsRowsAndTheEndOfTheList) {
  // Widths: the heading plus 16, never below the column's minimum.
  std::array<float, ofs::COLUMNS> headings{30, 40, 40, 40, 30, 10, 60};
  const auto layout = ofs::table_layout(headings, 13);
  EXPECT_EQ(layout.widths[0], 96);
  EXPECT_EQ(layout.widths[5], 32);
  EXPECT_EQ(layout.widths[6], 76);  // a wide "Komi": 60 + 16
  EXPECT_EQ(layout.row_height, 19);
  EXPECT_EQ(layout.cell_starts()[0], 14);
  EXPECT_EQ(layout.cell_starts()[1], 14 + 96 + 8);

  struct Case {
    std::size_t after_last, games;
    bool end;
  };
  for (const auto& c :
       std::vector<Case>{{20, 25, true}, {31, 100, false}, {0, 0, true}, {80, 100, true}})
    EXPECT_EQ(ofs::end_in_view(c.after_last, c.games), c.end) << c.after_last << "/" << c.games;

  auto g = game("x", 1'710'505'000);
  g.handicap = 0;
  g.komi = 6.5F;
  auto t = ofs::row_texts(g);
  EXPECT_EQ(t.handicap, "");
  EXPECT_EQ(t.komi, "6.5");
  EXPECT_EQ(t.black, "Aiko (3d)");
  g.komi = 7.0F;
  g.handicap = 2;
  g.ended.reset();
  g.result.reset();
  t = ofs::row_texts(g);
  EXPECT_EQ(t.komi, "7");
  EXPECT_EQ(t.handicap, "2");
  EXPECT_EQ(t.date, "");
  EXPECT_EQ(ofs::row_label(g, false).rfind(' ', 0), 0U);  // the empty date leaves its space

  // Ranks: read as kyu, dan or professional, anything else as given.
  EXPECT_EQ(ofs::rank_text("+300k"), "+300k");
  EXPECT_EQ(ofs::rank_text("0d"), "0d");
  EXPECT_TRUE(ofs::same_name("Alice", "alice"));
  EXPECT_FALSE(ofs::same_name("Alicé", "alice"));

  // New rows: those above the seen game; none when it is not listed.
  std::vector<servers::GameSummary> games{game("c", 3), game("b", 2), game("a", 1)};
  EXPECT_EQ(ofs::new_rows(games, std::string("a")), 2U);
  EXPECT_EQ(ofs::new_rows(games, std::string("gone")), 0U);
  EXPECT_EQ(ofs::new_rows(games, std::nullopt), 0U);
}

TEST(OpenFromServerRules, StaleSourcesAndTheSignInSubmission) {
  servers::Source s;
  EXPECT_TRUE(ofs::due_for_refresh(s, NOW));  // never refreshed
  s.last_refreshed = NOW - 300;
  EXPECT_FALSE(ofs::due_for_refresh(s, NOW));
  s.last_refreshed = NOW - 301;
  EXPECT_TRUE(ofs::due_for_refresh(s, NOW));
  s.last_refreshed = NOW + 50;  // a clock set back counts as fresh
  EXPECT_FALSE(ofs::due_for_refresh(s, NOW));

  OpenFromServerWindow w;
  const auto p = pnr("1");
  EXPECT_FALSE(ofs::submit_sign_in(w, p));  // an empty password does nothing
  EXPECT_EQ(w.sign_in_token, 0U);
  w.account = "ana";
  w.password = "pw";
  auto o = ofs::submit_sign_in(w, p);
  ASSERT_TRUE(o);
  const auto& login = std::get<out::StoreLogin>(*o);
  EXPECT_EQ(login.password, "pw");
  EXPECT_EQ(login.token, 1U);
  EXPECT_TRUE(w.password.empty());
  EXPECT_TRUE(w.pending_sign_in);
}

TEST(OpenFromServerRules, SelectingASourceEmptiesTheFieldsAndAnotherForgetsThePick) {
  struct Case {
    const char* name;
    std::string other;  // the source selected second
    bool keeps_pick;
  };
  for (const auto& c :
       {Case{"the same source again", "1", true}, Case{"another source", "2", false}}) {
    SCOPED_TRACE(c.name);
    OpenFromServerWindow w;
    ofs::select_source(w, pnr("1"));
    w.shown = pnr("1");
    w.marked_seen = pnr("1");
    w.selected_game = "g1";
    ofs::open_add_form(w, 0.0);
    ASSERT_TRUE(w.add_form);
    w.add_form->password = "secret";
    w.account = "ana";
    w.password = "pw";
    w.pending_sign_in = pnr("1");

    ofs::select_source(w, pnr(c.other));
    ASSERT_TRUE(w.selected);
    EXPECT_EQ(w.selected->id, c.other);
    EXPECT_FALSE(w.add_form);
    EXPECT_TRUE(w.account.empty());
    EXPECT_TRUE(w.password.empty());
    EXPECT_FALSE(w.pending_sign_in);
    EXPECT_EQ(w.shown.has_value(), c.keeps_pick);
    EXPECT_EQ(w.marked_seen.has_value(), c.keeps_pick);
    EXPECT_EQ(w.selected_game.has_value(), c.keeps_pick);
  }
}

TEST(ServerRecordFailures, EachReasonIsWordedAsTheWindowShowsIt) {
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  struct Case {
    const char* name;
    std::variant<files::LoadError, runtime::TaskFailure> reason;
    const char* text;
  };
  const Case cases[] = {
      {"no games", files::LoadError{files::load_error::NoGames{}}, "the file contains no games"},
      {"another game",
       files::LoadError{files::load_error::Game{tavro::game::game_error::UnsupportedGame{"2"}}},
       "it is a record of another game, not Go"},
      {"too large",
       files::LoadError{files::load_error::Game{tavro::game::game_error::BoardTooLarge{}}},
       "the board is larger than 25×25"},
      {"read failed", files::LoadError{files::load_error::Io{"the disk is full"}},
       "the disk is full"},
      {"load job failed", runtime::TaskFailure{"server record load", "bad_alloc"},
       "something went wrong inside Tavro.AI; Help \xe2\x80\xba Logs has the details"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(server_record_failure_text(ServerRecordFailure{c.reason}), c.text) << c.name;
}

}  // namespace
}  // namespace tavro::app::go_servers
