// The analysis modes and the App's analysis requests.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <unordered_map>

#include "app/core/test_util.h"
#include "app/harness/harness.h"
#include "engine/scheduler.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {
struct Session {
  Harness h;
  app::core::Inside* a = nullptr;
  explicit Session(const char* record = "(;SZ[9];B[aa];W[bb])", std::uint32_t fast = 50,
                   std::uint32_t max = 1000) {
    h.install_engine();
    h.startup.settings.engine.fast_visits = fast;
    h.startup.settings.engine.max_visits = max;
    h.startup.sgf = h.write_file("s.sgf", record);
    a = &h.start();
  }
  std::vector<game::NodeKey> line() const { return a->session().line(); }
  void set_visits(game::NodeKey n, std::uint32_t v) {
    auto& e = a->session().store().entry_or_default(n);
    e.root = app::core::testing::root_info(v, 0.5, 0);
  }
  // The maxVisits of the query lines sent after `from`.
  std::vector<std::uint32_t> visits_sent(std::size_t from) const {
    static const std::regex MAX("\"maxVisits\":([0-9]+)");
    std::vector<std::uint32_t> out;
    auto q = h.queries();
    for (std::size_t i = from; i < q.size(); ++i) {
      std::smatch m;
      if (std::regex_search(q[i], m, MAX))
        out.push_back(static_cast<std::uint32_t>(std::stoul(m[1])));
    }
    return out;
  }
};
}  // namespace

TEST(SweepStep, TargetsRaiseTheShallowestNodesFirstAndNeverPassTheCeiling) {
  struct Case {
    std::vector<std::uint32_t> visits;
    std::uint32_t fast, max;
    std::vector<std::uint32_t> sent;
  } cases[] = {
      {{0, 100, 400}, 50, 1000, {50}},        {{400, 400, 400}, 50, 1000, {450, 450, 450}},
      {{1000, 1000, 1000}, 50, 1000, {}},     {{900, 900, 900}, 500, 1000, {1000, 1000, 1000}},
      {{0, 0, 0}, 0, 1000, {1, 1, 1}},         // fast visits 0 counts as 1
      {{900, 1500, 1500}, 500, 1000, {1000}},  // a node above the ceiling
  };
  for (const auto& c : cases) {
    Session s("(;SZ[9];B[aa];W[bb])", c.fast, c.max);
    auto nodes = s.line();
    ASSERT_EQ(nodes.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) s.set_visits(nodes[i], c.visits[i]);
    s.a->session().scheduler().reset();
    auto from = s.h.queries().size();
    auto sent = s.a->session().sweep_step();
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, c.sent.size());
    EXPECT_EQ(s.visits_sent(from), c.sent)
        << c.visits[0] << "," << c.visits[1] << "," << c.visits[2];
  }
}

TEST(DeepenNode, SendsOnlyWhatRaisesTheSearch) {
  Session s;
  auto n = s.a->view().current_node();
  s.a->session().scheduler().reset();
  s.set_visits(n, 800);
  EXPECT_EQ(*s.a->session().deepen_node(n, 500), app::session::Sent::Nothing);
  s.set_visits(n, 0);
  EXPECT_EQ(*s.a->session().deepen_node(n, 600), app::session::Sent::Query);
  auto lines = s.h.engine->lines().size();
  EXPECT_EQ(*s.a->session().deepen_node(n, 1000),
            app::session::Sent::Query);  // replaces the 600 one
  auto all = s.h.engine->lines();
  ASSERT_EQ(all.size(), lines + 2);
  EXPECT_NE(all[lines].find("\"action\":\"terminate\""), std::string::npos);
  EXPECT_EQ(*s.a->session().deepen_node(n, 1000),
            app::session::Sent::Nothing);  // the same search runs
}

TEST(Modes, DeeperTwiceStopsWithoutANoticeAndEqualizeSwitches) {
  Session s;
  s.a->perform(Action::Deeper);
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Deeper);
  s.a->perform(Action::Deeper);
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(s.a->view().notices().count("files-mode-stopped"), 0U);
  s.a->perform(Action::Deeper);
  s.a->perform(Action::Equalize);
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Equalize);
  s.a->perform(Action::StopAll);
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(s.a->view().notices().count("files-mode-stopped"), 0U);
}

TEST(Modes, WholeGameOnAFullySearchedLineRaisesTheLimit) {
  Session s;
  // The opening's searches end before the line counts as searched to the limit.
  for (int i = 0; i < 10 && !s.h.in_flight_ids().empty(); ++i) {
    s.h.answer_all(1000);
    s.h.frame();
  }
  for (auto n : s.line()) s.set_visits(n, 1000);
  auto from = s.h.queries().size();
  s.a->perform(Action::Sweep);
  ASSERT_EQ(s.a->view().notices().count("files-visit-limit-raised"), 1U);
  EXPECT_EQ(s.a->view().notices().items().back().arg("visits"), "2000");
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
  EXPECT_EQ(s.a->session().scheduler().budgets().max_visits, 2000U);
  for (int i = 0; i < 5 && s.a->view().modes().mode == app::core::AnalysisMode::Sweep; ++i) {
    s.h.answer_all(2000);
    s.h.frame();
  }
  auto sent = s.visits_sent(from);
  EXPECT_NE(std::find(sent.begin(), sent.end(), 1050U), sent.end());
}

TEST(Modes, SweepRunsToTheEndAndSaysDone) {
  Session s("(;SZ[9];B[aa];W[bb])", 5, 10);
  s.a->perform(Action::Sweep);
  for (int i = 0; i < 20 && s.a->view().modes().mode == app::core::AnalysisMode::Sweep; ++i) {
    // Each query is answered with its own visit limit.
    static const std::regex ID("\"id\":\"(q[0-9]+)\".*\"maxVisits\":([0-9]+)");
    auto ids = s.h.in_flight_ids();
    for (const auto& line : s.h.queries()) {
      std::smatch m;
      if (!std::regex_search(line, m, ID)) continue;
      if (std::find(ids.begin(), ids.end(), m[1].str()) == ids.end()) continue;
      s.h.answer(m[1], static_cast<std::uint32_t>(std::stoul(m[2])));
    }
    s.h.frame();
  }
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  ASSERT_EQ(s.a->view().notices().count("files-mode-stopped"), 1U);
  EXPECT_EQ(s.a->view().notices().items().back().arg("reason"), "done");
  for (auto n : s.line()) EXPECT_GE(s.a->session().visits_of(n), 10U);
}

// The answer that leaves the engine nothing to search asks for a frame at once (not at the
// background wake-ups' pace): that frame sends the whole-game pass's next round.
TEST(Modes, TheAnswerThatLeavesTheEngineIdleAsksForAFrameAtOnce) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.settings.engine.fast_visits = 5;
  h.startup.settings.engine.max_visits = 10;
  h.startup.sgf = h.write_file("s.sgf", "(;SZ[9];B[aa];W[bb];B[cc])");
  auto prompt = std::make_shared<int>(0);
  h.services.repaint_now = [prompt] { ++*prompt; };
  app::core::Inside& a = h.start();
  h.answer_all(5);
  h.frame();
  a.perform(Action::Sweep);
  h.frame();
  auto ids = h.in_flight_ids();
  ASSERT_GE(ids.size(), 2U);
  const int before = *prompt;
  for (std::size_t i = 0; i + 1 < ids.size(); ++i) h.answer(ids[i], 10);
  EXPECT_EQ(*prompt, before) << "a query still in flight";
  h.answer(ids.back(), 10, true);
  EXPECT_EQ(*prompt, before) << "a report during the search";
  h.answer(ids.back(), 10);
  EXPECT_EQ(*prompt, before + 1);
}

// A record of `moves` moves on every other row of a 19 x 19 board (no stone is ever captured).
std::string spaced_record(std::size_t moves) {
  std::string sgf = "(;SZ[19]";
  for (std::size_t i = 0; i < moves; ++i) {
    const char x = static_cast<char>('a' + i % 19), y = static_cast<char>('a' + 2 * (i / 19));
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    sgf += {x, y, ']'};
  }
  return sgf + ")";
}

// The turn each query line sent after `from` asks for, with the ids terminated after `from`.
struct Traffic {
  struct Sent {
    std::string id;
    std::uint32_t turn = 0;
    std::uint32_t visits = 0;
  };
  std::vector<Sent> queries;
  std::vector<std::string> terminated;
};
Traffic traffic_since(const Harness& h, std::size_t from) {
  static const std::regex QUERY(
      "\"analyzeTurns\":\\[([0-9]+)\\].*\"id\":\"(q[0-9]+)\".*\"maxVisits\":([0-9]+)");
  static const std::regex GONE("\"terminateId\":\"(q[0-9]+)\"");
  Traffic t;
  const auto lines = h.engine->lines();
  for (std::size_t i = from; i < lines.size(); ++i) {
    std::smatch m;
    if (std::regex_search(lines[i], m, QUERY)) {
      t.queries.push_back({m[2], static_cast<std::uint32_t>(std::stoul(m[1])),
                           static_cast<std::uint32_t>(std::stoul(m[3]))});
    } else if (std::regex_search(lines[i], m, GONE)) {
      t.terminated.push_back(m[1]);
    }
  }
  return t;
}

TEST(Modes, WholeGameSendsThePositionOnTheBoardOnce) {
  // The record opens at its end (turn 3): its quick search answered, its full search under way,
  // when the pass starts. The pass goes on with that search and never asks for the position
  // again: it already reaches the ceiling.
  Session s("(;SZ[9];B[aa];W[bb];B[cc])", 25, 100);
  const auto opened = traffic_since(s.h, 0);
  std::vector<std::string> on_board;
  for (const auto& q : opened.queries)
    if (q.turn == 3) on_board.push_back(q.id);
  // Opening asks for each once: nothing is sent only to be ended at once.
  ASSERT_EQ(on_board.size(), 2U) << "the quick and the full search of the position";
  EXPECT_TRUE(opened.terminated.empty());
  s.h.answer(on_board[0], 25);
  s.h.frame();
  const auto from = s.h.engine->lines().size();
  s.a->perform(Action::Sweep);
  ASSERT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
  static const std::regex ID("\"id\":\"(q[0-9]+)\".*\"maxVisits\":([0-9]+)");
  for (int i = 0; i < 20 && s.a->view().modes().mode == app::core::AnalysisMode::Sweep; ++i) {
    auto ids = s.h.in_flight_ids();
    for (const auto& line : s.h.engine->lines()) {
      std::smatch m;
      if (!std::regex_search(line, m, ID)) continue;
      if (std::find(ids.begin(), ids.end(), m[1].str()) == ids.end()) continue;
      s.h.answer(m[1], static_cast<std::uint32_t>(std::stoul(m[2])));
    }
    s.h.frame();
  }
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  for (auto n : s.line()) EXPECT_GE(s.a->session().visits_of(n), 100U);
  const auto pass = traffic_since(s.h, from);
  for (const auto& q : pass.queries) EXPECT_NE(q.turn, 3U) << q.id;
  EXPECT_EQ(std::count(pass.terminated.begin(), pass.terminated.end(), on_board[1]), 0)
      << "the full search of the position was ended";
  // Every other position is asked once a round, never twice for the same visits.
  std::set<std::pair<std::uint32_t, std::uint32_t>> asked;
  for (const auto& q : pass.queries) EXPECT_TRUE(asked.emplace(q.turn, q.visits).second) << q.id;
  EXPECT_TRUE(asked.count({0, 100}) && asked.count({1, 100}) && asked.count({2, 100}));
}

// Answers every query in flight with its own visit limit.
void answer_at_own_limits(tavro::app::harness::Harness& h) {
  std::unordered_map<std::string, std::uint32_t> limits;
  for (const auto& q : traffic_since(h, 0).queries) limits[q.id] = q.visits;
  for (const auto& id : h.in_flight_ids()) h.answer(id, limits[id]);
}

// The opening's searches answered, then every position of the line searched to `visits` but the
// one on the board (the record's end), searched to the ceiling of 100.
void settle_opening(Session& s, std::uint32_t visits) {
  for (int i = 0; i < 10 && !s.h.in_flight_ids().empty(); ++i) {
    answer_at_own_limits(s.h);
    s.h.frame();
  }
  ASSERT_TRUE(s.h.in_flight_ids().empty());
  const auto line = s.line();
  for (auto n : line) s.set_visits(n, n == line.back() ? 100 : visits);
}

// A round of the pass over a long line is sent a few queries a step, in line order, as one round
// would be, while its first are searched; the next round waits for every answer of the last.
TEST(Modes, AWholeGameRoundIsSentAFewQueriesAStepInLineOrder) {
  constexpr std::size_t PER_STEP = app::session::AnalysisSession::SWEEP_QUERIES_PER_STEP;
  const std::size_t moves = 2 * PER_STEP + 22;
  Session s(spaced_record(moves).c_str(), 25, 100);
  settle_opening(s, 25);
  const auto from = s.h.engine->lines().size();
  s.a->perform(Action::Sweep);
  ASSERT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
  std::vector<std::size_t> sent{traffic_since(s.h, from).queries.size()};
  for (int i = 0; i < 4; ++i) {
    s.h.frame();
    sent.push_back(traffic_since(s.h, from).queries.size());
  }
  // Every position but the one on the board (searched to the ceiling) in three steps, one step
  // of fast visits deeper.
  const std::vector<std::size_t> steps{PER_STEP, 2 * PER_STEP, moves, moves, moves};
  EXPECT_EQ(sent, steps);
  const auto round = traffic_since(s.h, from).queries;
  ASSERT_EQ(round.size(), moves);
  for (std::size_t i = 0; i < round.size(); ++i) {
    EXPECT_EQ(round[i].turn, i) << round[i].id;
    EXPECT_EQ(round[i].visits, 50U) << round[i].id;
  }
  // Every answer in: the next round.
  answer_at_own_limits(s.h);
  s.h.frame();
  const auto next = traffic_since(s.h, from).queries;
  ASSERT_GT(next.size(), moves);
  EXPECT_EQ(next[moves].turn, 0U);
  EXPECT_EQ(next[moves].visits, 75U);
}

// A position searched to the round's target while the round is sent is left out of it; when that
// leaves nothing of the round and its answers are in, the next round is sent at once rather than
// the pass ending.
TEST(Modes, AWholeGameRoundLeavesOutWhatWasSearchedMeanwhile) {
  constexpr std::size_t PER_STEP = app::session::AnalysisSession::SWEEP_QUERIES_PER_STEP;
  const std::size_t moves = 2 * PER_STEP;
  struct Case {
    std::size_t searched;  // of the round's part not sent yet, from its first on
    std::size_t sent;      // the round's queries in all
  } cases[] = {{1, moves - 1}, {moves - PER_STEP, PER_STEP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.searched);
    Session s(spaced_record(moves).c_str(), 25, 100);
    settle_opening(s, 25);
    const auto from = s.h.engine->lines().size();
    s.a->perform(Action::Sweep);
    const auto line = s.line();
    for (std::size_t i = 0; i < c.searched; ++i) s.set_visits(line[PER_STEP + i], 50);
    if (c.searched == moves - PER_STEP) answer_at_own_limits(s.h);
    s.h.frame();
    s.h.frame();
    ASSERT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
    const auto sent = traffic_since(s.h, from).queries;
    std::size_t round = 0;
    for (const auto& q : sent) {
      if (q.visits != 50) continue;
      ++round;
      EXPECT_TRUE(q.turn < PER_STEP || q.turn >= PER_STEP + c.searched) << q.id;
    }
    EXPECT_EQ(round, c.sent);
    // The next round goes on where every answer of this one is in.
    if (c.searched == moves - PER_STEP) {
      ASSERT_GT(sent.size(), PER_STEP);
      EXPECT_EQ(sent[PER_STEP].turn, 0U);
      EXPECT_EQ(sent[PER_STEP].visits, 75U);
    }
  }
}

// A game changed under a round, or a board gone to another variation, drops what the round had
// left to send; what it sent is still answered before a round of the new line starts, so no
// position is asked twice at once.
TEST(Modes, AGameChangedUnderARoundDropsItsRest) {
  constexpr std::size_t PER_STEP = app::session::AnalysisSession::SWEEP_QUERIES_PER_STEP;
  const std::string main_line = spaced_record(2 * PER_STEP);
  // The same moves with a variation of two moves from the root beside them.
  const std::string branched =
      "(;SZ[19](" + main_line.substr(std::string("(;SZ[19]").size()) + "(;B[ss];W[sr]))";
  struct Case {
    const char* what;
    std::string record;
    bool variation;               // the board goes to the variation's end, else a move is played
    std::set<std::uint32_t> own;  // the turns the new line's own searches ask for
    std::optional<std::uint32_t> next;  // the turn the next round starts at, where it is checked
  };
  const Case cases[] = {
      {"a move played", main_line, false, {2 * PER_STEP + 1}, PER_STEP},
      {"another variation", branched, true, {1, 2}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(c.record.c_str(), 25, 100);
    settle_opening(s, 40);
    const auto from = s.h.engine->lines().size();
    s.a->perform(Action::Sweep);
    ASSERT_TRUE(s.a->session().sweep_round_pending());
    const auto first = traffic_since(s.h, from).queries;
    ASSERT_EQ(first.size(), PER_STEP);
    const std::uint32_t target = first.front().visits;  // 40 and a step of fast visits
    ASSERT_EQ(target, 65U);
    const auto changed = s.h.engine->lines().size();
    if (c.variation) {
      const auto& g = s.a->view().game();
      const auto side = g.node(g.root()).children.at(1);
      s.a->apply(app::session::SelectNode{g.node(side).children.at(0)});
    } else {
      const auto changes = s.a->session().game().change_count();
      s.a->apply(app::session::PlayAt{game::Point{18, 18}});
      ASSERT_NE(s.a->session().game().change_count(), changes);
    }
    for (int i = 0; i < 3; ++i) s.h.frame();
    EXPECT_FALSE(s.a->session().sweep_round_pending());
    std::set<std::pair<std::uint32_t, std::uint32_t>> asked;
    for (const auto& q : traffic_since(s.h, changed).queries) {
      EXPECT_TRUE(c.own.count(q.turn)) << q.id << " asks for turn " << q.turn;
      EXPECT_NE(q.visits, target) << q.id;
      EXPECT_TRUE(asked.emplace(q.turn, q.visits).second) << q.id << " asked twice";
    }
    if (!c.next) continue;
    // Every answer in: a round of the changed line, from the first position the last left out.
    answer_at_own_limits(s.h);
    const auto answered = s.h.engine->lines().size();
    s.h.frame();
    const auto next = traffic_since(s.h, answered).queries;
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front().turn, *c.next);
    EXPECT_EQ(next.front().visits, target);
  }
}

TEST(Modes, WholeGameEndsTheSearchesItDoesNotMake) {
  // A Deeper search of the position runs: switching to the pass ends it.
  Session s("(;SZ[9];B[aa];W[bb];B[cc])", 25, 100);
  s.a->perform(Action::Deeper);
  const auto mode = s.a->session().scheduler().mode_id();
  ASSERT_TRUE(mode);
  const auto from = s.h.engine->lines().size();
  s.a->perform(Action::Sweep);
  const auto t = traffic_since(s.h, from);
  EXPECT_EQ(std::count(t.terminated.begin(), t.terminated.end(), *mode), 1);
  EXPECT_FALSE(s.a->session().scheduler().mode_id());
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
}

TEST(Modes, QueryErrorsStopTheSweepOnceButNotDeeper) {
  Session s;
  s.a->perform(Action::Deeper);
  auto ids = s.h.in_flight_ids();
  ASSERT_FALSE(ids.empty());
  s.h.fail(ids.back(), "boom");
  s.h.frame();
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Deeper);

  s.a->perform(Action::Sweep);
  ASSERT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Sweep);
  ids = s.h.in_flight_ids();
  ASSERT_GE(ids.size(), 2U);
  s.h.fail(ids[ids.size() - 1], "boom");
  s.h.fail(ids[ids.size() - 2], "boom again");
  s.h.frame();
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(s.a->view().notices().count("files-mode-stopped"), 1U);
  EXPECT_EQ(s.a->view().notices().items().back().arg("reason"), "unanswered");
  EXPECT_TRUE(s.h.logs->contains("analysis query failed: boom"));
}

TEST(Modes, FindAlternativesEndsWhenAPassFindsNothingNew) {
  Session s;
  auto n = s.a->view().current_node();
  s.set_visits(n, 1000);  // nothing else planned for the position
  s.h.answer_shape = [](engine::AnalysisResponse& r) {
    r.move_infos.clear();
    for (const char* m : {"C3", "D4", "E5"}) {
      engine::MoveInfo mi;
      mi.move = m;
      mi.visits = 200;
      r.move_infos.push_back(mi);
    }
  };
  s.a->perform(Action::Alternatives);
  ASSERT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::Alternatives);
  for (int i = 0; i < 6 && s.a->view().modes().mode == app::core::AnalysisMode::Alternatives; ++i) {
    s.h.answer_all(600);
    s.h.frame();
  }
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(s.a->view().notices().items().back().arg("reason"), "done");
  EXPECT_EQ(s.a->session().explored_alternatives(n), 3U);
  auto q = s.h.queries();
  EXPECT_NE(q.back().find("avoidMoves"), std::string::npos);
}

TEST(Modes, FindAlternativesOnACoveredPositionIsDoneAtOnce) {
  Session s("(;SZ[3];B[bb])");
  auto n = s.a->view().current_node();
  for (auto k : s.line()) s.set_visits(k, 1000);
  auto& e = s.a->session().store().entry_or_default(n);
  for (std::uint8_t x = 0; x < 3; ++x) {
    for (std::uint8_t y = 0; y < 3; ++y) {
      if (x == 1 && y == 1) continue;
      review::Candidate c;
      c.move = review::Vertex::at(x, y);
      c.visits = 100;
      e.candidates[c.move] = c;
    }
  }
  s.a->perform(Action::Alternatives);
  EXPECT_EQ(s.a->view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(s.a->view().notices().items().back().arg("reason"), "done");
}

TEST(Modes, VerifyFindingsAndTheMultiplier) {
  Session s;
  s.a->perform(Action::VerifyFindings);
  ASSERT_EQ(s.a->view().notices().count("files-verifying"), 1U);
  const auto& n = s.a->view().notices().items().back();
  EXPECT_EQ(n.arg("count"), "0");
  EXPECT_EQ(n.arg("raised"), "no");
  // Doubling stops before the limit passes 10,000,000 visits (the session's max visits is 1,000).
  for (int i = 0; i < 40; ++i) s.a->apply(app::modes::RaiseVisitLimit{});
  EXPECT_EQ(s.a->view().modes().visit_multiplier, 8192U);
  EXPECT_EQ(s.a->session().scheduler().budgets().max_visits, 8'192'000U);
}

TEST(Modes, VerifyingTwoNeighbouringFindingsAsksForThreePositionsAboveTheBackground) {
  // B[ee] gives away 20 points and W[ff] right after it 20 more: the position between them is
  // the later finding's parent and is asked for once.
  Session s("(;SZ[9];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff])");
  auto line = s.line();
  ASSERT_EQ(line.size(), 7U);
  const double lead[] = {0, 0, 0, 0, 0, -20, 0};
  for (std::size_t i = 0; i < line.size(); ++i) {
    s.a->session().store().entry_or_default(line[i]).root =
        app::core::testing::root_info(500, 0.5, lead[i]);
  }
  const auto from = s.h.queries().size();
  s.a->perform(Action::VerifyFindings);
  ASSERT_EQ(s.a->view().notices().count("files-verifying"), 1U);
  EXPECT_EQ(s.a->view().notices().items().back().arg("count"), "3");
  EXPECT_EQ(s.visits_sent(from), (std::vector<std::uint32_t>{1000, 1000, 1000}));
  // Each at the class one above re-analysis (priority 0 against its -100).
  static const std::regex PRIORITY("\"priority\":(-?[0-9]+)");
  const auto q = s.h.queries();
  for (std::size_t i = from; i < q.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(q[i], m, PRIORITY)) << q[i];
    EXPECT_EQ(std::stoi(m[1]), engine::base_priority(engine::QueryKind::Verify));
    EXPECT_GT(std::stoi(m[1]), engine::base_priority(engine::QueryKind::Background));
  }
}

TEST(Findings, StepsLandOnThePositionBeforeAFinding) {
  // Black's third move loses 20 points: the finding is B[ee]; the step shows the position before
  // it.
  Session s("(;SZ[9];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff])");
  auto line = s.line();
  ASSERT_EQ(line.size(), 7U);
  for (std::size_t i = 0; i < line.size(); ++i) {
    auto& e = s.a->session().store().entry_or_default(line[i]);
    e.root = app::core::testing::root_info(500, 0.5, i >= 5 ? -20.0 : 0.0);
  }
  s.a->select_node(line[0]);
  s.a->perform(Action::NextMistake);
  EXPECT_EQ(s.a->view().current_node(), line[4]);
  s.a->perform(Action::NextMistake);  // nothing further
  EXPECT_EQ(s.a->view().current_node(), line[4]);
  s.a->select_node(line[6]);
  s.a->perform(Action::PrevMistake);
  EXPECT_EQ(s.a->view().current_node(), line[4]);
  EXPECT_EQ(app::session::find_finding(s.a->session(), line[0], true), line[5]);
  EXPECT_EQ(app::session::find_finding(s.a->session(), line[6], true), std::nullopt);
}
