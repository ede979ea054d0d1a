// The stand-in engine behaves like the engine where the other tests rely on it: legal moves and
// ko, visit counts, the policy of avoided points, error texts, every analysed turn answered, and
// queued queries finished when its input closes. Where the recorded lines of a real engine are at
// hand, the stand-in's answers to the same queries are compared with them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/protocol.h"
#include "review/merge.h"
#include "support/shared_data.h"

namespace tavro::engine {
namespace {

using nlohmann::json;

struct Run {
  std::vector<json> lines;  // every standard-output line, in order
  int exit_status = -1;     // -1 when it had to be killed
};

// Starts the stand-in, writes `input` (request lines), closes its standard input and reads its
// answers until it exits on its own (at most `limit`).
Run run_stand_in(const std::vector<std::string>& input,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  int in[2], out[2];
  EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
  EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {FAKE_KATAGO_PATH,   "analysis", "-config",
                                   "/nonexistent.cfg", "-model",   "/nonexistent.bin.gz"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A fast search, so that the tests wait on the answers and not on the clock.
  static const std::string scenario = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("tavro-stand-in-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << "visits_per_second 50000\n";
    return path.string();
  }();
  std::string scenario_env = "TAVRO_FAKE_KATAGO_SCENARIO=" + scenario;
  std::vector<char*> envp = {scenario_env.data(), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(::posix_spawn(&pid, FAKE_KATAGO_PATH, &fa, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&fa);
  ::close(in[0]);
  ::close(out[1]);
  std::string text;
  for (const auto& l : input) text += l + "\n";
  EXPECT_EQ(::write(in[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(in[1]);

  Run run;
  std::string pending;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buf[65536];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  if (std::chrono::steady_clock::now() >= deadline) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ADD_FAILURE() << "the stand-in did not end in time";
  } else {
    ::waitpid(pid, &status, 0);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::size_t start = 0;
  for (std::size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
    run.lines.push_back(json::parse(pending.substr(start, nl - start)));
  }
  return run;
}

json query(const std::string& id, const json& moves, int visits = 50) {
  return {{"id", id},         {"moves", moves},   {"rules", "japanese"}, {"komi", 6.5},
          {"boardXSize", 19}, {"boardYSize", 19}, {"maxVisits", visits}, {"includePolicy", true}};
}

std::vector<json> finals_of(const Run& run, const std::string& id) {
  std::vector<json> out;
  for (const auto& l : run.lines) {
    if (l.value("id", "") == id && l.contains("rootInfo") && !l.value("isDuringSearch", true))
      out.push_back(l);
  }
  return out;
}

int index_of(const std::string& vertex, int size = 19) {
  static const std::string cols = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  int x = static_cast<int>(cols.find(vertex[0]));
  int row = std::stoi(vertex.substr(1));
  return (size - row) * size + x;
}

// Black takes the white stone at D4 with E4; White may not take back at once.
const json KO_MOVES =
    json::parse(R"([["B","C4"],["W","E5"],["B","D5"],["W","E3"],["B","D3"],["W","F4"],["B","Q16"],)"
                R"(["W","D4"],["B","E4"]])");

TEST(StandIn, KoRetakeIsNeitherACandidateNorInThePolicy) {
  auto run = run_stand_in({query("ko", KO_MOVES, 200).dump()});
  auto finals = finals_of(run, "ko");
  ASSERT_EQ(finals.size(), 1U);
  for (const auto& m : finals[0]["moveInfos"]) EXPECT_NE(m["move"], "D4");
  EXPECT_EQ(finals[0]["policy"][index_of("D4")], -1.0);
  EXPECT_GT(finals[0]["policy"][index_of("F3")], 0.0);  // an ordinary empty point
  EXPECT_EQ(finals[0]["rootInfo"]["currentPlayer"], "W");

  // After a move elsewhere by each side the retake is legal again. As a move of the list the
  // immediate retake is taken as played, as the engine takes it: White's stone takes E4 back, and
  // now Black may not retake at E4.
  json later = KO_MOVES;
  later.push_back({"W", "Q4"});
  later.push_back({"B", "D16"});
  json retake = KO_MOVES;
  retake.push_back({"W", "D4"});
  auto again = run_stand_in({query("later", later).dump(), query("retake", retake).dump()});
  auto later_final = finals_of(again, "later");
  ASSERT_EQ(later_final.size(), 1U);
  EXPECT_GT(later_final[0]["policy"][index_of("D4")], 0.0);
  auto retaken = finals_of(again, "retake");
  ASSERT_EQ(retaken.size(), 1U);
  EXPECT_EQ(retaken[0]["rootInfo"]["currentPlayer"], "B");
  EXPECT_EQ(retaken[0]["policy"][index_of("D4")], -1.0);  // White's stone stands there
  EXPECT_EQ(retaken[0]["policy"][index_of("E4")], -1.0);  // the ko, now Black's to wait for
  for (const auto& m : retaken[0]["moveInfos"]) EXPECT_NE(m["move"], "E4");
}

TEST(StandIn, IllegalMovesAreNumberedFromZero) {
  const struct {
    const char* moves;
    const char* error;
  } cases[] = {
      {R"([["B","D4"],["W","D4"]])", "Illegal move 1: D4"},
      {R"([["B","D4"],["W","Q16"],["B","Q16"]])", "Illegal move 2: Q16"},
  };
  for (const auto& c : cases) {
    auto run = run_stand_in({query("q", json::parse(c.moves)).dump()});
    ASSERT_EQ(run.lines.size(), 1U) << c.moves;
    EXPECT_EQ(run.lines[0].value("error", ""), c.error) << c.moves;
  }
}

// A suicide among the moves is played as the engine plays it: the stones leave the board.
TEST(StandIn, SuicideInTheMovesIsPlayedAndItsStonesRemoved) {
  const struct {
    const char* moves;
    const char* gone;    // a point the suicide emptied
    const char* player;  // to play afterwards
  } cases[] = {
      {R"([["W","A2"],["W","B1"],["B","A1"]])", "A1", "W"},  // one stone
      {R"([["W","A3"],["W","B2"],["W","C1"],["B","A1"],["B","B1"],["B","A2"]])", "B1", "W"},
  };
  for (const auto& c : cases) {
    auto run = run_stand_in({query("q", json::parse(c.moves)).dump()});
    auto finals = finals_of(run, "q");
    ASSERT_EQ(finals.size(), 1U) << c.moves;
    EXPECT_EQ(finals[0]["rootInfo"]["currentPlayer"], c.player) << c.moves;
    EXPECT_GT(finals[0]["policy"][index_of(c.gone)], 0.0) << c.moves;
  }
}

TEST(StandIn, CandidateVisitsNeverAddUpToMoreThanTheRoot) {
  for (int visits : {1, 2, 3, 4, 7, 30, 200, 1000}) {
    auto run = run_stand_in({query("v", json::array(), visits).dump()});
    auto finals = finals_of(run, "v");
    ASSERT_EQ(finals.size(), 1U) << visits;
    long sum = 0;
    for (const auto& m : finals[0]["moveInfos"]) {
      EXPECT_GE(m["visits"].get<long>(), 1) << visits;
      if (!m.contains("isSymmetryOf")) sum += m["visits"].get<long>();  // copies search nothing
    }
    const long root = finals[0]["rootInfo"]["visits"].get<long>();
    EXPECT_LE(sum, root - 1) << visits;
    if (visits >= 2) {
      EXPECT_EQ(sum, root - 1) << visits;
    }
  }
}

TEST(StandIn, AvoidedPointsKeepTheirPolicyButAreNoCandidates) {
  json q = query("avoid", json::parse(R"([["B","D4"],["W","Q16"]])"), 200);
  const std::vector<std::string> avoided = {"D16", "Q4", "C16", "R4", "Q3", "D17", "C4"};
  q["avoidMoves"] = json::array({{{"player", "B"}, {"moves", avoided}, {"untilDepth", 1}}});
  auto run = run_stand_in({q.dump()});
  auto finals = finals_of(run, "avoid");
  ASSERT_EQ(finals.size(), 1U);
  ASSERT_FALSE(finals[0]["moveInfos"].empty());
  for (const auto& m : finals[0]["moveInfos"]) {
    EXPECT_EQ(std::count(avoided.begin(), avoided.end(), m["move"].get<std::string>()), 0)
        << m["move"];
  }
  for (const auto& a : avoided) EXPECT_GT(finals[0]["policy"][index_of(a)], 0.0) << a;
}

TEST(StandIn, EveryAnalysedTurnIsAnswered) {
  json q = query("turns", json::parse(R"([["B","D4"],["W","Q16"],["B","D16"],["W","Q4"]])"));
  q["analyzeTurns"] = {0, 2, 4};
  auto run = run_stand_in({q.dump()});
  std::multiset<int> turns;
  for (const auto& f : finals_of(run, "turns")) {
    turns.insert(f["turnNumber"].get<int>());
    // The side to move is the turn's, not the last move's.
    EXPECT_EQ(f["rootInfo"]["currentPlayer"], f["turnNumber"].get<int>() % 2 == 0 ? "B" : "W");
  }
  EXPECT_EQ(turns, (std::multiset<int>{0, 2, 4}));

  q["analyzeTurns"] = {1, 5};
  auto bad = run_stand_in({q.dump()});
  ASSERT_EQ(bad.lines.size(), 1U);
  EXPECT_EQ(bad.lines[0].value("field", ""), "analyzeTurns");
}

TEST(StandIn, QueuedQueriesAreFinishedWhenTheInputCloses) {
  // Two searches run at a time: the others wait in the queue when the input closes.
  std::vector<std::string> input;
  for (int i = 0; i < 5; ++i)
    input.push_back(query("q" + std::to_string(i), json::array(), 400).dump());
  auto run = run_stand_in(input);
  EXPECT_EQ(run.exit_status, 0);
  for (int i = 0; i < 5; ++i) {
    auto finals = finals_of(run, "q" + std::to_string(i));
    ASSERT_EQ(finals.size(), 1U) << i;
    EXPECT_FALSE(finals[0].contains("noResults")) << i;
  }
}

// The mirror image of a vertex under one of the eight symmetries of a square board.
std::string mirror_of(const std::string& vertex, int t, int size = 19) {
  static const std::string cols = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  const int i = index_of(vertex, size);
  int x = i % size, y = i / size;
  if (t & 4) std::swap(x, y);
  if (t & 1) x = size - 1 - x;
  if (t & 2) y = size - 1 - y;
  return std::string(1, cols[static_cast<std::size_t>(x)]) + std::to_string(size - y);
}

bool mirrors(const std::string& a, const std::string& b) {
  for (int t = 0; t < 8; ++t)
    if (mirror_of(a, t) == b) return true;
  return false;
}

std::size_t copies_in(const json& final) {
  std::size_t n = 0;
  for (const auto& m : final["moveInfos"]) n += m.contains("isSymmetryOf") ? 1 : 0;
  return n;
}

// On a position with a mirror symmetry the engine searches one move of each set of mirror images
// and lists the others as copies of it; the stand-in does the same.
TEST(StandIn, MirroredMovesAreListedAsCopiesOfTheSearchedOne) {
  const struct {
    const char* moves;
    bool symmetric;
  } cases[] = {
      {"[]", true},                           // all eight
      {R"([["B","K10"]])", true},             // the centre keeps them all
      {R"([["B","D4"]])", true},              // one diagonal
      {R"([["B","D4"],["W","Q4"]])", false},  // none left
  };
  for (const auto& c : cases) {
    auto run = run_stand_in({query("q", json::parse(c.moves), 300).dump()});
    auto finals = finals_of(run, "q");
    ASSERT_EQ(finals.size(), 1U) << c.moves;
    const json& f = finals[0];
    EXPECT_EQ(copies_in(f) > 0, c.symmetric) << c.moves;
    std::map<std::string, json> searched;
    long searched_visits = 0;
    std::set<std::string> listed;
    for (const auto& m : f["moveInfos"]) {
      EXPECT_TRUE(listed.insert(m["move"].get<std::string>()).second) << "listed twice";
      if (!m.contains("isSymmetryOf")) {
        searched[m["move"]] = m;
        searched_visits += m["visits"].get<long>();
        continue;
      }
      // A copy follows the move it mirrors, with its figures.
      const std::string of = m["isSymmetryOf"];
      ASSERT_TRUE(searched.count(of)) << m["move"] << " copies " << of;
      const json& original = searched[of];
      EXPECT_TRUE(mirrors(of, m["move"])) << m["move"] << " is no mirror image of " << of;
      for (const char* key : {"visits", "winrate", "scoreLead", "prior"})
        EXPECT_EQ(m[key], original[key]) << m["move"] << " " << key;
      EXPECT_EQ(m["pv"].size(), original["pv"].size());
      EXPECT_EQ(m["pv"][0], m["move"]);
    }
    EXPECT_EQ(searched_visits, f["rootInfo"]["visits"].get<long>() - 1) << c.moves;
  }

  // Without symmetry pruning every move is searched on its own.
  json q = query("off", json::array(), 300);
  q["overrideSettings"] = {{"rootSymmetryPruning", false}};
  auto run = run_stand_in({q.dump()});
  auto finals = finals_of(run, "off");
  ASSERT_EQ(finals.size(), 1U);
  EXPECT_EQ(copies_in(finals[0]), 0U);
}

// The shares of the visits, as the program computes them from an answer: each candidate's visits
// over the visits of the candidates kept from the answer.
struct Shares {
  std::map<std::string, double> of;  // by vertex text
  long counted = 0;                  // the visits the shares divide
  long root = 0;
};

Shares shares_of(const json& final, int size) {
  auto line = parse_response_line(final.dump());
  EXPECT_TRUE(line);
  Shares out;
  if (!line) return out;
  const auto* r = std::get_if<AnalysisResponse>(&*line);
  EXPECT_TRUE(r);
  if (!r) return out;
  const review::Answer a = review::answer_from_engine(*r);
  review::NodeAnalysis analysis;
  review::merge_move_infos(analysis, a, static_cast<std::uint8_t>(size),
                           static_cast<std::uint8_t>(size), true);
  for (const auto& [v, c] : analysis.candidates) out.counted += c.visits;
  for (const auto& m : a.move_infos)
    out.of[m.move] = 100.0 * m.visits / static_cast<double>(std::max(out.counted, 1L));
  out.root = r->root_info ? r->root_info->visits : 0;
  return out;
}

// The real engine's answers and the stand-in's to the same recorded queries read the same way:
// the searched moves share the root's visits (less its own), each counted once, so that on the
// empty board the first move has the share of its own visits and its mirror images none extra.
TEST(StandIn, VisitSharesOfTheRecordedAnswersAndOfTheStandInAgree) {
  const auto dir = tavro::testing::shared_dir("engine");
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no recorded engine lines at " << dir;
  int compared = 0;
  for (const char* stem : {"empty19", "opening40", "endgame9", "handicap13", "ko19", "avoid19"}) {
    std::ifstream qf(dir / (std::string(stem) + ".query.json"));
    if (!qf) continue;
    json q = json::parse(qf);
    json real_final;
    std::ifstream rf(dir / ("real-" + std::string(stem) + ".jsonl"));
    for (std::string line; std::getline(rf, line);) {
      json l = json::parse(line);
      if (l.contains("rootInfo") && !l.value("isDuringSearch", true)) real_final = l;
    }
    ASSERT_FALSE(real_final.is_null()) << stem;
    q.erase("reportDuringSearchEvery");
    auto finals = finals_of(run_stand_in({q.dump()}), q["id"]);
    ASSERT_EQ(finals.size(), 1U) << stem;
    const int size = q["boardXSize"].get<int>();
    const Shares real = shares_of(real_final, size), ours = shares_of(finals[0], size);
    EXPECT_EQ(copies_in(real_final) > 0, copies_in(finals[0]) > 0) << stem;
    for (const Shares* s : {&real, &ours}) {
      const char* who = s == &real ? "engine" : "stand-in";
      // The final count may pass maxVisits by a thread or two; the candidates never hold more
      // than the root's visits.
      EXPECT_LE(s->counted, s->root) << stem << " " << who;
      EXPECT_GE(s->counted, s->root - 8) << stem << " " << who;
      double sum = 0;
      for (const auto& [_, share] : s->of) sum += share;
      EXPECT_NEAR(sum, 100.0, 0.01) << stem << " " << who;
    }
    ++compared;
  }
  if (compared == 0) GTEST_SKIP() << "no recorded queries in " << dir;
  // The empty board: R16 keeps its 98 of the 200 searched visits, not 98 of 1264.
  std::ifstream rf(dir / "real-empty19.jsonl");
  json last;
  for (std::string line; std::getline(rf, line);) last = json::parse(line);
  const Shares real = shares_of(last, 19);
  ASSERT_TRUE(real.of.count("R16"));
  EXPECT_NEAR(real.of.at("R16"), 49.0, 0.05);
  EXPECT_FALSE(real.of.count("R4"));
}

// The recorded queries of a real engine, answered by the stand-in: the same lines are readable,
// the same fields are there and the same points are illegal (policy -1).
TEST(StandIn, AnswersTheRecordedQueriesLikeTheEngine) {
  const auto dir = tavro::testing::shared_dir("engine");
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no recorded engine lines at " << dir;
  int compared = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!name.ends_with(".query.json")) continue;
    const std::string stem = name.substr(0, name.size() - std::string(".query.json").size());
    std::ifstream qf(e.path());
    json q = json::parse(qf);
    std::ifstream rf(dir / ("real-" + stem + ".jsonl"));
    json real_final;
    for (std::string line; std::getline(rf, line);) {
      json l = json::parse(line);
      if (l.contains("rootInfo") && !l.value("isDuringSearch", true)) real_final = l;
    }
    ASSERT_FALSE(real_final.is_null()) << stem;
    q.erase("reportDuringSearchEvery");
    auto run = run_stand_in({q.dump()});
    auto finals = finals_of(run, q["id"]);
    ASSERT_EQ(finals.size(), 1U) << stem;
    const json& ours = finals[0];
    EXPECT_TRUE(parse_response_line(ours.dump())) << stem;
    EXPECT_EQ(ours["turnNumber"], real_final["turnNumber"]) << stem;
    EXPECT_EQ(ours["rootInfo"]["currentPlayer"], real_final["rootInfo"]["currentPlayer"]) << stem;
    for (const char* map : {"ownership", "policy"}) {
      ASSERT_EQ(ours.contains(map), real_final.contains(map)) << stem << " " << map;
      if (ours.contains(map)) {
        EXPECT_EQ(ours[map].size(), real_final[map].size()) << stem;
      }
    }
    if (real_final.contains("policy")) {
      for (std::size_t i = 0; i < real_final["policy"].size(); ++i) {
        EXPECT_EQ(ours["policy"][i] == -1.0, real_final["policy"][i] == -1.0)
            << stem << " point " << i;
      }
    }
    // The fields the stand-in writes are the engine's.
    for (const auto& [key, _] : ours["rootInfo"].items())
      EXPECT_TRUE(real_final["rootInfo"].contains(key)) << stem << " rootInfo." << key;
    if (!ours["moveInfos"].empty() && !real_final["moveInfos"].empty()) {
      for (const auto& [key, _] : ours["moveInfos"][0].items())
        EXPECT_TRUE(real_final["moveInfos"][0].contains(key)) << stem << " moveInfos." << key;
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace tavro::engine
