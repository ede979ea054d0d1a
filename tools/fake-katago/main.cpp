// fake-katago: a stand-in for the analysis engine, for tests. It takes the engine's command line
// (analysis -config FILE -model FILE [-override-config K=V,...]), reads JSON requests on standard
// input and answers on standard output the way the engine's analysis mode does: version probes,
// queries with partial answers every reportDuringSearchEvery seconds and a final answer, terminate
// and terminate_all, errors with "field" and warnings. Its numbers come from a cheap evaluation of
// the position (legal moves only, a shape heuristic), deterministic for a given seed. As the
// engine does, it takes the query's moves as played (a ko retaken at once, a suicide whose stones
// leave the board; only a taken point is refused), and on a position with a mirror symmetry it
// searches one move of each set of mirror images and lists the others as copies marked
// "isSymmetryOf" (overrideSettings "rootSymmetryPruning": false turns that off).
//
// Like the engine, it ends at start (terminate's "what():" line on standard error, then an abort)
// on a -model file that is plainly no model: a gzip stream that holds no model header, or a file
// whose first line is binary bytes. The engine's words for it follow the engine's form ("Error
// parsing model file PATH: ..."); the detail after them is the stand-in's own.
//
// Its answers have the engine's shape: the same keys with the same JSON types in the answers, the
// candidates (moveInfos, with edgeWeight, playSelectionValue and pvEdgeVisits beside pvVisits) and
// rootInfo (with the raw* figures: rawStWrError, rawStScoreError and rawVarTimeLeft hold what a
// network without those heads reports), ownership of one value a point and policy of one a point
// and a pass; tests/engine/stand_in_shape_test.cpp holds it to that against the engine itself.
//
// Where it still differs from the engine, on purpose or as not worth copying:
// - the figures are a heuristic's, not a network's (win rates, leads and policy are shaped like
//   the engine's but mean nothing), and it lists more candidates than the engine does at the same
//   visits (up to 20 moves searched);
// - the final visit count is exactly maxVisits; the engine's may pass it by up to its number of
//   search threads less one;
// - its standard error at start holds two bare lines ("Analysis Engine starting...", "Started,
//   ready to begin handling requests") unless a scenario names its own; the engine's start-up
//   lines carry a time stamp and echo the config, the version, the model and its name, and it
//   writes more lines on the way out;
// - it does not read its -config or -override-config files, and takes any -model file of text
//   (a test's placeholder) as a model;
// - it knows no superko and no rules beyond simple ko;
// - a line that is not JSON is refused with the engine's words but without the JSON library's
//   detail ("[json.exception.parse_error.101] parse error at line 1, ...") in front of them.
//
// Scripted behaviours come from a scenario file named by --scenario FILE or the environment
// variable TAVRO_FAKE_KATAGO_SCENARIO, one directive a line ("#" starts a comment):
//   stderr TEXT               a start-up line on standard error (in order)
//   startup_delay_ms N        pause before the start-up lines
//   visits_per_second N       search speed (default 4000)
//   exit_after_answers N      exit after writing N answer lines (with exit_code)
//   exit_at_start             exit right after the start-up lines (with exit_code)
//   exit_code N               the code of those exits (default 1)
//   death_counter FILE        count starts in FILE; the exits above (and ignore_queries) apply
//   die_times N               only while the count is at most N (default: always)
//   hang                      read nothing and answer nothing after start-up
//   ignore_queries            answer version and terminate requests, never queries (a silent
//                             engine that stays alive)
//   garbage TEXT              write TEXT as a standard-output line at start-up
//   long_line N               write one standard-output line of N bytes at start-up
//   invalid_utf8              write a line with invalid UTF-8 at start-up
//   crlf                      end every line with CR LF
//   no_newline_at_exit        the last line before an exit has no newline
//   no_version                the version answer carries no version or git_hash
//   version TEXT              the version text (default 1.17.2)
//   input_log FILE            append every request line to FILE
//   argv_file FILE            write the arguments, one a line, to FILE
//   seed N                    the evaluation's seed (default 1)
//   max_board N               the largest board side accepted (default 19)
//   stderr_on_exit TEXT       a standard-error line written just before a scripted exit
//   ready_delay_ms N          pause after the start-up lines, before reading requests
//   close_stdin               close standard input after start-up and hang
//   pause_after_version_ms N  after the first version answer, read and write nothing for N ms (an
//                             engine that stalls for a spell, then answers)
//   busy_threads N            N threads spend a core each while a search runs, as a real
//                             engine's search threads do (default 0: searches only wait)
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/overloaded.h"
#include "engine/json_reader.h"
#include "engine/json_value.h"
#include "engine/model_info.h"

using namespace tavro::engine;
using Clock = std::chrono::steady_clock;

namespace {

struct Scenario {
  std::vector<std::string> stderr_lines;
  int startup_delay_ms = 0;
  double visits_per_second = 4000;
  std::optional<long> exit_after_answers;
  bool exit_at_start = false;
  int exit_code = 1;
  std::string death_counter;
  std::optional<long> die_times;
  bool hang = false;
  bool ignore_queries = false;
  std::vector<std::string> garbage;
  long long_line = 0;
  bool invalid_utf8 = false;
  bool crlf = false;
  bool no_newline_at_exit = false;
  bool no_version = false;
  std::string version = "1.17.2";
  std::string input_log;
  std::string argv_file;
  std::uint64_t seed = 1;
  int max_board = 19;
  std::vector<std::string> stderr_on_exit;
  int ready_delay_ms = 0;
  bool close_stdin = false;
  int pause_after_version_ms = 0;
  int busy_threads = 0;
};

Scenario read_scenario(const std::string& path) {
  Scenario s;
  std::ifstream f(path);
  std::string line;
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto sp = line.find(' ');
    std::string key = line.substr(0, sp);
    std::string val = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (key == "stderr")
      s.stderr_lines.push_back(val);
    else if (key == "startup_delay_ms")
      s.startup_delay_ms = std::atoi(val.c_str());
    else if (key == "visits_per_second")
      s.visits_per_second = std::atof(val.c_str());
    else if (key == "exit_after_answers")
      s.exit_after_answers = std::atol(val.c_str());
    else if (key == "exit_at_start")
      s.exit_at_start = true;
    else if (key == "exit_code")
      s.exit_code = std::atoi(val.c_str());
    else if (key == "death_counter")
      s.death_counter = val;
    else if (key == "die_times")
      s.die_times = std::atol(val.c_str());
    else if (key == "hang")
      s.hang = true;
    else if (key == "ignore_queries")
      s.ignore_queries = true;
    else if (key == "garbage")
      s.garbage.push_back(val);
    else if (key == "long_line")
      s.long_line = std::atol(val.c_str());
    else if (key == "invalid_utf8")
      s.invalid_utf8 = true;
    else if (key == "crlf")
      s.crlf = true;
    else if (key == "no_newline_at_exit")
      s.no_newline_at_exit = true;
    else if (key == "no_version")
      s.no_version = true;
    else if (key == "version")
      s.version = val;
    else if (key == "input_log")
      s.input_log = val;
    else if (key == "argv_file")
      s.argv_file = val;
    else if (key == "seed")
      s.seed = std::strtoull(val.c_str(), nullptr, 10);
    else if (key == "max_board")
      s.max_board = std::atoi(val.c_str());
    else if (key == "stderr_on_exit")
      s.stderr_on_exit.push_back(val);
    else if (key == "ready_delay_ms")
      s.ready_delay_ms = std::atoi(val.c_str());
    else if (key == "close_stdin")
      s.close_stdin = true;
    else if (key == "pause_after_version_ms")
      s.pause_after_version_ms = std::atoi(val.c_str());
    else if (key == "busy_threads")
      s.busy_threads = std::atoi(val.c_str());
  }
  return s;
}

Scenario g_sc;
long g_answers = 0;
std::atomic<bool> g_searching{false};  // a search runs (the busy scenario's threads spin)
bool g_scripted_deaths = true;         // false once the death counter says this start survives

void write_raw(const std::string& bytes) {
  std::size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::write(1, bytes.data() + off, bytes.size() - off);
    if (n <= 0) std::exit(0);  // standard output closed
    off += static_cast<std::size_t>(n);
  }
}

void scripted_exit() {
  for (const auto& l : g_sc.stderr_on_exit) std::fprintf(stderr, "%s\n", l.c_str());
  std::fflush(stderr);
  std::_Exit(g_sc.exit_code);
}

void emit(const std::string& json, bool counts_as_answer) {
  bool last = counts_as_answer && g_scripted_deaths && g_sc.exit_after_answers &&
              g_answers + 1 >= *g_sc.exit_after_answers;
  std::string line = json;
  if (!(last && g_sc.no_newline_at_exit)) line += g_sc.crlf ? "\r\n" : "\n";
  write_raw(line);
  if (counts_as_answer) {
    ++g_answers;
    if (last) scripted_exit();
  }
}

// ------------------------------------------------------------------------------------------
// A tiny board: stones with captures, enough to know the legal points and the ownership.

struct Board {
  int w = 19, h = 19;
  std::vector<int> cells;  // 0 empty, 1 black, 2 white
  int ko = -1;             // the point that ko_colour may not retake at next, or -1
  int ko_colour = 0;
  Board(int width, int height)
      : w(width), h(height), cells(static_cast<std::size_t>(width * height), 0) {}
  int at(int x, int y) const { return cells[static_cast<std::size_t>(y * w + x)]; }
  template <class F>
  void neighbours(int i, F f) const {
    int x = i % w, y = i / w;
    if (x > 0) f(i - 1);
    if (x + 1 < w) f(i + 1);
    if (y > 0) f(i - w);
    if (y + 1 < h) f(i + w);
  }
  std::vector<int> chain(int i, int& libs) const {
    std::vector<int> out{i};
    std::set<int> seen{i}, lib;
    for (std::size_t k = 0; k < out.size(); ++k) {
      neighbours(out[k], [&](int n) {
        if (cells[static_cast<std::size_t>(n)] == 0)
          lib.insert(n);
        else if (cells[static_cast<std::size_t>(n)] == cells[static_cast<std::size_t>(i)] &&
                 seen.insert(n).second)
          out.push_back(n);
      });
    }
    libs = static_cast<int>(lib.size());
    return out;
  }
  // False when the point is taken, is the ko point or the move would be suicide. A `tolerant`
  // move (one of a query's moves, which the engine takes as played) may retake a ko at once and
  // may be a suicide, whose stones leave the board; only a taken point refuses it.
  bool play(int colour, int i, bool tolerant = false) {
    if (cells[static_cast<std::size_t>(i)] != 0) return false;
    if (i == ko && colour == ko_colour && !tolerant) return false;
    cells[static_cast<std::size_t>(i)] = colour;
    std::vector<int> taken;
    neighbours(i, [&](int n) {
      if (cells[static_cast<std::size_t>(n)] == 3 - colour) {
        int libs = 0;
        auto c = chain(n, libs);
        if (libs == 0) {
          for (int s : c) cells[static_cast<std::size_t>(s)] = 0;
          taken.insert(taken.end(), c.begin(), c.end());
        }
      }
    });
    int libs = 0;
    auto own = chain(i, libs);
    if (libs == 0 && taken.empty()) {
      if (!tolerant) {
        cells[static_cast<std::size_t>(i)] = 0;
        return false;
      }
      for (int s : own) cells[static_cast<std::size_t>(s)] = 0;
      ko = -1;
      return true;
    }
    // A lone stone that took one stone and has that point as its only liberty makes a ko.
    ko = taken.size() == 1 && own.size() == 1 && libs == 1 ? taken.front() : -1;
    ko_colour = 3 - colour;
    return true;
  }
  void pass() { ko = -1; }
  bool legal(int colour, int i) const {
    Board copy = *this;
    return copy.play(colour, i);
  }
};

constexpr const char* COLS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

std::string vertex(const Board& b, int i) {
  if (i < 0) return "pass";
  return std::string(1, COLS[i % b.w]) + std::to_string(b.h - i / b.w);
}

// -1 pass, -2 invalid.
int parse_vertex(const Board& b, std::string v) {
  for (auto& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (v == "PASS") return -1;
  if (v.size() < 2) return -2;
  const char* p = std::strchr(COLS, v[0]);
  if (!p || v[0] == '\0') return -2;
  int x = static_cast<int>(p - COLS);
  int row = std::atoi(v.c_str() + 1);
  if (x >= b.w || row < 1 || row > b.h) return -2;
  for (std::size_t k = 1; k < v.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(v[k]))) return -2;
  }
  return (b.h - row) * b.w + x;
}

// The mirror images of a point: 0 is the point itself, 1 to 3 the flips and the half turn, 4 to 7
// (square boards only) the same after swapping columns and rows.
int mirrored(const Board& b, int t, int i) {
  const int x = i % b.w, y = i / b.w, fx = b.w - 1 - x, fy = b.h - 1 - y;
  switch (t) {
    case 1:
      return y * b.w + fx;
    case 2:
      return fy * b.w + x;
    case 3:
      return fy * b.w + fx;
    case 4:
      return x * b.w + y;
    case 5:
      return fx * b.w + y;
    case 6:
      return x * b.w + fy;
    case 7:
      return fx * b.w + fy;
    default:
      return i;
  }
}

// The mirrorings that leave the position as it is (its ko point too), the identity first.
std::vector<int> symmetries(const Board& b) {
  std::vector<int> out{0};
  for (int t = 1; t < (b.w == b.h ? 8 : 4); ++t) {
    bool same = b.ko < 0 || mirrored(b, t, b.ko) == b.ko;
    for (int i = 0; same && i < b.w * b.h; ++i)
      same = b.cells[static_cast<std::size_t>(i)] ==
             b.cells[static_cast<std::size_t>(mirrored(b, t, i))];
    if (same) out.push_back(t);
  }
  return out;
}

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// ------------------------------------------------------------------------------------------
// Searches

struct Search {
  std::string id;
  Board board{19, 19};
  int to_move = 1;
  double komi = 7.5;
  std::uint32_t turn = 0;
  std::int64_t priority = 0;
  long max_visits = 500;
  double max_time = 1e9;
  std::optional<double> report_every;
  bool own = false, moves_own = false, policy = false, pv_visits = false;
  std::set<int> avoid;  // for the side to move, first move
  std::set<int> allow;  // empty: all
  Clock::time_point started{}, next_report{};
  bool running = false;
  bool terminated = false;
  std::uint64_t hash = 0;
  bool symmetry_pruning = true;  // rootSymmetryPruning, on by default as in the engine
};

struct Candidate {
  int point;
  double score;
};

// Every legal point with its heuristic score, best first; `restricted` leaves out the points that
// avoidMoves and allowMoves keep the search from (the network's policy still covers them).
std::vector<Candidate> rank_moves(const Search& s, bool restricted) {
  const Board& b = s.board;
  std::vector<Candidate> out;
  for (int i = 0; i < b.w * b.h; ++i) {
    if (b.cells[static_cast<std::size_t>(i)] != 0) continue;
    if (restricted && s.avoid.count(i)) continue;
    if (restricted && !s.allow.empty() && !s.allow.count(i)) continue;
    if (!b.legal(s.to_move, i)) continue;
    int x = i % b.w, y = i / b.w;
    int edge = std::min(std::min(x, b.w - 1 - x), std::min(y, b.h - 1 - y));
    double line_score = edge == 2 || edge == 3 ? 1.0 : edge == 1 ? 0.3 : edge == 0 ? -0.5 : 0.6;
    double near = 0;
    b.neighbours(i, [&](int n) { near += b.cells[static_cast<std::size_t>(n)] != 0 ? 0.4 : 0; });
    double noise = static_cast<double>(mix(s.hash ^ static_cast<std::uint64_t>(i) ^
                                           (g_sc.seed * 0x9e3779b97f4a7c15ULL)) %
                                       1000) /
                   1000.0;
    out.push_back({i, line_score + near + noise * 0.8});
  }
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& c) {
    return a.score != c.score ? a.score > c.score : a.point < c.point;
  });
  return out;
}

double black_lead(const Search& s) {
  double black = 0, white = 0;
  for (int c : s.board.cells) {
    if (c == 1) black += 1;
    if (c == 2) white += 1;
  }
  return black - white - s.komi + (s.to_move == 1 ? 0.5 : -0.5);
}

std::vector<double> ownership_of(const Board& b) {
  std::vector<double> own(b.cells.size());
  for (int i = 0; i < b.w * b.h; ++i) {
    int c = b.cells[static_cast<std::size_t>(i)];
    if (c) {
      own[static_cast<std::size_t>(i)] = c == 1 ? 0.95 : -0.95;
      continue;
    }
    double sum = 0;
    for (int j = 0; j < b.w * b.h; ++j) {
      int d = b.cells[static_cast<std::size_t>(j)];
      if (!d) continue;
      int dist = std::abs(i % b.w - j % b.w) + std::abs(i / b.w - j / b.w);
      sum += (d == 1 ? 1.0 : -1.0) / (1.0 + dist * dist);
    }
    own[static_cast<std::size_t>(i)] = std::tanh(sum);
  }
  return own;
}

double round6(double v) { return std::round(v * 1e6) / 1e6; }

JsonValue answer(const Search& s, long visits, bool during) {
  JsonObject o;
  o["id"] = s.id;
  o["isDuringSearch"] = during;
  o["turnNumber"] = static_cast<std::uint64_t>(s.turn);
  double lead = black_lead(s);
  double wr = 1.0 / (1.0 + std::exp(-lead / 8.0));
  auto ranked = rank_moves(s, true);
  // Policy over every legal point (softmax of the heuristic), then the pass; taken points and
  // the ko point are -1, as the network reports them.
  std::vector<double> pol(s.board.cells.size() + 1, -1.0);
  double total = 0;
  const auto legal = rank_moves(s, false);
  for (const auto& c : legal) total += std::exp(c.score * 3);
  total += 0.01;
  for (const auto& c : legal)
    pol[static_cast<std::size_t>(c.point)] = std::exp(c.score * 3) / total;
  pol.back() = 0.01 / total;
  // On a position with a symmetry the engine searches one move of each set of mirror images and
  // lists the others after it as copies ("isSymmetryOf", the same figures and visits).
  const std::vector<int> syms = s.symmetry_pruning ? symmetries(s.board) : std::vector<int>{0};
  std::vector<Candidate> searched;
  {
    std::set<int> covered;
    for (const auto& c : ranked) {
      if (covered.count(c.point)) continue;
      searched.push_back(c);
      for (int t : syms) covered.insert(mirrored(s.board, t, c.point));
    }
  }
  auto allowed = [&](int p) { return !s.avoid.count(p) && (s.allow.empty() || s.allow.count(p)); };
  JsonArray infos;
  std::uint64_t order = 0;
  if (visits >= 2) {
    // The root's own visit is not a child's: the candidates share the other visits - 1.
    std::size_t n = std::min<std::size_t>(searched.size(), std::min<long>(20, visits - 1));
    long left = visits - 1;
    for (std::size_t k = 0; k < n && left > 0; ++k) {
      const auto& c = searched[k];
      long v = k + 1 == n ? left : std::max<long>(1, static_cast<long>(left * 0.45));
      left -= v;
      JsonObject m;
      m["move"] = vertex(s.board, c.point);
      m["visits"] = static_cast<std::uint64_t>(v);
      m["edgeVisits"] = static_cast<std::uint64_t>(v);
      m["order"] = order++;
      m["prior"] = round6(pol[static_cast<std::size_t>(c.point)]);
      double mwr = std::clamp(
          wr + (s.to_move == 1 ? 1 : -1) * (0.02 - 0.01 * static_cast<double>(k)), 0.0, 1.0);
      m["winrate"] = round6(mwr);
      m["scoreLead"] =
          round6(lead + (s.to_move == 1 ? 1 : -1) * (0.5 - 0.3 * static_cast<double>(k)));
      m["scoreMean"] = round6(lead);
      m["scoreSelfplay"] = round6(lead * 0.9);
      m["scoreStdev"] = round6(10.0 + static_cast<double>(k));
      m["utility"] = round6(mwr * 2 - 1);
      m["utilityLcb"] = round6(mwr * 2 - 1.1);
      m["lcb"] = round6(mwr - 0.05);
      m["weight"] = static_cast<double>(v);
      m["edgeWeight"] = static_cast<double>(v);
      m["playSelectionValue"] = static_cast<double>(v);
      std::vector<int> line{c.point};
      JsonArray pvv;
      pvv.emplace_back(static_cast<std::uint64_t>(v));
      long pvlen = std::min<long>(v, 6);
      for (long d = 1; d < pvlen && static_cast<std::size_t>(d) < ranked.size(); ++d) {
        line.push_back(ranked[(k + static_cast<std::size_t>(d)) % ranked.size()].point);
        pvv.emplace_back(static_cast<std::uint64_t>(std::max<long>(v - d, 1)));
      }
      if (s.pv_visits) {
        m["pvEdgeVisits"] = pvv;
        m["pvVisits"] = std::move(pvv);
      }
      // The move itself, then its mirror images that are neither it nor listed already.
      std::set<int> listed;
      for (int t : syms) {
        const int p = mirrored(s.board, t, c.point);
        if (!listed.insert(p).second || (t != 0 && !allowed(p))) continue;
        JsonObject one = m;
        JsonArray pv;
        for (int q : line) pv.emplace_back(vertex(s.board, mirrored(s.board, t, q)));
        one["pv"] = std::move(pv);
        if (t != 0) {
          one["move"] = vertex(s.board, p);
          one["isSymmetryOf"] = vertex(s.board, c.point);
          one["order"] = order++;
        }
        if (s.moves_own) {
          Board after = s.board;
          (void)after.play(s.to_move, p);
          JsonArray ow;
          for (double d : ownership_of(after)) ow.emplace_back(round6(d));
          one["ownership"] = std::move(ow);
        }
        infos.emplace_back(std::move(one));
      }
    }
  }
  o["moveInfos"] = std::move(infos);
  JsonObject root;
  root["currentPlayer"] = s.to_move == 1 ? "B" : "W";
  root["visits"] = static_cast<std::uint64_t>(visits);
  root["winrate"] = round6(wr);
  root["scoreLead"] = round6(lead);
  root["scoreSelfplay"] = round6(lead * 0.9);
  root["scoreStdev"] = 12.0;
  root["utility"] = round6(wr * 2 - 1);
  root["rawWinrate"] = round6(wr);
  root["rawLead"] = round6(lead);
  root["rawScoreSelfplay"] = round6(lead * 0.9);
  root["rawScoreSelfplayStdev"] = 12.0;
  root["rawNoResultProb"] = 0.0;
  // What a network without those heads reports for them.
  root["rawStWrError"] = -0.5;
  root["rawStScoreError"] = -1.0;
  root["rawVarTimeLeft"] = -1.0;
  root["weight"] = static_cast<double>(visits);
  char hash[40];
  std::snprintf(hash, sizeof hash, "%016llX%016llX", static_cast<unsigned long long>(s.hash),
                static_cast<unsigned long long>(mix(s.hash)));
  root["thisHash"] = std::string(hash);
  root["symHash"] = std::string(hash);
  o["rootInfo"] = std::move(root);
  if (s.own) {
    JsonArray ow;
    for (double d : ownership_of(s.board)) ow.emplace_back(round6(d));
    o["ownership"] = std::move(ow);
  }
  if (s.policy) {
    JsonArray pa;
    for (double d : pol) pa.emplace_back(d < 0 ? -1.0 : round6(d));
    o["policy"] = std::move(pa);
  }
  return o;
}

// ------------------------------------------------------------------------------------------
// Requests

std::deque<std::unique_ptr<Search>> g_queue;
std::vector<std::unique_ptr<Search>> g_running;
constexpr std::size_t PARALLEL = 2;

void error_line(const std::string& msg, const std::string* id, const std::string* field) {
  JsonObject o;
  o["error"] = msg;
  if (id) o["id"] = *id;
  if (field) o["field"] = *field;
  emit(to_json_text(o), true);
}

const JsonValue* get(const JsonObject& o, const char* key) {
  auto it = o.find(key);
  return it == o.end() ? nullptr : &it->second;
}

std::optional<double> number(const JsonValue* v) {
  if (!v) return std::nullopt;
  return std::visit(
      tavro::base::overloaded{
          [](double d) -> std::optional<double> { return d; },
          [](std::uint64_t u) -> std::optional<double> { return static_cast<double>(u); },
          [](std::int64_t i) -> std::optional<double> { return static_cast<double>(i); },
          [](const auto&) -> std::optional<double> { return std::nullopt; },
      },
      v->storage());
}

const std::string* text(const JsonValue* v) {
  return v ? std::get_if<std::string>(&v->storage()) : nullptr;
}
const JsonArray* array(const JsonValue* v) {
  return v ? std::get_if<JsonArray>(&v->storage()) : nullptr;
}
const JsonObject* object(const JsonValue* v) {
  return v ? std::get_if<JsonObject>(&v->storage()) : nullptr;
}
std::optional<bool> boolean(const JsonValue* v) {
  if (!v) return std::nullopt;
  if (const bool* b = std::get_if<bool>(&v->storage())) return *b;
  return std::nullopt;
}

void finish(Search& s, long visits) { emit(to_json_text(answer(s, visits, false)), true); }

void handle_query(const JsonObject& req, const std::string& id) {
  static const std::set<std::string> KNOWN = {"id",
                                              "moves",
                                              "initialStones",
                                              "initialPlayer",
                                              "rules",
                                              "komi",
                                              "boardXSize",
                                              "boardYSize",
                                              "analyzeTurns",
                                              "maxVisits",
                                              "priority",
                                              "reportDuringSearchEvery",
                                              "includeOwnership",
                                              "includeMovesOwnership",
                                              "includePolicy",
                                              "includePVVisits",
                                              "avoidMoves",
                                              "allowMoves",
                                              "overrideSettings",
                                              "action"};
  std::string field;
  auto fail = [&](const std::string& msg, const std::string& f) { error_line(msg, &id, &f); };
  auto xs = number(get(req, "boardXSize"));
  auto ys = number(get(req, "boardYSize"));
  if (!xs || *xs < 2 || *xs > g_sc.max_board || *xs != std::floor(*xs))
    return fail("Must provide an integer from 2 to " + std::to_string(g_sc.max_board),
                "boardXSize");
  if (!ys || *ys < 2 || *ys > g_sc.max_board || *ys != std::floor(*ys))
    return fail("Must provide an integer from 2 to " + std::to_string(g_sc.max_board),
                "boardYSize");
  const JsonValue* rules = get(req, "rules");
  if (!rules) return fail("Must specify rules", "rules");
  if (const auto* name = text(rules)) {
    static const std::set<std::string> NAMES = {"japanese",      "chinese",      "korean",
                                                "aga",           "tromp-taylor", "new-zealand",
                                                "stone-scoring", "chinese-ogs",  "chinese-kgs"};
    if (!NAMES.count(*name)) return fail("Could not parse rules: " + *name, "rules");
  } else if (!object(rules)) {
    return fail("Could not parse rules", "rules");
  }
  auto komi = number(get(req, "komi"));
  if (!komi || *komi < -400 || *komi > 400 || std::fmod(*komi * 2, 1.0) != 0)
    return fail("Must be a integer or half-integer from -400.0 to 400.0", "komi");
  for (const auto& [k, v] : req) {
    if (!KNOWN.count(k)) {
      JsonObject w;
      w["id"] = id;
      w["field"] = k;
      w["warning"] =
          "Unexpected or unused field, do you have a typo? (set warnUnusedFields=false in the "
          "config to disable this warning)";
      emit(to_json_text(w), true);
    }
  }
  auto s = std::make_unique<Search>();
  s->id = id;
  s->board = Board(static_cast<int>(*xs), static_cast<int>(*ys));
  s->komi = *komi;
  auto stones_of = [&](const char* key, bool play, const JsonArray* list) -> bool {
    int n = 0;
    for (const auto& e : *list) {
      const JsonArray* pair = array(&e);
      const std::string* pl = pair && pair->size() == 2 ? text(&(*pair)[0]) : nullptr;
      const std::string* vx = pair && pair->size() == 2 ? text(&(*pair)[1]) : nullptr;
      if (!pl || !vx) {
        fail(std::string("Must specify an array of [player,location] pairs"), key);
        return false;
      }
      int colour = *pl == "B" || *pl == "b" ? 1 : *pl == "W" || *pl == "w" ? 2 : 0;
      if (!colour) {
        fail("Could not parse player: " + *pl, key);
        return false;
      }
      int p = parse_vertex(s->board, *vx);
      if (p == -2) {
        fail("Could not parse board location: " + *vx, key);
        return false;
      }
      if (play) {
        // The engine numbers moves from 0 in this message.
        if (p >= 0 && !s->board.play(colour, p, true)) {
          fail("Illegal move " + std::to_string(n) + ": " + *vx, key);
          return false;
        }
        if (p < 0) s->board.pass();
        s->to_move = 3 - colour;
        s->hash = mix(s->hash ^ (static_cast<std::uint64_t>(p + 2) * 31 +
                                 static_cast<std::uint64_t>(colour)));
      } else if (p >= 0) {
        s->board.cells[static_cast<std::size_t>(p)] = colour;
        s->board.ko = -1;
        s->hash = mix(s->hash ^ (static_cast<std::uint64_t>(p + 7) * 131 +
                                 static_cast<std::uint64_t>(colour)));
      }
      ++n;
    }
    return true;
  };
  if (const JsonArray* init = array(get(req, "initialStones"))) {
    if (!stones_of("initialStones", false, init)) return;
  }
  if (const auto* ip = text(get(req, "initialPlayer")))
    s->to_move = *ip == "W" || *ip == "w" ? 2 : 1;
  if (auto mv = number(get(req, "maxVisits"))) s->max_visits = static_cast<long>(*mv);
  if (auto pr = number(get(req, "priority"))) s->priority = static_cast<std::int64_t>(*pr);
  if (auto re = number(get(req, "reportDuringSearchEvery"))) s->report_every = *re;
  s->own = boolean(get(req, "includeOwnership")).value_or(false);
  s->moves_own = boolean(get(req, "includeMovesOwnership")).value_or(false);
  s->policy = boolean(get(req, "includePolicy")).value_or(false);
  s->pv_visits = boolean(get(req, "includePVVisits")).value_or(false);
  if (const JsonObject* ov = object(get(req, "overrideSettings"))) {
    if (auto mt = number(get(*ov, "maxTime"))) s->max_time = *mt;
    if (auto sp = boolean(get(*ov, "rootSymmetryPruning"))) s->symmetry_pruning = *sp;
  }
  const JsonArray* moves = array(get(req, "moves"));
  if (!moves) return fail("Must specify an array of [player,location] pairs", "moves");
  const std::uint32_t nmoves = static_cast<std::uint32_t>(moves->size());
  std::vector<std::uint32_t> turns;
  if (const JsonArray* listed = array(get(req, "analyzeTurns"))) {
    for (const auto& e : *listed) {
      auto t = number(&e);
      if (!t || *t < 0 || *t > nmoves || *t != std::floor(*t)) {
        return fail("Invalid turn number: " +
                        (t ? std::to_string(static_cast<long>(*t)) : std::string("?")),
                    "analyzeTurns");
      }
      turns.push_back(static_cast<std::uint32_t>(*t));
    }
  }
  if (turns.empty()) turns.push_back(nmoves);
  const Search base = *s;
  // Every move must be legal, whichever turns are analysed.
  if (!stones_of("moves", true, moves)) return;
  auto restrictions = [&](const char* key, std::set<int>& into) {
    if (const JsonArray* list = array(get(req, key))) {
      for (const auto& e : *list) {
        const JsonObject* r = object(&e);
        if (!r) continue;
        const std::string* pl = text(get(*r, "player"));
        int colour = pl && (*pl == "W" || *pl == "w") ? 2 : 1;
        if (colour != s->to_move) continue;
        if (const JsonArray* mvs = array(get(*r, "moves"))) {
          for (const auto& m : *mvs) {
            if (const auto* v = text(&m)) {
              int p = parse_vertex(s->board, *v);
              if (p >= 0) into.insert(p);
            }
          }
        }
      }
    }
  };
  if (g_sc.ignore_queries && g_scripted_deaths) return;
  // One search for each analysed turn, answered under the query's id with its turn number.
  for (std::uint32_t turn : turns) {
    s = std::make_unique<Search>(base);
    JsonArray prefix(moves->begin(), moves->begin() + turn);
    (void)stones_of("moves", true, &prefix);
    s->turn = turn;
    restrictions("avoidMoves", s->avoid);
    restrictions("allowMoves", s->allow);
    g_queue.push_back(std::move(s));
  }
}

void start_searches() {
  while (g_running.size() < PARALLEL && !g_queue.empty()) {
    auto best = std::max_element(g_queue.begin(), g_queue.end(), [](const auto& a, const auto& b) {
      return a->priority < b->priority;
    });
    auto s = std::move(*best);
    g_queue.erase(best);
    s->running = true;
    s->started = Clock::now();
    if (s->report_every)
      s->next_report = s->started + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(*s->report_every));
    g_running.push_back(std::move(s));
  }
}

long visits_now(const Search& s, Clock::time_point now) {
  double secs = std::chrono::duration<double>(now - s.started).count();
  return std::max<long>(1, static_cast<long>(secs * g_sc.visits_per_second));
}

void handle_line(const std::string& line) {
  if (!g_sc.input_log.empty()) {
    std::ofstream f(g_sc.input_log, std::ios::app);
    f << line << "\n";
  }
  JsonValue v;
  try {
    JsonReader r(line);
    v = r.read_value();
    r.expect_end();
  } catch (JsonFailure& f) {
    error_line("could not parse input line as json request: " + line, nullptr, nullptr);
    return;
  }
  const JsonObject* req = object(&v);
  if (!req) {
    error_line("Request line was valid json but was not an object, ignoring: " + line, nullptr,
               nullptr);
    return;
  }
  const std::string* id = text(get(*req, "id"));
  if (!id) {
    error_line("Request must have a string \"id\" field", nullptr, nullptr);
    return;
  }
  if (const JsonValue* act = get(*req, "action")) {
    const std::string* a = text(act);
    if (a && *a == "query_version") {
      JsonObject o;
      o["action"] = "query_version";
      o["id"] = *id;
      if (!g_sc.no_version) {
        o["version"] = g_sc.version;
        o["git_hash"] = "<omitted>";  // as a release build answers
      }
      emit(to_json_text(o), false);
      if (g_sc.pause_after_version_ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(g_sc.pause_after_version_ms));
        g_sc.pause_after_version_ms = 0;
      }
      return;
    }
    if (a && (*a == "terminate" || *a == "terminate_all")) {
      const std::string* tid = text(get(*req, "terminateId"));
      if (*a == "terminate" && !tid) {
        std::string f = "terminateId";
        error_line("Requests for a terminate action must have a string \"terminateId\" field", id,
                   &f);
        return;
      }
      auto matches = [&](const Search& s) { return *a == "terminate_all" || s.id == *tid; };
      // Queued searches end with no results before the acknowledgement; running ones stop and
      // give their final answer after it.
      for (auto it = g_queue.begin(); it != g_queue.end();) {
        if (matches(**it)) {
          JsonObject o;
          o["id"] = (*it)->id;
          o["isDuringSearch"] = false;
          o["noResults"] = true;
          o["turnNumber"] = static_cast<std::uint64_t>((*it)->turn);
          emit(to_json_text(o), true);
          it = g_queue.erase(it);
        } else {
          ++it;
        }
      }
      JsonObject ack;
      ack["action"] = *a;
      ack["id"] = *id;
      if (tid) ack["terminateId"] = *tid;
      emit(to_json_text(ack), false);
      for (auto& s : g_running) {
        if (matches(*s)) s->terminated = true;
      }
      return;
    }
    error_line(
        "'action' field must be 'query_version' or 'query_models' or 'clear_cache' or 'terminate' "
        "or 'terminate_all'",
        nullptr, nullptr);
    return;
  }
  handle_query(*req, *id);
}

void step(Clock::time_point now) {
  for (auto it = g_running.begin(); it != g_running.end();) {
    Search& s = **it;
    long v = visits_now(s, now);
    double secs = std::chrono::duration<double>(now - s.started).count();
    if (s.terminated || v >= s.max_visits || secs >= s.max_time) {
      finish(s, s.terminated ? std::min(v, s.max_visits) : std::min(v, s.max_visits));
      it = g_running.erase(it);
      continue;
    }
    if (s.report_every && now >= s.next_report) {
      emit(to_json_text(answer(s, v, true)), true);
      s.next_report += std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(std::max(*s.report_every, 0.001)));
    }
    ++it;
  }
}

Clock::time_point next_wake(Clock::time_point now) {
  Clock::time_point wake = now + std::chrono::seconds(1);
  for (const auto& s : g_running) {
    auto done =
        s->started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                         static_cast<double>(s->max_visits) / g_sc.visits_per_second));
    wake = std::min(wake, done);
    if (s->report_every) wake = std::min(wake, s->next_report);
    if (s->terminated) wake = now;
  }
  return wake;
}

}  // namespace

std::string model_arg(const std::vector<std::string>& args) {
  std::string path;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "-model") path = args[i + 1];
  return path;
}

// Why the engine would refuse the model file, or none: a file missing or of text is left alone.
std::optional<std::string> model_fault(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  char head[256];
  in.read(head, sizeof head);
  const auto n = static_cast<std::size_t>(in.gcount());
  const bool gzip = n >= 2 && static_cast<unsigned char>(head[0]) == 0x1f &&
                    static_cast<unsigned char>(head[1]) == 0x8b;
  bool bad = false;
  if (gzip) {
    bad = !tavro::engine::model_info::describe_model_file(path).has_value();
  } else {
    for (std::size_t i = 0; i < n && head[i] != '\n'; ++i) {
      const auto c = static_cast<unsigned char>(head[i]);
      if ((c < 0x20 && c != '\r' && c != '\t') || c > 0x7e) bad = true;
    }
  }
  if (!bad) return std::nullopt;
  return "Error parsing model file " + path + ": could not parse the model's header";
}

int contribute_main(const std::vector<std::string>& args);  // contribute.cpp

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "contribute")
    return contribute_main({argv + 1, argv + argc});
  // The engine's `version` names its back end; the stand-in has none to name.
  if (argc > 1 && std::string(argv[1]) == "version") {
    std::printf("KataGo v1.17.2\nGit revision: <omitted>\n");
    return 0;
  }
  std::string scenario;
  if (const char* env = std::getenv("TAVRO_FAKE_KATAGO_SCENARIO")) scenario = env;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--scenario") scenario = args[i + 1];
  }
  if (!scenario.empty()) g_sc = read_scenario(scenario);
  if (!g_sc.argv_file.empty()) {
    std::ofstream f(g_sc.argv_file);
    for (const auto& a : args) f << a << "\n";
  }
  if (args.empty() || args[0] != "analysis") {
    std::fprintf(stderr, "fake-katago: only the analysis command is supported\n");
    return 2;
  }
  if (!g_sc.death_counter.empty()) {
    long count = 0;
    {
      std::ifstream f(g_sc.death_counter);
      f >> count;
    }
    ++count;
    std::ofstream(g_sc.death_counter) << count;
    if (g_sc.die_times && count > *g_sc.die_times) g_scripted_deaths = false;
  }
  if (g_sc.startup_delay_ms > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(g_sc.startup_delay_ms));
  std::fprintf(stderr, "Analysis Engine starting...\n");
  for (const auto& l : g_sc.stderr_lines) std::fprintf(stderr, "%s\n", l.c_str());
  std::fflush(stderr);
  if (auto fault = model_fault(model_arg(args))) {
    std::fprintf(stderr, "After dedups: nnModelFile0 = %s useFP16 auto\n", model_arg(args).c_str());
    std::fprintf(stderr, "terminate called after throwing an instance of 'StringError'\n");
    std::fprintf(stderr, "  what():  %s\n", fault->c_str());
    std::fflush(stderr);
    std::abort();
  }
  for (const auto& g : g_sc.garbage) write_raw(g + (g_sc.crlf ? "\r\n" : "\n"));
  if (g_sc.long_line > 0)
    write_raw(std::string(static_cast<std::size_t>(g_sc.long_line), 'x') + "\n");
  if (g_sc.invalid_utf8) write_raw("bad \xff\xfe bytes \xc3\n");
  if (g_sc.exit_at_start && g_scripted_deaths) scripted_exit();
  std::fprintf(stderr, "Started, ready to begin handling requests\n");
  std::fflush(stderr);
  if (g_sc.ready_delay_ms > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(g_sc.ready_delay_ms));
  if (g_sc.close_stdin) ::close(0);
  if (g_sc.hang || g_sc.close_stdin) {
    while (true) std::this_thread::sleep_for(std::chrono::hours(1));
  }

  // The search threads of the busy scenario: they spin while a search runs, else sleep.
  std::vector<std::thread> busy;
  for (int i = 0; i < g_sc.busy_threads; ++i) {
    busy.emplace_back([] {
      volatile std::uint64_t spin = 0;
      while (true) {
        if (g_searching.load(std::memory_order_relaxed)) {
          for (int k = 0; k < 10000; ++k) spin = spin + 1;
        } else {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
      }
    });
  }
  for (auto& t : busy) t.detach();

  std::string pending;
  bool input_open = true;
  char buf[65536];
  while (input_open || !g_running.empty() || !g_queue.empty()) {
    start_searches();
    auto now = Clock::now();
    step(now);
    start_searches();
    g_searching.store(!g_running.empty(), std::memory_order_relaxed);
    now = Clock::now();
    auto wake = next_wake(now);
    int timeout =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count());
    if (timeout < 0) timeout = 0;
    if (!input_open) {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
      continue;
    }
    pollfd p{0, POLLIN, 0};
    int rc = ::poll(&p, 1, timeout);
    if (rc > 0) {
      ssize_t n = ::read(0, buf, sizeof buf);
      if (n <= 0) {
        // Like the engine: what was asked for is still answered, then the program ends.
        input_open = false;
        continue;
      }
      pending.append(buf, static_cast<std::size_t>(n));
      std::size_t nl;
      while ((nl = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) handle_line(line);
      }
    }
  }
  return 0;
}
