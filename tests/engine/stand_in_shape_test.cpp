// The stand-in engine (tools/fake-katago) answers in the real KataGo's shape: the same queries
// (the version question, the empty 19x19 board, a position with moves, a search ended by a
// terminate) go to both, and their answers are compared field by field: which keys, their JSON
// types, isDuringSearch, the candidates' fields, the root's fields, the lengths of ownership and
// policy, and the terminate's acknowledgement. The values are not compared: the stand-in's
// figures are a heuristic's.
//
// Each engine runs as a child process on its standard streams; the answers are read with a JSON
// library of the tests' own, not the program's reader. Skipped, saying why, where the real engine
// is not built.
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
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/real_engine.h"
#include "support/temp_dir.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Only ends a read that would otherwise hang: the reads wait for lines, not for time.
constexpr auto READ_LIMIT = 120s;

// An engine program on its standard streams: lines written to it, its output read a line at a
// time. Its standard error goes to a file. Ended (killed and reaped) with the value.
class LineProcess {
 public:
  LineProcess(const fs::path& program, const std::vector<std::string>& args,
              const fs::path& stderr_file) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~LineProcess() {
    if (to_ >= 0) ::close(to_);
    if (from_ >= 0) ::close(from_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  LineProcess(const LineProcess&) = delete;
  LineProcess& operator=(const LineProcess&) = delete;

  bool running() const { return pid_ > 0; }
  void send(const json& request) {
    const std::string line = request.dump() + "\n";
    ASSERT_EQ(::write(to_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }
  // The next line of output, read as JSON; none when the output ends or nothing comes.
  std::optional<json> next() {
    const auto until = std::chrono::steady_clock::now() + READ_LIMIT;
    while (true) {
      if (const auto nl = buffered_.find('\n'); nl != std::string::npos) {
        std::string line = buffered_.substr(0, nl);
        buffered_.erase(0, nl + 1);
        if (line.empty()) continue;
        return json::parse(line);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{from_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char buf[65536];
      const auto n = ::read(from_, buf, sizeof buf);
      if (n <= 0) return std::nullopt;
      buffered_.append(buf, static_cast<std::size_t>(n));
    }
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string buffered_;
};

// Every answer an engine wrote to the queries, in order, and the terminate's acknowledgement.
struct Transcript {
  json version;
  std::vector<json> empty, moves, terminated;  // each query's answers, the last one final
  std::optional<json> acknowledgement;
};

// The moves as the engine takes them, a [colour, point] array each. (A braced list of pairs would
// make a JSON object.)
json moves_of(std::initializer_list<std::pair<const char*, const char*>> played) {
  json out = json::array();
  for (const auto& [colour, point] : played) out.push_back(json::array({colour, point}));
  return out;
}

json query(const std::string& id, json moves, int visits) {
  return {{"id", id},
          {"moves", std::move(moves)},
          {"rules", "tromp-taylor"},
          {"komi", 7.5},
          {"boardXSize", 19},
          {"boardYSize", 19},
          {"maxVisits", visits},
          {"includeOwnership", true},
          {"includePolicy", true},
          {"includePVVisits", true}};
}

bool is_final(const json& answer) {
  return answer.contains("isDuringSearch") && answer["isDuringSearch"] == false;
}

// Reads until the final answer of `id`; every answer to it on the way is kept.
void read_answers(LineProcess& p, const std::string& id, std::vector<json>& into) {
  while (auto line = p.next()) {
    if (line->value("id", "") != id) continue;
    if (line->contains("error")) {
      ADD_FAILURE() << id << " was refused: " << line->dump();
      return;
    }
    into.push_back(*line);
    if (is_final(*line)) return;
  }
  ADD_FAILURE() << "no final answer to " << id;
}

Transcript run_queries(LineProcess& p) {
  Transcript t;
  p.send({{"id", "version"}, {"action", "query_version"}});
  while (auto line = p.next()) {
    if (line->value("id", "") == "version") {
      t.version = *line;
      break;
    }
  }
  p.send(query("empty", moves_of({}), 40));
  read_answers(p, "empty", t.empty);
  p.send(query("moves",
               moves_of({{"B", "Q16"}, {"W", "D4"}, {"B", "Q3"}, {"W", "D16"}, {"B", "K10"}}), 40));
  read_answers(p, "moves", t.moves);
  // A search without end, reporting while it runs, ended by a terminate once it has reported.
  auto endless = query("long", moves_of({{"B", "D4"}}), 10'000'000);
  endless["reportDuringSearchEvery"] = 0.1;
  p.send(endless);
  while (auto line = p.next()) {
    if (line->value("id", "") != "long") continue;
    t.terminated.push_back(*line);
    if (!is_final(*line)) break;
  }
  // The acknowledgement and the search's final answer come from different threads of the real
  // engine, in either order: both are awaited.
  p.send({{"id", "stop"}, {"action", "terminate"}, {"terminateId", "long"}});
  while (!(t.acknowledgement && is_final(t.terminated.back()))) {
    auto line = p.next();
    if (!line) {
      ADD_FAILURE() << "the terminate was not acknowledged or the search gave no final answer";
      break;
    }
    if (line->value("id", "") == "stop")
      t.acknowledgement = *line;
    else if (line->value("id", "") == "long")
      t.terminated.push_back(*line);
  }
  return t;
}

std::string type_of(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "integer";
    case json::value_t::number_float:
      return "float";
    case json::value_t::string:
      return "string";
    case json::value_t::array:
      return "array";
    case json::value_t::object:
      return "object";
    default:
      return "other";
  }
}

// The shape of a value: each path ("rootInfo.visits", "moveInfos[].pv[]") with the JSON types
// found there; the elements of an array share one path. A key of array elements that only some
// of them carry is marked "(some)".
using Shape = std::map<std::string, std::set<std::string>>;

void describe(const json& v, const std::string& path, Shape& out) {
  out[path].insert(type_of(v));
  if (v.is_object()) {
    for (const auto& [key, value] : v.items()) describe(value, path + "." + key, out);
  } else if (v.is_array()) {
    std::map<std::string, std::size_t> carried;
    std::size_t objects = 0;
    for (const auto& e : v) {
      describe(e, path + "[]", out);
      if (!e.is_object()) continue;
      ++objects;
      for (const auto& [key, value] : e.items()) ++carried[key];
    }
    for (const auto& [key, n] : carried)
      if (n < objects) out[path + "[]." + key].insert("(some)");
  }
}

Shape shape_of(const json& v) {
  Shape out;
  describe(v, "", out);
  return out;
}

// What differs between two shapes, one line a path: its types in each ("-" where absent).
std::string differences(const Shape& real, const Shape& stand_in) {
  std::set<std::string> paths;
  for (const auto& [p, t] : real) paths.insert(p);
  for (const auto& [p, t] : stand_in) paths.insert(p);
  auto text = [](const Shape& s, const std::string& p) {
    auto it = s.find(p);
    if (it == s.end()) return std::string("-");
    std::string out;
    for (const auto& t : it->second) out += (out.empty() ? "" : "|") + t;
    return out;
  };
  std::string out;
  for (const auto& p : paths) {
    const auto a = text(real, p), b = text(stand_in, p);
    if (a != b) out += "  " + p + ": real " + a + ", stand-in " + b + "\n";
  }
  return out;
}

// Figures of one answer that both engines must give alike, whatever their values.
struct Sizes {
  std::size_t ownership = 0, policy = 0;
  bool pv_lengths_agree = true;  // each candidate's pv, pvVisits and pvEdgeVisits alike long
  bool operator==(const Sizes&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Sizes& s) {
    return out << "ownership " << s.ownership << ", policy " << s.policy
               << (s.pv_lengths_agree ? ", pv lengths agree" : ", pv lengths differ");
  }
};

Sizes sizes_of(const json& answer) {
  Sizes s;
  if (answer.contains("ownership")) s.ownership = answer["ownership"].size();
  if (answer.contains("policy")) s.policy = answer["policy"].size();
  for (const auto& m : answer.value("moveInfos", json::array())) {
    const auto n = m["pv"].size();
    for (const char* key : {"pvVisits", "pvEdgeVisits"})
      if (!m.contains(key) || m[key].size() != n) s.pv_lengths_agree = false;
  }
  return s;
}

struct Engines {
  tavro::testing::TempDir dir;
  Transcript real, stand_in;
};

// Both engines' transcripts of the same queries: the real one small (one analysis thread of two
// search threads), the stand-in as the other tests run it.
void run_both(const tavro::testing::RealEngine& engine, Engines& e) {
  const fs::path config = e.dir.path() / "analysis.cfg";
  std::ofstream(config) << "logDir = " << (e.dir.path() / "logs").string()
                        << "\nnumAnalysisThreads = 1\nnumSearchThreadsPerAnalysisThread = 2\n"
                           "nnCacheSizePowerOfTwo = 16\nnnMaxBatchSize = 8\n";
  const fs::path placeholder = e.dir.path() / "model.txt";
  std::ofstream(placeholder) << "model\n";
  {
    LineProcess real(engine.program,
                     {"analysis", "-config", config.string(), "-model", engine.network.string()},
                     e.dir.path() / "real.stderr");
    ASSERT_TRUE(real.running());
    e.real = run_queries(real);
  }
  {
    LineProcess stand_in(FAKE_KATAGO_PATH,
                         {"analysis", "-config", config.string(), "-model", placeholder.string()},
                         e.dir.path() / "stand-in.stderr");
    ASSERT_TRUE(stand_in.running());
    e.stand_in = run_queries(stand_in);
  }
}

}  // namespace

TEST(StandInShape, TheStandInAnswersTheSameQueriesInTheRealEnginesShape) {
  REQUIRE_REAL_ENGINE(engine);
  Engines e;
  ASSERT_NO_FATAL_FAILURE(run_both(*engine, e));
  for (const Transcript* t : {&e.real, &e.stand_in}) {
    ASSERT_FALSE(t->empty.empty());
    ASSERT_FALSE(t->moves.empty());
    ASSERT_GE(t->terminated.size(), 2U);
    ASSERT_TRUE(t->acknowledgement);
  }

  // The version answer, and each query's final answer.
  const struct {
    const char* name;
    json real, stand_in;
  } answers[] = {
      {"the version answer", e.real.version, e.stand_in.version},
      {"the empty board", e.real.empty.back(), e.stand_in.empty.back()},
      {"a position with moves", e.real.moves.back(), e.stand_in.moves.back()},
      {"a search while it runs", e.real.terminated.front(), e.stand_in.terminated.front()},
      {"a terminated search's last answer", e.real.terminated.back(), e.stand_in.terminated.back()},
      {"the terminate's acknowledgement", *e.real.acknowledgement, *e.stand_in.acknowledgement},
  };
  for (const auto& a : answers) {
    SCOPED_TRACE(a.name);
    const auto real = shape_of(a.real), stand_in = shape_of(a.stand_in);
    EXPECT_EQ(differences(real, stand_in), "");
    EXPECT_EQ(a.real.value("isDuringSearch", json()), a.stand_in.value("isDuringSearch", json()));
    EXPECT_EQ(sizes_of(a.real), sizes_of(a.stand_in));
  }
  // The empty board, mirror-symmetric, lists some candidates as mirror images (isSymmetryOf) in
  // both; its ownership has a value a point and its policy one a point and a pass.
  for (const Transcript* t : {&e.real, &e.stand_in}) {
    SCOPED_TRACE(t == &e.real ? "real" : "stand-in");
    const auto empty = shape_of(t->empty.back());
    EXPECT_TRUE(empty.contains(".moveInfos[].isSymmetryOf"));
    EXPECT_EQ(sizes_of(t->empty.back()).ownership, 361U);
    EXPECT_EQ(sizes_of(t->empty.back()).policy, 362U);
  }

  // The terminate: acknowledged with the query it names; the search's answers until then are
  // partial ones, and it ends with a final one.
  for (const Transcript* t : {&e.real, &e.stand_in}) {
    SCOPED_TRACE(t == &e.real ? "real" : "stand-in");
    EXPECT_EQ((*t->acknowledgement)["terminateId"], "long");
    for (std::size_t i = 0; i + 1 < t->terminated.size(); ++i)
      EXPECT_FALSE(is_final(t->terminated[i])) << i;
    EXPECT_TRUE(is_final(t->terminated.back()));
  }
}
