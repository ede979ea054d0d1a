// fake-katago contribute: a stand-in for the engine's contribute mode, for tests.
//
//   fake-katago contribute -config FILE -base-dir DIR [-override-config K=V,...]
//
// It reads the configuration the way the engine does (key = value lines; values may be quoted,
// with a backslash escaping the next character; an empty quoted value is an error), prints the
// engine's start-up, download and game lines on standard error (with a date and time in front),
// one self-play JSON record per move on standard output, writes each finished game's record under
// DIR/fake/sgfs/, and ends when "forcequit" (or the end of input) arrives on standard input.
//
// Scripted behaviours come from the file named by TAVRO_FAKE_CONTRIBUTE_SCENARIO, one directive a
// line ("#" starts a comment):
//   games N                games to finish before waiting (default 1; 0 plays on for ever)
//   moves N                moves per game (default 10)
//   board N                board side (default 9)
//   records_per_second N   pace of the self-play records (default 200; 0: as fast as possible)
//   ownership              records carry ownership and policy
//   out TEXT / err TEXT    a raw line on standard output / error at start-up
//   refuse login|email|unsupported|server|exception|error
//                          print the refusal after connecting, then exit with exit_code
//   exit_code N            code of a scripted exit (default 1)
//   exit_after_games       exit with exit_code once the games are done
//   hang_at_start          print nothing and never end on its own
//   ignore_sigterm         SIGTERM is ignored
//   ignore_forcequit       "forcequit" and the end of input are ignored
//   crlf                   end every line with CR LF
//   long_line N            one standard-error line of N bytes at start-up
//   pause_ms N             a pause after those start-up lines
//   config_dump FILE       write the configuration as read, "key=value" a line, to FILE
//   pid_file FILE          write the process id to FILE
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json_value.h"

using namespace tavro::engine;

namespace {

// Acts out a contribute run from a script, with no network or neural net behind it.
// contribute_main loads the scenario into g, reads the configuration, prints the start-up lines
// and then loops, topping up the list of running games and giving each one a move per round. A
// detached thread reads standard input and reaches the loop only through g_quit. g must be loaded
// before the first put, which reads its line-ending setting, and is not changed after that. Game
// ids, moves and win rates are computed from game and move numbers rather than from a random
// source.
struct Scenario {
  long games = 1;
  int moves = 10;
  int board = 9;
  double records_per_second = 200;
  bool ownership = false;
  // Kept in file order; all the output lines are printed before the first error line, however the
  // script mixes them.
  std::vector<std::string> out_lines, err_lines;
  // Empty means that the run is not refused.
  std::string refuse;
  int exit_code = 1;
  bool exit_after_games = false;
  bool hang_at_start = false;
  bool ignore_sigterm = false;
  bool ignore_forcequit = false;
  bool crlf = false;
  long long_line = 0;
  int pause_ms = 0;
  std::string config_dump;
  std::string pid_file;
};

// A null path, which is what getenv gives for an unset variable, yields the defaults. Unknown
// directives are skipped without a message.
Scenario read_scenario(const char* path) {
  Scenario s;
  if (!path) return s;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto sp = line.find(' ');
    std::string key = line.substr(0, sp);
    // Only the first space separates, so "err hello world" gives the key "err" and the text "hello
    // world". A line without a space is all key.
    std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    // The numbers go through atol, atoi and atof, which give 0 for text that is not a number; for
    // games, 0 means no limit.
    if (key == "games")
      s.games = std::atol(rest.c_str());
    else if (key == "moves")
      s.moves = std::atoi(rest.c_str());
    else if (key == "board")
      s.board = std::atoi(rest.c_str());
    else if (key == "records_per_second")
      s.records_per_second = std::atof(rest.c_str());
    else if (key == "ownership")
      s.ownership = true;
    else if (key == "out")
      s.out_lines.push_back(rest);
    else if (key == "err")
      s.err_lines.push_back(rest);
    else if (key == "refuse")
      s.refuse = rest;
    else if (key == "exit_code")
      s.exit_code = std::atoi(rest.c_str());
    else if (key == "exit_after_games")
      s.exit_after_games = true;
    else if (key == "hang_at_start")
      s.hang_at_start = true;
    else if (key == "ignore_sigterm")
      s.ignore_sigterm = true;
    else if (key == "ignore_forcequit")
      s.ignore_forcequit = true;
    else if (key == "crlf")
      s.crlf = true;
    else if (key == "long_line")
      s.long_line = std::atol(rest.c_str());
    else if (key == "pause_ms")
      s.pause_ms = std::atoi(rest.c_str());
    else if (key == "config_dump")
      s.config_dump = rest;
    else if (key == "pid_file")
      s.pid_file = rest;
  }
  return s;
}

Scenario g;
// Held for a whole line, its ending and the flush. One lock covers both output streams.
std::mutex g_out;
// Atomic because the input thread sets it while the main loop polls it.
std::atomic<bool> g_quit{false};

// Flushes after each line, so a reader on a pipe sees it at once and nothing is left in the buffer
// when refuse ends the process with _Exit.
void put(FILE* f, const std::string& text) {
  std::lock_guard lock(g_out);
  std::fputs(text.c_str(), f);
  std::fputs(g.crlf ? "\r\n" : "\n", f);
  std::fflush(f);
}

// Uses UTC, which is why the +0000 offset can be a fixed part of the format.
std::string stamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S+0000: ", &tm);
  return buf;
}

void progress(const std::string& message) { put(stderr, stamp() + message); }

// The engine's config grammar: "key = value"; a value in double quotes may hold escapes.
std::optional<std::map<std::string, std::string>> read_config(const std::string& path,
                                                              std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "could not open config file " + path;
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    auto first = line.find_first_not_of(" \t");
    // A comment is recognised only at the start of a line, after blanks; a '#' further on belongs
    // to the value.
    if (first == std::string::npos || line[first] == '#') continue;
    // The first '=' splits the line, so a value may contain more of them: "a = b=c" gives the key
    // "a" and the value "b=c".
    auto eq = line.find('=');
    if (eq == std::string::npos) {
      error = "could not parse line: " + line;
      return std::nullopt;
    }
    std::string key = line.substr(first, eq - first);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    std::string raw = line.substr(eq + 1);
    auto v0 = raw.find_first_not_of(" \t");
    // Nothing after the '=' leaves an empty value, which is accepted here; only an empty value in
    // quotes is an error.
    raw = v0 == std::string::npos ? "" : raw.substr(v0);
    std::string value;
    if (!raw.empty() && raw[0] == '"') {
      bool closed = false;
      for (std::size_t i = 1; i < raw.size(); ++i) {
        // Tested before the closing quote, so an escaped quote stays in the value: "a\"b" is read
        // as a"b. The character after the backslash is taken literally, so \n gives the letter n,
        // not a line break.
        if (raw[i] == '\\' && i + 1 < raw.size()) {
          value.push_back(raw[++i]);
        } else if (raw[i] == '"') {
          closed = true;
          // Whatever follows the closing quote is ignored.
          break;
        } else {
          value.push_back(raw[i]);
        }
      }
      if (!closed || value.empty()) {
        error = "bad quoted value for " + key;
        return std::nullopt;
      }
    } else {
      while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.pop_back();
      value = raw;
    }
    // A repeated key is an error, even with the same value, rather than the last one winning.
    if (out.count(key)) {
      error = "duplicate key " + key;
      return std::nullopt;
    }
    out[key] = value;
  }
  return out;
}

// Scrambles the bits so that neighbouring inputs give unrelated results; the same input gives the
// same output each time. The unsigned product wraps, which is well defined.
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

constexpr const char* COLS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

struct Game {
  std::string id;
  int side = 9;
  // side * side entries, row by row from the top: 0 is empty, 1 black, 2 white. The opponent of a
  // colour is therefore 3 - colour.
  std::vector<int> cells;
  std::vector<std::pair<int, int>> moves;  // colour, point (-1 pass)
  int to_move = 1;
  bool rating = false;
  int number = 0;

  // Rows are numbered from the bottom while indices run from the top. On side 9, point 10 is
  // column 1 and row 1, giving "B8".
  std::string vertex(int i) const {
    if (i < 0) return "pass";
    return std::string(1, COLS[i % side]) + std::to_string(side - i / side);
  }
  template <class F>
  void around(int i, F f) const {
    int x = i % side, y = i / side;
    if (x > 0) f(i - 1);
    if (x + 1 < side) f(i + 1);
    if (y > 0) f(i - side);
    if (y + 1 < side) f(i + side);
  }
  // Flood-fills the chain that holds the stone at i and counts the empty points next to it. A
  // non-null chain receives every stone found, i included; pass null when only the count matters.
  int liberties(int i, std::vector<int>* chain) const {
    std::vector<int> stack{i}, seen(cells.size(), 0), libs(cells.size(), 0);
    seen[static_cast<std::size_t>(i)] = 1;
    int count = 0;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      if (chain) chain->push_back(p);
      around(p, [&](int n) {
        auto un = static_cast<std::size_t>(n);
        // An empty point can touch several stones of the chain; the mark makes it count once.
        if (cells[un] == 0 && !libs[un]) {
          libs[un] = 1;
          ++count;
        } else if (cells[un] == cells[static_cast<std::size_t>(i)] && !seen[un]) {
          seen[un] = 1;
          stack.push_back(n);
        }
      });
    }
    return count;
  }
  // Places a stone and removes what it captures. It returns false for an occupied point or a move
  // that leaves its own chain without liberties, and the board is then as before. The index must
  // lie on the board; a pass is not handled here.
  bool play(int colour, int i) {
    auto ui = static_cast<std::size_t>(i);
    if (cells[ui] != 0) return false;
    cells[ui] = colour;
    bool captured = false;
    around(i, [&](int n) {
      if (cells[static_cast<std::size_t>(n)] == 3 - colour) {
        std::vector<int> chain;
        // The new stone is already on the board, so it has taken its liberty from the neighbouring
        // chain. If two neighbours belong to one captured chain, the second is empty by the time
        // it is visited and is skipped.
        if (liberties(n, &chain) == 0) {
          for (int s : chain) cells[static_cast<std::size_t>(s)] = 0;
          captured = true;
        }
      }
    });
    // Own liberties are tested only after captures: a stone that takes something gains the emptied
    // points and is legal even if it had no liberty when placed.
    if (!captured && liberties(i, nullptr) == 0) {
      cells[ui] = 0;
      return false;
    }
    return true;
  }
  // The stand-in's own evaluation: points in a hashed order, the first playable one.
  int choose() const {
    const int n = side * side;
    // The start depends on the game's id and the number of moves so far, so it shifts from move to
    // move.
    const auto start = static_cast<int>(mix(std::hash<std::string>{}(id) + moves.size()) %
                                        static_cast<std::uint64_t>(n));
    for (int k = 0; k < n; ++k) {
      // Steps through the board seven points at a time, wrapping round. On side 9, 7 and 81 share
      // no factor, so 81 steps reach each point once; from start 78 the order is 78, 4, 11.
      int i = (start + k * 7) % n;
      if (cells[static_cast<std::size_t>(i)] != 0) continue;
      // The trial runs on a copy because play changes the cells when it succeeds.
      Game copy = *this;
      if (copy.play(to_move, i)) return i;
    }
    return -1;
  }
};

JsonValue stone(const std::string& player, const std::string& vertex) {
  return JsonValue(JsonArray{JsonValue(player), JsonValue(vertex)});
}

// Describes the position before the chosen move, so it has to be called before that move is played
// and to_move switches. turn is the number of moves already made.
std::string record(const Game& game, int turn, int chosen) {
  JsonObject o;
  o.emplace("gameId", game.id);
  std::string black = "fake-b6", white = game.rating ? "fake-b10" : "fake-b6";
  o.emplace("blackPlayer", black);
  o.emplace("whitePlayer", white);
  o.emplace("boardXSize", game.side);
  o.emplace("boardYSize", game.side);
  JsonObject rules;
  rules.emplace("ko", "POSITIONAL");
  rules.emplace("scoring", "AREA");
  rules.emplace("tax", "NONE");
  rules.emplace("suicide", true);
  rules.emplace("hasButton", false);
  rules.emplace("whiteHandicapBonus", "0");
  rules.emplace("friendlyPassOk", true);
  rules.emplace("komi", 7.0);
  o.emplace("rules", JsonValue(std::move(rules)));
  o.emplace("initialStones", JsonValue(JsonArray{}));
  o.emplace("initialPlayer", "B");
  o.emplace("initialTurnNumber", 0);
  JsonArray moves;
  for (const auto& [c, p] : game.moves) moves.push_back(stone(c == 1 ? "B" : "W", game.vertex(p)));
  o.emplace("moves", JsonValue(std::move(moves)));
  o.emplace("turnNumber", turn);
  o.emplace("move", stone(game.to_move == 1 ? "B" : "W", game.vertex(chosen)));
  JsonObject root;
  // The sine keeps the win rate between 0.1 and 0.9, so the score lead stays within 8 points
  // either way. Game 1 at turn 0 gives 0.5 + 0.4 * sin(1), about 0.84, and a lead of about 6.7.
  const double wr = 0.5 + 0.4 * std::sin(turn * 0.1 + static_cast<double>(game.number));
  root.emplace("visits", 400);
  root.emplace("winrate", wr);
  root.emplace("scoreLead", (wr - 0.5) * 20);
  root.emplace("currentPlayer", game.to_move == 1 ? "B" : "W");
  o.emplace("rootInfo", JsonValue(std::move(root)));
  JsonArray infos;
  JsonObject best;
  best.emplace("move", game.vertex(chosen));
  best.emplace("visits", 380);
  best.emplace("winrate", wr);
  best.emplace("scoreLead", (wr - 0.5) * 20);
  best.emplace("prior", 0.6);
  best.emplace("order", 0);
  best.emplace("pv", JsonValue(JsonArray{JsonValue(game.vertex(chosen))}));
  infos.push_back(JsonValue(std::move(best)));
  o.emplace("moveInfos", JsonValue(std::move(infos)));
  if (g.ownership) {
    JsonArray own, pol;
    for (std::size_t i = 0; i < game.cells.size(); ++i) {
      // Ownership is 0.9 on black stones and -0.9 on white ones; empty points get small values
      // from 0 to 0.06 that vary with the index.
      own.push_back(JsonValue(game.cells[i] == 1   ? 0.9
                              : game.cells[i] == 2 ? -0.9
                                                   : 0.01 * static_cast<double>(i % 7)));
      // Occupied points are marked -1, and empty ones share equal weights of 1 / cells, about
      // 0.012 on side 9.
      pol.push_back(
          JsonValue(game.cells[i] == 0 ? 1.0 / static_cast<double>(game.cells.size()) : -1.0));
    }
    // One entry more than the board has points, so 82 on side 9.
    pol.push_back(JsonValue(0.001));
    o.emplace("ownership", JsonValue(std::move(own)));
    o.emplace("policy", JsonValue(std::move(pol)));
  } else {
    // The key stays present as null when the option is off, while policy is left out altogether.
    o.emplace("ownership", JsonValue(nullptr));
  }
  return to_json_text(JsonValue(std::move(o)));
}

std::string sgf_of(const Game& game) {
  // The result depends only on the game number: odd games go to white by resignation, even ones to
  // black by 3.5.
  std::string s = "(;FF[4]GM[1]SZ[" + std::to_string(game.side) + "]KM[7]PB[fake-b6]PW[" +
                  std::string(game.rating ? "fake-b10" : "fake-b6") + "]RE[" +
                  (game.number % 2 ? "W+R" : "B+3.5") + "]";
  for (const auto& [c, p] : game.moves) {
    s += c == 1 ? ";B[" : ";W[";
    // A pass leaves the brackets empty. Otherwise column comes first, then row from the top: point
    // 10 on side 9 is "bb".
    if (p >= 0) {
      s.push_back(static_cast<char>('a' + p % game.side));
      s.push_back(static_cast<char>('a' + p / game.side));
    }
    s += "]";
  }
  return s + ")\n";
}

// Runs on its own thread because getline blocks. Lines other than "forcequit" are read and
// dropped.
void watch_stdin() {
  std::string line;
  while (std::getline(std::cin, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line == "forcequit" && !g.ignore_forcequit) {
      g_quit = true;
      return;
    }
  }
  // Reached at the end of input, which stops the run in the same way as the command.
  if (!g.ignore_forcequit) g_quit = true;
}

// The kinds differ in form as well as text: "email" goes to standard output, "unsupported" and
// "exception" carry no time stamp, and an unknown kind falls through to the last message.
[[noreturn]] void refuse(const std::string& kind, int code) {
  if (kind == "login") {
    progress("Server returned error 401: {\"detail\":\"Invalid username/password\"}");
  } else if (kind == "email") {
    put(stdout,
        stamp() +
            "Server returned error 400: Please Verify Your Email address first. Did you verify?");
  } else if (kind == "unsupported") {
    put(stderr, "This version of KataGo was NOT compiled with support for distributed training");
  } else if (kind == "server") {
    progress("Server returned error 503: Service unavailable.  Did you verify your network?");
  } else if (kind == "exception") {
    put(stderr,
        "libc++abi: terminating due to uncaught exception of type StringError: model download "
        "failed");
  } else {
    progress("ERROR: could not open the training data folder");
  }
  // Ends at once, without running static destructors while the input thread may still be blocked
  // on std::cin.
  std::_Exit(code);
}

}  // namespace

int contribute_main(const std::vector<std::string>& args) {
  g = read_scenario(std::getenv("TAVRO_FAKE_CONTRIBUTE_SCENARIO"));
  // Written before the hang below, so a hanging process can still be found by its id. The
  // temporary stream closes the file at the end of the statement.
  if (!g.pid_file.empty()) std::ofstream(g.pid_file) << ::getpid();
  // Set before the hang as well, so both directives can be combined.
  if (g.ignore_sigterm) std::signal(SIGTERM, SIG_IGN);
  if (g.hang_at_start) {
    // pause returns after a signal handler has run, hence the loop.
    for (;;) ::pause();
  }
  std::string config, base;
  // Stops one short of the end so that args[i + 1] exists; an option given last, without a value,
  // is ignored, as are unknown options.
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "-config") config = args[i + 1];
    if (args[i] == "-base-dir") base = args[i + 1];
  }
  std::string error;
  auto cfg = read_config(config, error);
  if (!cfg) {
    put(stderr,
        "libc++abi: terminating due to uncaught exception of type ConfigParsingError: " + error);
    // This code is fixed; the scenario's exit_code does not apply to a bad configuration.
    return 134;
  }
  if (!g.config_dump.empty()) {
    std::ofstream dump(g.config_dump);
    for (const auto& [k, v] : *cfg) dump << k << "=" << v << "\n";
  }
  for (const auto& l : g.out_lines) put(stdout, l);
  for (const auto& l : g.err_lines) put(stderr, l);
  // The line ending comes on top of the requested length.
  if (g.long_line > 0) put(stderr, std::string(static_cast<std::size_t>(g.long_line), 'x'));
  if (g.pause_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(g.pause_ms));
  // Started only after the pause, so a command sent during it is acted on afterwards.
  std::thread(watch_stdin).detach();

  progress("Attempting to connect to server");
  if (!g.refuse.empty()) refuse(g.refuse, g.exit_code);
  progress("Beginning download of model https://example.invalid/networks/fake-b6.bin.gz");
  progress(
      "Downloaded 500 / 1000 bytes for model: https://example.invalid/networks/fake-b6.bin.gz");
  progress(
      "Done downloading 1000 bytes for model: https://example.invalid/networks/fake-b6.bin.gz");
  progress("Running tiny net to sanity-check that GPU is working");
  progress("Testing loaded net");

  long simultaneous = 1;
  // A missing key, 0, a negative number or text that is not a number all end up as one game at a
  // time.
  if (auto it = cfg->find("maxSimultaneousGames"); it != cfg->end())
    simultaneous = std::max(1L, std::atol(it->second.c_str()));
  const std::filesystem::path sgfs = std::filesystem::path(base) / "fake" / "sgfs";
  std::filesystem::create_directories(sgfs);

  // The interval lies between any two records, not between those of one game: at 200 a second it
  // is 5 ms, shared by all running games.
  const auto pause_between = g.records_per_second > 0
                                 ? std::chrono::duration<double>(1.0 / g.records_per_second)
                                 : std::chrono::duration<double>(0);
  auto next = std::chrono::steady_clock::now();
  long started = 0, finished = 0, records = 0;
  std::vector<Game> playing;
  auto start_game = [&] {
    Game game;
    game.number = static_cast<int>(++started);
    game.side = g.board;
    game.cells.assign(static_cast<std::size_t>(g.board * g.board), 0);
    // Every fifth game, 5, 10 and so on, is a rating game, which changes white's name and the
    // progress lines.
    game.rating = game.number % 5 == 0;
    // Sixteen hexadecimal digits and the terminating zero. The id depends only on the game number,
    // so a later run with the same base directory overwrites the same SGF files.
    char id[17];
    std::snprintf(
        id, sizeof id, "%016llX",
        static_cast<unsigned long long>(mix(static_cast<std::uint64_t>(game.number) + 12345)));
    game.id = id;
    progress("Starting game " + std::to_string(game.number) +
             (game.rating ? " (rating)" : " (training)"));
    playing.push_back(std::move(game));
  };
  while (!g_quit) {
    // Tops up the list before each round, so a finished game is replaced in the next round. This
    // also keeps push_back, which may move the games in memory, away from the reference held in
    // the loop below.
    while ((g.games == 0 || started < g.games) && static_cast<long>(playing.size()) < simultaneous)
      start_game();
    // Empty here means that the limit on games is reached and the last one has finished. The run
    // then exits or polls every 10 ms until told to stop.
    if (playing.empty()) {
      if (g.exit_after_games) return g.exit_code;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    for (std::size_t k = 0; k < playing.size() && !g_quit;) {
      Game& game = playing[k];
      // Checked before a move is made: with moves 10, the visit after the tenth move ends the game
      // and prints no record.
      if (static_cast<int>(game.moves.size()) >= g.moves) {
        const auto path = sgfs / (game.id + ".sgf");
        // The file is written and closed before the line below names it. The .npz path in that
        // line is only reported; nothing is written there.
        std::ofstream(path) << sgf_of(game);
        progress("Finished game " + std::to_string(game.number) +
                 (game.rating ? " (rating)" : " (training)") + ", uploaded sgf " + path.string() +
                 " and training data " +
                 (std::filesystem::path(base) / "fake" / "tdata" / (game.id + ".npz")).string() +
                 " (10 rows)");
        ++finished;
        playing.erase(playing.begin() + static_cast<long>(k));
        // No ++k here: after the erase, the following game sits at index k and still needs its
        // turn.
        continue;
      }
      int chosen = game.choose();
      // Printed first because the record needs the board and the side to move as they are before
      // this move.
      put(stdout, record(game, static_cast<int>(game.moves.size()), chosen));
      // A pass, -1, changes no cells but is still added to the move list.
      if (chosen >= 0) game.play(game.to_move, chosen);
      game.moves.emplace_back(game.to_move, chosen);
      game.to_move = 3 - game.to_move;
      ++k;
      if (++records % 1000 == 0)
        progress("Performance: in the last while, " + std::to_string(records) +
                 " nn evals (812.5/sec)");
      if (pause_between.count() > 0) {
        // Advances a fixed schedule instead of sleeping a fixed time, so the work between records
        // does not slow the pace; after a delay, records follow without a wait until it has caught
        // up.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(pause_between);
        std::this_thread::sleep_until(next);
      }
    }
  }
  progress("Signal to stop (forcequit) detected, cleaning up threads");
  return 0;
}
