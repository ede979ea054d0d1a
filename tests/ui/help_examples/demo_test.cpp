// The sample game the figures are drawn over: its record, its moves, the analysis of its 28
// positions (the worked example by hand, everything else against a kept copy), and its texts
// taken from the interface language however they are written.
#include "ui/help_examples/kit/demo.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "i18n/localizer.h"

namespace tavro::ui::help_examples {
namespace {

std::string gtp(const tavro::review::Vertex& v) {
  if (!v.present) return "pass";
  return std::string{static_cast<char>('a' + v.x), static_cast<char>('a' + v.y)};
}

const tavro::review::NodeAnalysis& analysis_of(const Demo& d, game::NodeKey key) {
  return d.analysis.analyses.at(key);
}

std::vector<const tavro::review::Candidate*> ranked(const tavro::review::NodeAnalysis& a) {
  std::vector<const tavro::review::Candidate*> out;
  for (const auto& [move, c] : a.candidates) out.push_back(&c);
  std::sort(out.begin(), out.end(), [](auto* x, auto* y) { return x->order < y->order; });
  return out;
}

// One position as text: its root figures, its candidates in order, sums of its maps.
std::string describe(const std::string& name, const tavro::review::NodeAnalysis& a) {
  std::string out =
      fmt::format("{} visits {} score {:.3f} winrate {:.6f} sd {:.3f} to play {}\n", name,
                  a.root->visits, a.root->score_lead, a.root->winrate,
                  a.root->score_stdev.value_or(-1), a.root->current_player.value_or("?"));
  for (const tavro::review::Candidate* c : ranked(a)) {
    std::string pv;
    for (const tavro::review::Vertex& v : c->pv) pv += " " + gtp(v);
    out += fmt::format("  {} order {} visits {} prior {:.2f} score {:.3f} winrate {:.6f} pv{}\n",
                       gtp(c->move), c->order, c->visits, c->prior.value_or(-1), c->score_lead,
                       c->winrate, pv);
  }
  double own = 0, policy = 0;
  for (float v : *a.ownership) own += v;
  for (float v : *a.policy) policy += v;
  out += fmt::format("  ownership sum {:.4f} policy sum {:.4f} pass {:.3f}\n", own, policy,
                     a.policy->back());
  return out;
}

class DemoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    i18n::set_overlay({});
  }
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

TEST_F(DemoGame, TheLinesAndTheirEnds) {
  const Demo d = demo::sample_game();
  ASSERT_EQ(d.main_line.size(), 25u);
  ASSERT_EQ(d.variation.size(), 3u);
  EXPECT_EQ(d.analysis.analyses.size(), 28u);
  EXPECT_EQ(demo::node_at_step(d, 0), d.game.root());
  const game::NodeKey end = demo::node_at_step(d, 24);
  EXPECT_EQ(demo::node_at_step(d, 99), end);
  const game::Move last = *d.game.node_move(end);
  EXPECT_EQ(last.color, game::Color::White);
  EXPECT_EQ(*last.point, (game::Point{7, 1}));  // hb
  EXPECT_EQ(d.game.node(d.main_line[14]).children.size(), 2u);
  EXPECT_EQ(d.game.node(d.main_line[15]).name(), "Turning point");
  EXPECT_EQ(d.game.node(d.variation[0]).name(), "Better");
  EXPECT_EQ(d.game.node(d.main_line[10]).comment(),
            "White's hane here is slow; the corner was the bigger point.");
}

TEST_F(DemoGame, TheWorkedExampleAfterFourteenMoves) {
  const Demo d = demo::sample_game();
  const tavro::review::NodeAnalysis& a = analysis_of(d, d.main_line[14]);
  const auto c = ranked(a);
  ASSERT_EQ(c.size(), 4u);
  const char* moves[] = {"df", "be", "cf", "eg"};
  const std::uint32_t visits[] = {262, 104, 58, 34};
  const double priors[] = {0.41, 0.19, 0.11, 0.07};
  const double scores[] = {4.1, 2.9, 1.6, -3.1};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(gtp(c[i]->move), moves[i]);
    EXPECT_EQ(c[i]->visits, visits[i]);
    EXPECT_DOUBLE_EQ(*c[i]->prior, priors[i]);
    EXPECT_NEAR(c[i]->score_lead, scores[i], 1e-9);
  }
  auto pv = [](const tavro::review::Candidate* k) {
    std::string s;
    for (const auto& v : k->pv) s += gtp(v) + " ";
    return s;
  };
  EXPECT_EQ(pv(c[0]), "df cf eg ");
  EXPECT_EQ(pv(c[3]), "eg cg dg dh eh ");
  EXPECT_NEAR(a.root->winrate, 1 / (1 + std::exp(-4.0 / 3.5)), 1e-12);
  EXPECT_NEAR(*a.root->score_stdev, 5.08, 1e-9);
  EXPECT_EQ(a.root->current_player, "B");
}

TEST_F(DemoGame, OtherPositionsTheirRulesName) {
  const Demo d = demo::sample_game();
  // After 21 moves: the played move a little better than its score, three fillers of their own.
  const auto c21 = ranked(analysis_of(d, d.main_line[21]));
  ASSERT_EQ(c21.size(), 4u);
  EXPECT_NEAR(c21[0]->score_lead, 10.9 - (-0.5) * -1, 1e-9);
  EXPECT_EQ(c21[0]->move, tavro::review::Vertex::at(8, 2));  // ic, the move played next
  // The last node has no played move: four fillers.
  EXPECT_EQ(ranked(analysis_of(d, d.main_line[24])).size(), 4u);
  // The variation's B df: its answer W cf at 0.2, then four fillers.
  const auto v0 = ranked(analysis_of(d, d.variation[0]));
  ASSERT_EQ(v0.size(), 5u);
  EXPECT_EQ(gtp(v0[0]->move), "cf");
  EXPECT_NEAR(v0[0]->score_lead, 4.3 - 0.2 * -1, 1e-9);
  EXPECT_EQ(ranked(analysis_of(d, d.variation[2])).size(), 4u);
  // From move 20 on the top right corner is Black's; not in the variation.
  for (std::size_t k = 20; k < 25; ++k) {
    const auto& own = *analysis_of(d, d.main_line[k]).ownership;
    EXPECT_FLOAT_EQ(own[2 * 9 + 6], 0.92F) << k;
  }
  EXPECT_NE((*analysis_of(d, d.variation[1]).ownership)[2 * 9 + 6], 0.92F);
  // The policy: 0.002 on every other point, the priors on the candidates, 0 for the pass.
  const auto& a14 = analysis_of(d, d.main_line[14]);
  double sum = 0;
  for (float p : *a14.policy) sum += p;
  EXPECT_NEAR(sum, 0.002 * (81 - 4) + 0.41 + 0.19 + 0.11 + 0.07, 1e-5);
  EXPECT_EQ(a14.policy->back(), 0.0F);
}

TEST_F(DemoGame, AllTwentyEightPositionsMatchTheKeptCopy) {
  const Demo d = demo::sample_game();
  std::string text;
  for (std::size_t k = 0; k < d.main_line.size(); ++k)
    text += describe(fmt::format("main {}", k), analysis_of(d, d.main_line[k]));
  for (std::size_t k = 0; k < d.variation.size(); ++k)
    text += describe(fmt::format("variation {}", k), analysis_of(d, d.variation[k]));
  // TAVRO_UPDATE_GOLDEN=1 writes the copy after a deliberate change.
  const std::filesystem::path file = std::filesystem::path(TAVRO_SOURCE_DIR) / "tests" / "ui" /
                                     "help_examples" / "golden" / "demo-analysis.txt";
  if (std::getenv("TAVRO_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(text, kept.str());
}

TEST_F(DemoGame, TranslatedTextsGoInWhateverTheyHold) {
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "help-demo-comment-slow = Slow ] here \\ there )( ; [x]\n"}});
  const Demo d = demo::sample_game();
  EXPECT_EQ(d.game.node(d.main_line[10]).comment(), "Slow ] here \\ there )( ; [x]");
  EXPECT_EQ(d.main_line.size(), 25u);
}

}  // namespace
}  // namespace tavro::ui::help_examples
