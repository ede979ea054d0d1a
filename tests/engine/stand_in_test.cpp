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

  // After a move elsewhere by each side the retake is legal again; as a move of the list the
  // immediate retake is refused with the engine's message.
  json later = KO_MOVES;
  later.push_back({"W", "Q4"});
  later.push_back({"B", "D16"});
  json retake = KO_MOVES;
  retake.push_back({"W", "D4"});
  auto again = run_stand_in({query("later", later).dump(), query("retake", retake).dump()});
  auto later_final = finals_of(again, "later");
  ASSERT_EQ(later_final.size(), 1U);
  EXPECT_GT(later_final[0]["policy"][index_of("D4")], 0.0);
  bool refused = false;
  for (const auto& l : again.lines) {
    if (l.value("id", "") == "retake") {
      EXPECT_EQ(l.value("error", ""), "Illegal move 9: D4");
      EXPECT_EQ(l.value("field", ""), "moves");
      refused = true;
    }
  }
  EXPECT_TRUE(refused);
}

TEST(StandIn, IllegalMovesAreNumberedFromZero) {
  const struct {
    const char* moves;
    const char* error;
  } cases[] = {
      {R"([["B","D4"],["W","D4"]])", "Illegal move 1: D4"},
      {R"([["B","D4"],["W","Q16"],["B","Q16"]])", "Illegal move 2: Q16"},
      {R"([["W","A2"],["W","B1"],["B","A1"]])", "Illegal move 2: A1"},  // suicide
  };
  for (const auto& c : cases) {
    auto run = run_stand_in({query("q", json::parse(c.moves)).dump()});
    ASSERT_EQ(run.lines.size(), 1U) << c.moves;
    EXPECT_EQ(run.lines[0].value("error", ""), c.error) << c.moves;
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
      sum += m["visits"].get<long>();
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
