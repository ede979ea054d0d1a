// The built-in reviewed sample: a real game with the engine's real answers, which the review reads
// as it reads the answers themselves.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/startup/startup.h"
#include "make.h"
#include "review/report.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "support/shared_data.h"
#include "support/temp_dir.h"

extern char** environ;

namespace tavro::sample_game {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shared game and its answers, or empty texts when the folder is absent.
struct SharedGame {
  std::string sgf;
  std::string answers;
  bool present() const { return !sgf.empty() && !answers.empty(); }
};
SharedGame shared_game() {
  const auto dir = tavro::testing::shared_dir("engine/sample-game");
  return {read_file(dir / "game.sgf"), read_file(dir / "analysis.answers.jsonl")};
}
#define SKIP_WITHOUT_SHARED(g)                \
  if (!(g).present())                         \
  GTEST_SKIP() << "no shared sample game in " \
               << tavro::testing::shared_dir("engine/sample-game").string()

// The sample as the program opens it: the record read, the stored analysis loaded.
struct Opened {
  game::Game game;
  review::AnalysisStore store;
};
Opened open_sample() {
  auto parsed = sgf::parse(app::startup::screenshots::sample_record());
  EXPECT_TRUE(parsed.has_value());
  auto g = sgf::game_from_record::load_sgf(parsed->games.front());
  EXPECT_TRUE(g.has_value());
  auto loaded = review::sgf_props::load_analysis(*g);
  EXPECT_TRUE(loaded.failures.empty());
  return {std::move(*g), std::move(loaded.store)};
}

// What the review makes of a game: each move's class, the players' figures, the findings.
struct Review {
  std::vector<std::optional<review::MoveClass>> classes;  // per move, in line order
  review::ReviewReport report;
  std::vector<std::uint32_t> findings;    // the kept losses' move numbers
  std::vector<std::uint32_t> highlights;  // the highlights' move numbers
};
Review review_of(const game::Game& game, const review::AnalysisStore& store) {
  const auto classes = review::MoveClasses::defaults();
  const auto line = review::main_line_of(game);
  Review r;
  for (const auto& node : line.nodes) {
    if (!node.move) continue;
    auto loss = review::move_loss(store.analyses, node);
    r.classes.push_back(loss ? std::optional(classes.class_of(*loss)) : std::nullopt);
  }
  r.report = review::build_report(line, store.analyses, classes, 0, 1e9);
  const review::FindingSettings settings;
  for (const auto& f :
       review::select_findings(line, store.analyses, classes, settings, review::COLOUR_EITHER).kept)
    r.findings.push_back(f.move_number);
  for (const auto& f :
       review::highlights(line, store.analyses, classes, settings, review::COLOUR_EITHER))
    r.highlights.push_back(f.move_number);
  return r;
}

TEST(SampleGame, TheProgramCarriesWhatTheToolMakesOfTheSharedGame) {
  const auto shared = shared_game();
  SKIP_WITHOUT_SHARED(shared);
  auto record = make_record(shared.sgf, shared.answers);
  ASSERT_TRUE(record.has_value()) << record.error();
  // A difference means src/app/startup/sample_record.sgf is stale: run tools/sample-game.
  EXPECT_TRUE(*record == app::startup::screenshots::sample_record());
}

// The tool's exit status when run with these arguments, or -1 when it cannot be run.
int run_tool(std::vector<std::string> args) {
  args.insert(args.begin(), TAVRO_SAMPLE_GAME);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, TAVRO_SAMPLE_GAME, nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Running the tool on the shared game, as one makes the sample again, gives byte for byte the file
// the build puts into the program.
TEST(SampleGame, TheToolWritesTheFileTheProgramBuildsIn) {
  const auto shared = shared_game();
  SKIP_WITHOUT_SHARED(shared);
  const auto dir = tavro::testing::shared_dir("engine/sample-game");
  const tavro::testing::TempDir out_dir("tavro-sample-game");
  const auto out = out_dir / "sample_record.sgf";
  ASSERT_EQ(run_tool({(dir / "game.sgf").string(), (dir / "analysis.answers.jsonl").string(),
                      out.string()}),
            0);
  const std::string written = read_file(out);
  const std::string carried =
      read_file(fs::path(TAVRO_SOURCE_DIR) / "src" / "app" / "startup" / "sample_record.sgf");
  EXPECT_EQ(written.size(), carried.size());
  EXPECT_TRUE(written == carried);
  EXPECT_TRUE(written == app::startup::screenshots::sample_record());

  // A missing input writes nothing and says so.
  const auto none = out_dir / "none.sgf";
  EXPECT_EQ(run_tool({(out_dir / "missing.sgf").string(), (dir / "analysis.answers.jsonl").string(),
                      none.string()}),
            1);
  EXPECT_FALSE(fs::exists(none));
}

TEST(SampleGame, ItsReviewIsTheReviewOfTheRealAnswers) {
  const auto shared = shared_game();
  SKIP_WITHOUT_SHARED(shared);
  // The answers as the App merges them from the engine, against the sample read as a record.
  auto real = review_game(shared.sgf, shared.answers);
  ASSERT_TRUE(real.has_value()) << real.error();
  const Review expected = review_of(real->game, real->store);
  const Opened sample = open_sample();
  const Review got = review_of(sample.game, sample.store);

  EXPECT_EQ(got.classes, expected.classes);
  EXPECT_EQ(got.report.class_counts, expected.report.class_counts);
  EXPECT_EQ(got.findings, expected.findings);
  EXPECT_EQ(got.highlights, expected.highlights);
  for (auto side : {&review::ReviewReport::black, &review::ReviewReport::white}) {
    const auto& a = got.report.*side;
    const auto& b = expected.report.*side;
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_NEAR(a.accuracy, b.accuracy, 0.05);
    EXPECT_NEAR(a.mean_loss, b.mean_loss, 0.01);
    EXPECT_NEAR(a.top_move_rate, b.top_move_rate, 1e-9);
  }
}

TEST(SampleGame, AReviewedGameOfItsOwnWithAnalysisOnEveryNode) {
  const Opened sample = open_sample();
  const auto& game = sample.game;
  const auto line = game.main_line();
  ASSERT_EQ(line.size(), 84u);
  EXPECT_EQ(game.komi(), 6.5);
  const auto& root = game.node(game.root()).properties;
  EXPECT_EQ(game::props::first_value(root, "RE").value_or(""), "B+R");
  for (const char* id : {"PB", "PW"}) {
    auto name = game::props::first_value(root, id);
    ASSERT_TRUE(name.has_value()) << id;
    EXPECT_NE(*name, "Black");
    EXPECT_NE(*name, "White");
  }
  EXPECT_TRUE(game::props::first_value(root, "DT").has_value());
  EXPECT_TRUE(game::props::first_value(root, "EV").has_value());
  EXPECT_EQ(sample.store.models, std::set<std::string>{std::string(MODEL)});

  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto& props = game.node(line[i]).properties;
    EXPECT_TRUE(game::props::has(props, "TVA")) << i;
    EXPECT_TRUE(game::props::has(props, "SBKV")) << i;
    EXPECT_TRUE(game::props::has(props, "SBKS")) << i;
    auto it = sample.store.analyses.find(line[i]);
    ASSERT_NE(it, sample.store.analyses.end()) << i;
    const auto& a = it->second;
    ASSERT_TRUE(a.root.has_value()) << i;
    EXPECT_GE(a.root->visits, 400u) << i;
    ASSERT_TRUE(a.ownership.has_value()) << i;
    EXPECT_EQ(a.ownership->size(), 361u) << i;
    ASSERT_TRUE(a.policy.has_value()) << i;
    EXPECT_EQ(a.policy->size(), 362u) << i;
    EXPECT_FALSE(a.candidates.empty()) << i;
  }
  // Black's estimate climbs from an even game to a won one.
  const auto& first = sample.store.analyses.at(line.front()).root;
  const auto& last = sample.store.analyses.at(line.back()).root;
  EXPECT_NEAR(first->winrate, 0.51, 0.02);
  EXPECT_GT(last->winrate, 0.9);
  EXPECT_GT(last->score_lead, 15.0);
}

// The figures every panel of the scenes shows: Black plays near the engine's choice throughout,
// White from its best move to inaccuracies.
TEST(SampleGame, BlackPlaysWellAndWhiteLosesItsWay) {
  const Opened sample = open_sample();
  const Review r = review_of(sample.game, sample.store);
  ASSERT_EQ(r.classes.size(), 83u);
  EXPECT_EQ(r.report.black.moves, 42u);
  EXPECT_EQ(r.report.white.moves, 41u);
  // Best class first: (Black, White).
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> counts{{38, 28}, {4, 8}, {0, 3},
                                                                    {0, 2},   {0, 0}, {0, 0}};
  EXPECT_EQ(r.report.class_counts, counts);
  EXPECT_NEAR(r.report.black.accuracy, 96.7, 0.1);
  EXPECT_NEAR(r.report.white.accuracy, 81.2, 0.1);
  EXPECT_FALSE(r.findings.empty());
  for (auto move : r.findings) EXPECT_EQ(move % 2, 0u) << "move " << move << " is Black's";
}

TEST(SampleGame, AnswersThatDoNotFitTheGameAreRefused) {
  const std::string game = "(;GM[1]FF[4]SZ[19]KM[6.5];B[pd];W[dp])";
  struct Case {
    std::string answers;
    std::string error;
  };
  const std::string pos0 =
      R"({"id":"pos0","isDuringSearch":false,"moveInfos":[],"rootInfo":{"visits":400,)"
      R"("winrate":0.5,"scoreLead":0.5}})";
  const Case cases[] = {
      {pos0, "1 answers for 3 positions"},
      {pos0 + "\n" + pos0 + "\n" + pos0, "answer 1 is for pos0"},
      {pos0 + "\nnot json\n" + pos0, "answer 1 cannot be read"},
  };
  for (const auto& c : cases) {
    auto r = make_record(game, c.answers);
    ASSERT_FALSE(r.has_value()) << c.error;
    EXPECT_EQ(r.error(), c.error);
  }
}

}  // namespace
}  // namespace tavro::sample_game
