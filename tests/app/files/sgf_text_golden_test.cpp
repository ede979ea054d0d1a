// The SGF text of an analysed game, byte for byte. The writer and the analysis payload encoder
// are tuned for speed; these fingerprints were taken from the straightforward writer before, so
// any change to the bytes a save produces shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "app/files/record.h"
#include "review/sgf/tavro.h"

namespace tavro::app::files {
namespace {

std::uint64_t fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

std::string point(int i) {
  std::string p;
  p += static_cast<char>('a' + i % 19);
  p += static_cast<char>('a' + (i / 19) % 19);
  return p;
}

// A game with a comment that needs escaping, a variation, foreign properties and, on most
// nodes, analysis of every kind the program writes (maps, candidates, explored lines); a few
// nodes carry imported or unreadable analysis that saving keeps as it was.
struct Fixture {
  OpenedRecord record;
};

Fixture analysed(int moves) {
  std::string s = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black \\] player]XX[foreign]C[a \\\\ b]";
  for (int i = 0; i < moves; ++i) {
    s += std::string(";") + (i % 2 ? "W[" : "B[") + point(i * 7) + "]";
    if (i == 5) s += "C[note]LZ[broken]";
  }
  s += "(;B[ss])(;W[rr]TVA[not a payload]))";
  auto r = read_record(s, "golden.sgf");
  EXPECT_TRUE(r.has_value());
  Fixture f{std::move(*r)};
  std::mt19937 rng(7);
  auto unit = [&] { return static_cast<float>(rng() % 20001) / 10000.0F - 1.0F; };
  int index = 0;
  for (auto key : f.record.game.all_nodes()) {
    ++index;
    if (index % 13 == 0) continue;  // no analysis
    review::NodeAnalysis n;
    n.root = review::RootInfo{};
    n.root->visits = 100 + static_cast<std::uint32_t>(rng() % 5000);
    n.root->winrate = 0.3 + 0.4 * (unit() + 1) / 2;
    n.root->score_lead = unit() * 10;
    if (index % 3 == 0) n.root->score_stdev = 12.5;
    n.ownership = std::vector<float>(361);
    for (auto& v : *n.ownership) v = unit();
    n.policy = std::vector<float>(362);
    for (auto& v : *n.policy) v = (unit() + 1) / 362;
    (*n.policy)[17] = -1;
    for (int c = 0; c < 8; ++c) {
      review::Candidate cand;
      cand.move = review::Vertex::at(static_cast<std::uint8_t>(c),
                                     static_cast<std::uint8_t>((c * 5 + index) % 19));
      cand.visits = 10 + static_cast<std::uint32_t>(rng() % 900);
      cand.winrate = 0.5 + unit() / 4;
      cand.score_lead = unit() * 5;
      cand.prior = 0.01 * (c + 1);
      cand.order = static_cast<std::uint32_t>(c);
      for (int p = 0; p < 6; ++p)
        cand.pv.push_back(review::Vertex::at(static_cast<std::uint8_t>(p), 5));
      n.candidates.emplace(cand.move, cand);
    }
    n.completed = index % 4 != 0;
    n.visits_requested = 1000;
    n.origin = index % 17 == 0 ? review::AnalysisOrigin::Lizzie : review::AnalysisOrigin::Engine;
    if (index % 7 == 0) {
      review::NodeAnalysis end = n;
      end.ownership.reset();
      f.record.analysis.explored[key].emplace(std::vector<review::Vertex>{review::Vertex::at(3, 3)},
                                              end);
      f.record.analysis.explored[key].emplace(
          std::vector<review::Vertex>{review::Vertex::at(3, 3), review::Vertex::at(15, 15)}, end);
    }
    if (index % 29 == 0) {
      f.record.analysis.unreadable.insert(key);
      continue;
    }
    f.record.analysis.analyses.emplace(key, std::move(n));
  }
  f.record.analysis.models = {"kata1-b18c384nbt", "kata1-b28c512nbt"};
  return f;
}

TEST(SgfTextGolden, AnalysedGameIsWrittenByteForByte) {
  auto f = analysed(120);
  struct Case {
    review::payload::IncludeMaps maps;
    std::size_t size;
    std::uint64_t fingerprint;
  } cases[] = {
      {review::payload::IncludeMaps::Yes, 182759, 804708774359171762ULL},
      {review::payload::IncludeMaps::No, 20383, 9149998922305661232ULL},
  };
  for (const auto& c : cases) {
    auto text = review::document::to_sgf_text(f.record.game, &f.record.analysis, c.maps);
    EXPECT_EQ(text.size(), c.size);
    EXPECT_EQ(fnv1a(text), c.fingerprint);
  }
  // Without a store: no analysis at all, foreign properties kept.
  auto plain =
      review::document::to_sgf_text(f.record.game, nullptr, review::payload::IncludeMaps::Yes);
  EXPECT_EQ(plain.size(), 960U);
  EXPECT_EQ(fnv1a(plain), 8013956803748078018ULL);
  EXPECT_NE(plain.find("XX[foreign]"), std::string::npos);
  EXPECT_NE(plain.find("PB[Black \\] player]"), std::string::npos);
}

}  // namespace
}  // namespace tavro::app::files
