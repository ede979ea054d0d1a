/*
 * Checks the stored form of a node analysis layer by layer: base85 text, raw deflate, half floats
 * and the record bytes inside the container. Random analyses pass through encode and decode and
 * are compared within the rounding that the format allows. Other tests read single bytes of an
 * encoded record or decode hand-built ones, so they pin the byte layout and not only the round
 * trip. Malformed input must come back as an error whose text is checked through message_of.
 */
#include "review/sgf/payload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fixtures.h"
#include "review/sgf/wire.h"

namespace tavro::review {
namespace {

using payload::IncludeMaps;
using wire::Bytes;

Bytes container_of(const std::string& text) { return wire::base85_decode(text).value(); }

// A successful decode becomes "(decoded)", so one string comparison both demands an error and
// shows what happened instead.
std::string message_of(const std::expected<payload::DecodedPayload, AnalysisReadError>& r) {
  if (r) return "(decoded)";
  return version_error_text(r.error());
}

// Encodes raw container bytes as a value.
std::string value_of(const Bytes& bytes) { return wire::base85_encode(bytes); }

// The nine digits hold seven bytes: version 2, container 0 (stored), record header, visits
// requested, candidate count, ranked count and the number of explored lines. The first group 2, 0,
// 0, 0 is 33554432, in base 85 the digits 0, 54, 54, 18, 2.
TEST(Payload, EmptyAnalysisHasTheFixedText) {
  NodeAnalysis empty;
  std::string text = payload::encode(empty, {}, 19, 19, IncludeMaps::Yes);
  EXPECT_EQ(text, "!``7$!!!!");
  EXPECT_EQ(container_of(text), (Bytes{2, 0, 0, 0, 0, 0, 0}));
  auto back = payload::decode(text, 19, 19);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->analysis.origin, AnalysisOrigin::Saved);
  EXPECT_TRUE(back->analysis.candidates.empty());
  EXPECT_TRUE(back->lines.empty());
}

// A last group of n bytes takes n + 1 digits: three bytes give 4, one byte gives 2. No input
// leaves a single digit over, so that is refused.
TEST(Base85, TailGroupsAndRefusals) {
  EXPECT_EQ(wire::base85_encode(Bytes{1, 2, 3}).size(), 4u);
  EXPECT_EQ(wire::base85_encode(Bytes{7}).size(), 2u);
  for (Bytes b : {Bytes{}, Bytes{7}, Bytes{1, 2}, Bytes{1, 2, 3}, Bytes{255, 255, 255, 255, 0}}) {
    EXPECT_EQ(wire::base85_decode(wire::base85_encode(b)).value(), b);
  }
  // White space stands before, after and inside the first group; the decoder must skip it in all
  // three places.
  std::string spaced =
      std::string(" ").append(wire::base85_encode(Bytes{9, 8, 7, 6, 5})).append("\n\t");
  spaced.insert(3, "\r\n ");
  EXPECT_EQ(wire::base85_decode(spaced).value(), (Bytes{9, 8, 7, 6, 5}));
  EXPECT_EQ(wire::to_string(wire::base85_decode("!!!!!!").error()),
            "not base85");  // one-digit last group
  // The tilde is digit 84, so five of them make 85^5 - 1 = 4437053124, too much for the four bytes
  // of a group.
  EXPECT_EQ(wire::to_string(wire::base85_decode("~~~~~").error()), "not base85");  // above 2^32 - 1
  EXPECT_EQ(wire::to_string(wire::base85_decode("!!\"!!").error()), "not base85");
  EXPECT_EQ(wire::to_string(wire::base85_decode("!!\xc3\xa9").error()), "not base85");
  EXPECT_EQ(message_of(payload::decode("!!(!", 19, 19)), "TVA: not base85");
}

TEST(Inflate, RefusalsKeepTheirTexts) {
  // Equal bytes pack small, so the cap of 100 is passed only while inflating to 4096. Half of the
  // packed bytes make a stream that starts well and has no end.
  const Bytes packed = wire::deflate_raw(Bytes(4096, 7));
  Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t cap;
    std::string text;
  };
  const Case cases[] = {
      {"past the cap", packed, 100, "inflates past the cap"},
      {"cut short", cut, wire::INFLATE_CAP, "deflate: the stream ends early"},
      {"not deflate", Bytes{0xff, 0xff, 0xff}, wire::INFLATE_CAP, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = wire::inflate_capped(c.bytes, c.cap);
    ASSERT_FALSE(r);
    // An empty text marks the case whose wording is not fixed here: only the alternative and the
    // prefix are checked. The low three bits of 0xff announce a reserved block type.
    if (c.text.empty()) {
      ASSERT_TRUE(std::holds_alternative<wire::Corrupt>(r.error()));
      EXPECT_EQ(wire::to_string(r.error()), "deflate: " + std::get<wire::Corrupt>(r.error()).why);
    } else {
      EXPECT_EQ(wire::to_string(r.error()), c.text);
    }
  }
  EXPECT_EQ(wire::inflate_capped(packed).value(), Bytes(4096, 7));
}

TEST(Half, EveryHalfRoundTrips) {
  // The counter is wider than 16 bits, because a std::uint16_t would wrap from 65535 to 0 and
  // never end the loop.
  for (std::uint32_t h = 0; h < 65536; ++h) {
    float f = wire::half_to_float(static_cast<std::uint16_t>(h));
    // A NaN equals nothing, itself included, so the test asks only that it stays a NaN, not that
    // its bits survive.
    if (std::isnan(f)) {
      EXPECT_TRUE(std::isnan(wire::half_to_float(wire::float_to_half(f))));
      continue;
    }
    EXPECT_EQ(wire::float_to_half(f), h) << h;
  }
}

TEST(Half, RoundsToNearestEven) {
  EXPECT_EQ(wire::float_to_half(1.0f), 0x3c00);
  // 1 + 2^-11 lies halfway between 1 and the next half: ties go to the even mantissa (1.0).
  EXPECT_EQ(wire::float_to_half(1.0f + std::ldexp(1.0f, -11)), 0x3c00);
  // A half has 10 fraction bits, so the step above 1 is 2^-10. This value lies halfway between
  // 0x3c01 and 0x3c02, and the even one is the upper.
  EXPECT_EQ(wire::float_to_half(1.0f + 3 * std::ldexp(1.0f, -11)), 0x3c02);
  EXPECT_EQ(wire::float_to_half(65520.0f), 0x7c00);  // rounds up to infinity
  // The smallest half above zero is 2^-24. Exactly half of it ties to zero; three quarters of it
  // rounds up to 0x0001.
  EXPECT_EQ(wire::float_to_half(std::ldexp(1.0f, -25)), 0x0000);
  EXPECT_EQ(wire::float_to_half(std::ldexp(1.5f, -25)), 0x0001);
#if defined(__FLT16_MAX__)
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-70000.0f, 70000.0f);
  for (int i = 0; i < 20000; ++i) {
    // Odd rounds pass the largest finite half, 65504, on both sides; even rounds shrink the value
    // to at most 0.07 to reach small exponents.
    float f = i % 2 ? d(rng) : d(rng) * 1e-6f;
    _Float16 ref = static_cast<_Float16>(f);
    EXPECT_EQ(wire::float_to_half(f), std::bit_cast<std::uint16_t>(ref)) << f;
  }
#endif
}

// Draws an analysis whose optional parts come and go by coin toss. Maps have one value per point,
// and the policy one more for the pass. Encode it with the same w and h, because the map sizes and
// point indexes depend on them.
NodeAnalysis random_analysis(std::mt19937& rng, std::uint8_t w, std::uint8_t h, bool maps) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> coin(0, 1);
  NodeAnalysis a;
  std::size_t n = std::size_t(w) * h;
  if (coin(rng)) {
    RootInfo r;
    r.visits = static_cast<std::uint32_t>(rng());
    r.winrate = unit(rng);
    r.score_lead = (unit(rng) - 0.5) * 200;
    if (coin(rng)) r.score_stdev = unit(rng) * 30;
    a.root = r;
  }
  if (maps) {
    std::vector<float> own(n), pol(n + 1);
    for (auto& v : own) v = static_cast<float>(unit(rng) * 2 - 1);
    // Two heads in a row, about one entry in four, give -1, the mark of an illegal move.
    for (auto& v : pol) v = coin(rng) && coin(rng) ? -1.0f : static_cast<float>(unit(rng));
    a.ownership = own;
    a.policy = pol;
  }
  a.visits_requested = static_cast<std::uint32_t>(rng() % 100000);
  a.completed = coin(rng);
  int count = static_cast<int>(rng() % 12);
  // The upper bound is included, so index n, the pass, is drawn as well.
  std::uniform_int_distribution<std::uint32_t> idx(0, static_cast<std::uint32_t>(n));
  for (int i = 0; i < count; ++i) {
    auto v = payload::point_at(idx(rng), w, h).value();
    Candidate c;
    c.move = v;
    c.visits = static_cast<std::uint32_t>(rng() % 5000);
    c.winrate = unit(rng);
    c.score_lead = (unit(rng) - 0.5) * 100;
    // About half take their draw number as order, a quarter stay unranked and a quarter get a
    // number below 40. Gaps arise this way, and they need the explicit order form.
    c.order = coin(rng) ? static_cast<std::uint32_t>(i)
                        : (coin(rng) ? UNRANKED : static_cast<std::uint32_t>(rng() % 40));
    if (coin(rng)) c.prior = unit(rng);
    // A prior copied from the policy exercises the form that refers to the map instead of storing
    // a value.
    if (maps && coin(rng)) c.prior = a.policy->at(v.index(w, h));
    // Up to 39 moves, with the candidate's own move sometimes in front, reach both sides of 31,
    // where the length field needs a second number.
    int pv = static_cast<int>(rng() % 40);
    if (coin(rng)) c.pv.push_back(v);
    for (int k = 0; k < pv; ++k) c.pv.push_back(payload::point_at(idx(rng), w, h).value());
    // A point drawn twice replaces the earlier candidate, so the map may hold fewer than count
    // entries.
    a.candidates.insert_or_assign(v, c);
  }
  return a;
}

// Quantisation limits of the format.
void expect_close(const NodeAnalysis& a, const NodeAnalysis& b) {
  // The presence checks are fatal because the lines after them open the optionals. An ASSERT here
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.root.has_value(), b.root.has_value());
  if (a.root) {
    EXPECT_EQ(a.root->visits, b.root->visits);
    // The win rate fills 16 bits, so rounding moves it by at most half a step of 1/65535.
    EXPECT_NEAR(a.root->winrate, b.root->winrate, 0.5 / 65535 + 1e-12);
    EXPECT_NEAR(a.root->score_lead, b.root->score_lead, 0.0005 + 1e-9);
    ASSERT_EQ(a.root->score_stdev.has_value(), b.root->score_stdev.has_value());
  }
  EXPECT_EQ(a.visits_requested, b.visits_requested);
  EXPECT_EQ(a.completed, b.completed);
  ASSERT_EQ(a.ownership.has_value(), b.ownership.has_value());
  if (a.ownership) {
    for (std::size_t i = 0; i < a.ownership->size(); ++i)
      EXPECT_NEAR((*a.ownership)[i], (*b.ownership)[i], 0.5 / 2047 + 1e-6);
  }
  ASSERT_EQ(a.policy.has_value(), b.policy.has_value());
  if (a.policy) {
    for (std::size_t i = 0; i < a.policy->size(); ++i) {
      float x = (*a.policy)[i];
      // Negative entries come back as -1. The rest are compared exactly, since decoding must
      // return the very half that encoding rounded to.
      EXPECT_EQ(wire::half_to_float(wire::float_to_half(x < 0 ? -1.0f : x)), (*b.policy)[i]);
    }
  }
  ASSERT_EQ(a.candidates.size(), b.candidates.size());
  for (const auto& [v, c] : a.candidates) {
    ASSERT_TRUE(b.candidates.contains(v));
    const Candidate& d = b.candidates.at(v);
    EXPECT_EQ(c.visits, d.visits);
    EXPECT_EQ(c.order, d.order);
    EXPECT_EQ(c.pv, d.pv);
    EXPECT_NEAR(c.winrate, d.winrate, 0.5 / 65535 + 1e-12);
    // The score is stored as a difference, and its tolerance is twice the root's 0.0005.
    EXPECT_NEAR(c.score_lead, d.score_lead, 0.001 + 1e-9);
    ASSERT_EQ(c.prior.has_value(), d.prior.has_value());
    if (c.prior) {
      EXPECT_EQ(wire::half_to_float(wire::float_to_half(float(*c.prior))), *d.prior);
    }
  }
}

TEST(Payload, RandomAnalysesRoundTrip) {
  std::mt19937 rng(12345);
  struct Size {
    std::uint8_t w, h;
  };
  // 1 x 1 leaves one point and the pass, 52 x 52 has indexes up to 2704, and 13 x 7 would show
  // width and height swapped.
  for (Size s : {Size{19, 19}, Size{9, 9}, Size{1, 1}, Size{52, 52}, Size{13, 7}}) {
    for (int i = 0; i < 40; ++i) {
      bool maps = i % 3 != 0;
      NodeAnalysis a = random_analysis(rng, s.w, s.h, maps);
      std::vector<ExploredLine> lines;
      int count = static_cast<int>(rng() % 3);
      for (int k = 0; k < count; ++k) {
        ExploredLine line;
        // Line k plays points 0 to k, so no two lines are equal; decode refuses a repeated one.
        // With at most two lines the highest index is 1, which exists even on 1 x 1, as the pass.
        for (int m = 0; m <= k; ++m)
          line.moves.push_back(payload::point_at(std::uint64_t(m), s.w, s.h).value());
        line.analysis = random_analysis(rng, s.w, s.h, maps);
        lines.push_back(line);
      }
      auto text = payload::encode(a, lines, s.w, s.h, IncludeMaps::Yes);
      // Brackets, backslashes and colons have a meaning in SGF, so a text without them can stand
      // in a property unescaped.
      EXPECT_EQ(text.find_first_of("\"'():;[]\\"), std::string::npos);
      auto back = payload::decode(text, s.w, s.h);
      ASSERT_TRUE(back) << message_of(back);
      expect_close(a, back->analysis);
      ASSERT_EQ(back->lines.size(), lines.size());
      for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(back->lines[k].moves, lines[k].moves);
        expect_close(lines[k].analysis, back->lines[k].analysis);
      }
    }
  }
}

// The record bytes of a stored (uncompressed) body.
Bytes body_of(const NodeAnalysis& a, std::uint8_t w = 19, std::uint8_t h = 19,
              IncludeMaps maps = IncludeMaps::Yes) {
  // encode_record appends the record alone, with no version or container byte in front and no
  // explored lines behind. Index 0 is therefore the record header, on which the layout tests rely.
  Bytes out;
  payload::encode_record(out, a, w, h, maps);
  return out;
}

TEST(Payload, RankedCountOrExplicitOrders) {
  NodeAnalysis a;
  // Orders 0, 1, 2 and then unranked ones need only the count R = 3. Visits requested is 0 and
  // takes one byte, b[1].
  for (std::uint32_t i = 0; i < 5; ++i) {
    a.candidates.emplace(
        Vertex::at(std::uint8_t(i), 0),
        test::candidate(Vertex::at(std::uint8_t(i), 0), i < 3 ? i : UNRANKED, 0, std::nullopt));
  }
  Bytes b = body_of(a);
  EXPECT_EQ(b[0] & 0x10, 0);
  EXPECT_EQ(b[2], 5);  // C
  EXPECT_EQ(b[3], 3);  // R
  // Orders 0 and 2 leave a gap that a count cannot express, so header bit 0x10 announces explicit
  // orders.
  NodeAnalysis gap;
  gap.candidates.emplace(Vertex::at(0, 0), test::candidate(Vertex::at(0, 0), 0, 0, std::nullopt));
  gap.candidates.emplace(Vertex::at(1, 0), test::candidate(Vertex::at(1, 0), 2, 0, std::nullopt));
  EXPECT_EQ(body_of(gap)[0] & 0x10, 0x10);
}

TEST(Payload, PrincipalVariationLengthField) {
  // The upper five bits of the candidate header hold the length. 30 fits; 31 means that the excess
  // follows in the next byte, so 31 is written as 31 and 0, and 33 as 31 and 2.
  for (std::size_t len : {30u, 31u, 33u}) {
    NodeAnalysis a;
    Candidate c = test::candidate(Vertex::at(3, 3), 0, 0, std::nullopt);
    c.pv.clear();  // not starting with the own move
    for (std::size_t k = 0; k < len; ++k) c.pv.push_back(Vertex::at(std::uint8_t(k % 19), 5));
    a.candidates.emplace(c.move, c);
    Bytes b = body_of(a);
    // header, visits_requested, C, R, then the candidate header.
    EXPECT_EQ(b[4] >> 3, std::min<std::size_t>(len, 31));
    EXPECT_EQ(b[4] & 0x04, 0);
    if (len >= 31) {
      EXPECT_EQ(b[5], len - 31);
    }
    auto back = payload::decode(payload::encode(a, {}, 19, 19, IncludeMaps::Yes), 19, 19).value();
    EXPECT_EQ(back.analysis.candidates.at(c.move).pv, c.pv);
  }
}

TEST(Payload, PassCandidateAndOwnMoveInPv) {
  NodeAnalysis a;
  Candidate c = test::candidate(Vertex::pass(), 0, 0, std::nullopt);
  // Bit 0x04 says that the variation starts with the candidate's own move, which is then not
  // stored: one of the two moves is counted, and the header is 1 * 8 + 4 = 12.
  c.pv = {Vertex::pass(), Vertex::at(0, 0)};
  a.candidates.emplace(c.move, c);
  Bytes b = body_of(a, 9, 9);
  EXPECT_EQ(b[4] & 0x04, 0x04);
  EXPECT_EQ(b[4] >> 3, 1);
  EXPECT_EQ(b[5], 81);  // the pass index
  auto back = payload::decode(payload::encode(a, {}, 9, 9, IncludeMaps::Yes), 9, 9).value();
  EXPECT_EQ(back.analysis.candidates.at(Vertex::pass()).pv, c.pv);
}

TEST(Payload, PriorEqualToThePolicyAfterRounding) {
  NodeAnalysis a;
  a.policy = std::vector<float>(82, 0.0f);
  (*a.policy)[10] = 0.3000001f;
  (*a.policy)[0] = -1.0f;  // an illegal mark survives
  // Point (1, 1) on 9 x 9 is index 10. Its prior 0.3 and the policy's 0.3000001 both round to 1229
  // / 4096, so prior kind 1 can refer to the policy.
  Candidate c = test::candidate(Vertex::at(1, 1), 0, 0, 0.3);
  a.candidates.emplace(c.move, c);
  Bytes b = body_of(a, 9, 9);
  // The bitmap has one bit for each of the 82 entries and marks the negative ones, which store no
  // half. That puts the candidate header at 177.
  std::size_t header_at = 1 + 11 + 2 * 81 + 3;  // record header, bitmap, 81 halves, requested, C, R
  EXPECT_EQ(b[header_at] & 0x03, 1);
  auto back = payload::decode(payload::encode(a, {}, 9, 9, IncludeMaps::Yes), 9, 9).value();
  EXPECT_EQ(*back.analysis.candidates.at(c.move).prior,
            wire::half_to_float(wire::float_to_half(0.3000001f)));
  EXPECT_EQ((*back.analysis.policy)[0], -1.0f);
}

TEST(Payload, IncludeMapsSetting) {
  NodeAnalysis a;
  a.ownership = std::vector<float>(81, 0.5f);
  a.policy = std::vector<float>(81, 0.1f);  // one short
  // A policy on 9 x 9 needs 82 values. One of the wrong size is left out without an error, so bit
  // 0x04 for ownership is set and 0x08 for the policy is not.
  EXPECT_EQ(body_of(a, 9, 9, IncludeMaps::Yes)[0], 0x04);
  EXPECT_EQ(body_of(a, 9, 9, IncludeMaps::No)[0], 0x00);
}

TEST(Payload, VersionAndContainer) {
  EXPECT_EQ(payload::decode(value_of({3, 0, 1, 2, 3}), 19, 19).error(),
            AnalysisReadError(analysis_read_error::UnsupportedVersion{"3"}));
  // A lone 3 is already an unsupported version, while a lone 2 ends early: the version is judged
  // before the container byte is asked for.
  EXPECT_EQ(message_of(payload::decode(value_of({3}), 19, 19)),
            "analysis format version 3 is not one this build reads");
  EXPECT_EQ(message_of(payload::decode(value_of({2}), 19, 19)), "TVA: ends early");
  EXPECT_EQ(message_of(payload::decode(value_of({2, 0}), 19, 19)), "TVA: ends early");
  EXPECT_EQ(message_of(payload::decode("", 19, 19)), "TVA: ends early");
  EXPECT_EQ(message_of(payload::decode(value_of({2, 7, 0, 0, 0, 0, 0}), 19, 19)),
            "TVA: an unknown container");
  EXPECT_EQ(message_of(payload::decode(value_of({2, 1, 0xff, 0xff, 0xff}), 19, 19))
                .rfind("TVA: deflate: ", 0),
            0u);
}

TEST(Payload, InflationIsCapped) {
  // 20 MiB of zeros pack into a short text, so the text's length does not bound the memory needed;
  // the cap on the output does.
  Bytes zeros(20u << 20, 0);
  Bytes packed = wire::deflate_raw(zeros);
  Bytes value{2, 1};
  value.insert(value.end(), packed.begin(), packed.end());
  EXPECT_EQ(message_of(payload::decode(value_of(value), 19, 19)), "TVA: inflates past the cap");
}

// One malformed body and its message. Four bytes 0x80 and then 0x10 are the varint 16 * 2^28 =
// 2^32, one more than 32 bits hold. In lines_too_many, 0x81 and 0x08 give 1 + 8 * 128 = 1025
// lines, and the 2100 zero bytes keep that count from being refused as past the end.
struct BadBody {
  const char* name;
  Bytes body;
  std::string message;
  // GoogleTest prints a parameter through this operator, so a failure shows the name and not raw
  // bytes.
  friend std::ostream& operator<<(std::ostream& os, const BadBody& b) { return os << b.name; }
};

class PayloadErrors : public ::testing::TestWithParam<BadBody> {};

TEST_P(PayloadErrors, RefusesWithItsMessage) {
  // Version 2 and container 0 make decode read the body as it stands, without inflating.
  Bytes value{2, 0};
  value.insert(value.end(), GetParam().body.begin(), GetParam().body.end());
  EXPECT_EQ(message_of(payload::decode(value_of(value), 9, 9)),
            std::string("TVA: ").append(GetParam().message));
}

// Bodies on 9 x 9 (81 points, pass 81). A candidate: header, index, visits, win rate (2 bytes),
// score difference.
INSTANTIATE_TEST_SUITE_P(
    Payload, PayloadErrors,
    ::testing::Values(
        BadBody{"varint_past_64_bits", {0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02}, "a varint runs past 64 bits"},
        BadBody{"root_visits", {0x02, 0x80, 0x80, 0x80, 0x80, 0x10}, "root visits"},
        BadBody{"visits_requested", {0x00, 0x80, 0x80, 0x80, 0x80, 0x10}, "visits requested"},
        BadBody{"root_score_range", {0x02, 0x00, 0, 0, 0x80, 0xa0, 0xc8, 0xd0, 0xe8, 0x3a}, "a score past the range"},
        BadBody{"count_past_end", {0x00, 0x00, 0x05, 0x00}, "a count past the end"},
        BadBody{"more_ranked", {0x00, 0x00, 0x01, 0x02, 0, 0, 0, 0, 0, 0}, "more ranked candidates than candidates"},
        BadBody{"point_off_board", {0x00, 0x00, 0x01, 0x01, 0x00, 82, 0, 0, 0, 0, 0}, "a point off the board"},
        BadBody{"candidate_twice", {0x00, 0x00, 0x02, 0x02, 0x00, 5, 0, 0, 0, 0, 0x00, 5, 0, 0, 0, 0, 0}, "a candidate twice"},
        BadBody{"prior_kind", {0x00, 0x00, 0x01, 0x01, 0x03, 5, 0, 0, 0, 0, 0}, "an unknown prior kind"},
        BadBody{"prior_no_policy", {0x00, 0x00, 0x01, 0x01, 0x01, 5, 0, 0, 0, 0, 0}, "a prior from a missing policy"},
        BadBody{"prior_not_finite", {0x00, 0x00, 0x01, 0x01, 0x02, 5, 0, 0, 0, 0, 0x00, 0x7c, 0}, "a value that is not finite"},
        BadBody{"order_too_large", {0x10, 0x00, 0x01, 0x00, 5, 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0, 0, 0, 0}, "an order"},
        BadBody{"candidate_visits", {0x00, 0x00, 0x01, 0x01, 0x00, 5, 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0, 0, 0}, "candidate visits"},
        BadBody{"pv_negative", {0x00, 0x00, 0x01, 0x01, 0x08, 5, 0, 0, 0, 0, 0x0d, 0}, "a point off the board"},
        BadBody{"lines_too_many", [] { Bytes b{0, 0, 0, 0, 0x81, 0x08}; b.resize(b.size() + 2100, 0); return b; }(),
                "more explored lines than any graph asks for"},
        BadBody{"line_empty", {0, 0, 0, 0, 0x01, 0x00, 0}, "an explored line that is empty or too long"},
        BadBody{"line_twice", {0, 0, 0, 0, 0x02, 0x01, 3, 0, 0, 0, 0, 0x01, 3, 0, 0, 0, 0}, "an explored line twice"},
        BadBody{"bytes_after_end", {0, 0, 0, 0, 0, 9}, "bytes after the end"},
        BadBody{"ends_early", {0x04, 0, 0}, "ends early"},
        BadBody{"policy_not_finite", [] {
                  Bytes b{0x08};
                  b.resize(1 + 11, 0xff);  // every entry negative...
                  b[1] = 0xfe;             // ...but the first
                  b.push_back(0x00);
                  b.push_back(0x7e);  // a NaN
                  // Visits requested, both counts and the number of lines are 0, so the NaN is the
                  // one thing left to refuse.
                  b.insert(b.end(), {0, 0, 0, 0});
                  return b;
                }(),
                "a value that is not finite"}),
    [](const auto& info) { return std::string(info.param.name); });

// The results are dropped because damaged text may still decode; the test asks only that decode
// returns.
TEST(Payload, ExplicitTextsNeverCrash) {
  std::mt19937 rng(99);
  NodeAnalysis a = random_analysis(rng, 9, 9, true);
  std::string text = payload::encode(a, {}, 9, 9, IncludeMaps::Yes);
  for (std::size_t cut = 0; cut < text.size(); ++cut)
    (void)payload::decode(text.substr(0, cut), 9, 9);
  for (int i = 0; i < 2000; ++i) {
    std::string t = text;
    // The new character is a valid digit, so the damage can get past the alphabet check to the
    // layers below.
    t[rng() % t.size()] = wire::base85_alphabet[rng() % 85];
    (void)payload::decode(t, 9, 9);
  }
}

}  // namespace
}  // namespace tavro::review
