// The answer reader's number conversions against std::from_chars, bit for bit, and against the
// byte-by-byte reference reader: many random decimals of the forms the engine prints, the float
// rounding midpoints that its quick conversions must leave to the exact one, subnormals, zeros
// and exponents. Also the key paths: guessed, scanned and escaped keys read alike.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/answer_fingerprint.h"
#include "engine/protocol.h"
#include "engine/reference_reader.h"

using namespace tavro::engine;
using namespace tavro::engine::answer_check;

namespace {

// What a correct reader makes of a decimal as a float: the nearest float, zero of the number's
// sign below the range, an error above it.
std::optional<std::uint32_t> exact_float_bits(const std::string& text) {
  float v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves v as it was: tell tiny from huge by the value as a long double.
    const long double x = std::strtold(text.c_str(), nullptr);
    if (std::fabs(x) < 1) return std::bit_cast<std::uint32_t>(text[0] == '-' ? -0.0f : 0.0f);
    return std::nullopt;
  }
  EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
  return std::bit_cast<std::uint32_t>(v);
}

std::optional<std::uint64_t> exact_double_bits(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    const long double x = std::strtold(text.c_str(), nullptr);
    if (std::fabs(x) < 1) return std::bit_cast<std::uint64_t>(text[0] == '-' ? -0.0 : 0.0);
    return std::nullopt;
  }
  return std::bit_cast<std::uint64_t>(v);
}

// The exact decimal expansion of a double of moderate size (every binary fraction ends).
std::string exact_decimal(double d) {
  std::string s = fmt::format("{:.60f}", d);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Decimals in the forms the engine prints and around the quick conversions' limits.
class Decimals {
 public:
  explicit Decimals(std::uint32_t seed) : rng_(seed) {}

  std::string next() {
    std::uniform_real_distribution<double> u(-1, 1);
    char buf[96];
    switch (pick(0, 11)) {
      case 0:  // ownership: six decimals
        std::snprintf(buf, sizeof buf, "%.6f", u(rng_));
        return trim(buf);
      case 1:  // policy: nine significant digits, small
        std::snprintf(buf, sizeof buf, "%.9g", std::abs(u(rng_)) * std::pow(10.0, -pick(1, 9)));
        return buf;
      case 2:  // scores and win rates: nine significant digits
        std::snprintf(buf, sizeof buf, "%.9g", u(rng_) * std::pow(10.0, pick(-3, 3)));
        return buf;
      case 3: {  // seven to nine significant digits, any exponent of the float range
        const int digits = pick(7, 9);
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, u(rng_) * 9.99);
        return with_exponent(buf, pick(-46, 39));
      }
      case 4:  // a double's shortest text, seventeen digits
        std::snprintf(buf, sizeof buf, "%.17g", u(rng_) * std::pow(10.0, pick(-25, 25)));
        return buf;
      case 5: {  // one to nineteen digits with a point anywhere
        const int digits = pick(1, 19);
        std::string m;
        for (int i = 0; i < digits; ++i) m += static_cast<char>('0' + pick(i == 0 ? 1 : 0, 9));
        const int point = pick(0, digits);
        std::string s = point == 0 ? "0." + m : m.substr(0, static_cast<std::size_t>(point));
        if (point != 0 && point < digits) s += "." + m.substr(static_cast<std::size_t>(point));
        if (pick(0, 3) == 0) s += fmt::format("e{}", pick(-25, 25));
        return (pick(0, 1) ? "-" : "") + s;
      }
      case 6:
        return midpoint(false);
      case 7:
        return midpoint(true);
      case 8: {  // subnormal floats and the range's ends
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(pick(1, 0x00FFFFFF)));
        std::snprintf(buf, sizeof buf, "%.*g", pick(1, 12), static_cast<double>(f));
        return buf;
      }
      case 9: {  // exponent forms: e-06, e+05, E5, e-5, e0012
        static const char* FORMS[] = {"e-{:02}", "e+{:02}", "E{}", "e-{}", "e{:04}", "e+{}"};
        std::snprintf(buf, sizeof buf, "%.*f", pick(1, 9), std::abs(u(rng_)) * 9.9);
        return std::string(buf) + fmt::format(fmt::runtime(FORMS[pick(0, 5)]), pick(0, 30));
      }
      case 10: {
        static const char* EDGES[] = {"0",
                                      "-0",
                                      "0.0",
                                      "-0.0",
                                      "0e5",
                                      "-0e-5",
                                      "1",
                                      "-1.0",
                                      "1e-45",
                                      "1.4e-45",
                                      "7e-46",
                                      "7.1e-46",
                                      "1.17549435e-38",
                                      "1.17549421e-38",
                                      "1.1754942e-38",
                                      "3.40282347e38",
                                      "3.4028235e38",
                                      "3.40282357e38",
                                      "3.4028236e38",
                                      "16777216",
                                      "16777217",
                                      "16777218",
                                      "16777219",
                                      "0.1",
                                      "0.2",
                                      "0.3",
                                      "1e22",
                                      "1e23",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "4.9406564584124654e-324",
                                      "2.2250738585072014e-308",
                                      "1.7976931348623157e308",
                                      "0.000001",
                                      "1e-7",
                                      "0.00000001",
                                      "9.99999999e-9"};
        return EDGES[pick(0, static_cast<int>(std::size(EDGES)) - 1)];
      }
      default: {  // many zeros before or after the digits
        const std::string zeros(static_cast<std::size_t>(pick(1, 25)), '0');
        const std::string digits = std::to_string(pick(1, 99999999));
        return pick(0, 1) ? "0." + zeros + digits : digits + zeros;
      }
    }
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  static std::string trim(std::string s) { return s == "-0.000000" ? "-0.0" : s; }

  static std::string with_exponent(const char* mantissa_e, int exp10) {
    std::string s = mantissa_e;
    s.resize(s.find('e'));
    return s + fmt::format("e{}", exp10);
  }

  // A point halfway between two neighbouring floats: its exact decimal, or the shortest decimal
  // that reads back as that point in a double. The second is a few units of its last digit off
  // the point, so a reader that rounds to double first lands on the point and then rounds the
  // tie to even, which is wrong for every such decimal above the point about half the time.
  std::string midpoint(bool shortest) {
    const int exponent = pick(-30, 30);
    const float f = std::ldexp(static_cast<float>(pick(1 << 23, (1 << 24) - 1)), exponent - 23);
    const double mid = (static_cast<double>(f) +
                        static_cast<double>(std::nextafter(f, std::numeric_limits<float>::max()))) /
                       2;
    std::string s;
    if (shortest) {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, mid);
      s.assign(buf, r.ptr);
    } else {
      s = exact_decimal(mid);
    }
    return (pick(0, 1) ? "-" : "") + s;
  }

  std::mt19937 rng_;
};

std::string float_bits_text(std::optional<std::uint32_t> b) {
  return b ? fmt::format("{:08x}", *b) : std::string("out of range");
}

}  // namespace

TEST(NumberReading, FloatListsRoundEveryDecimalLikeFromChars) {
  // Lists of 400 numbers, read through the quick list loop, each element checked by its bits;
  // then the same line against the reference reader.
  Decimals gen(11);
  int checked = 0;
  for (int batch = 0; batch < 250; ++batch) {
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) texts.push_back(gen.next());
    std::string line = "{\"id\":\"a\",\"policy\":[";
    std::vector<std::optional<std::uint32_t>> want;
    for (const auto& t : texts) {
      line += t + ",";
      want.push_back(exact_float_bits(t));
    }
    line += "0.5],\"pad\":\"" + std::string(64, 'x') + "\"}";
    ASSERT_EQ(outcome(parse_response_line(line)), outcome(reference::parse_response_line(line)))
        << "batch " << batch;
    bool all_in_range = true;
    for (const auto& w : want) all_in_range &= w.has_value();
    auto r = parse_response_line(line);
    if (!all_in_range) {
      ASSERT_FALSE(r);
      // Read them one by one so that every other element is still checked.
      for (std::size_t i = 0; i < texts.size(); ++i) {
        auto one = parse_response_line("{\"id\":\"a\",\"policy\":[" + texts[i] +
                                       ",0.5],\"pad\":\"" + std::string(64, 'x') + "\"}");
        if (!want[i]) {
          EXPECT_FALSE(one) << texts[i];
          continue;
        }
        ASSERT_TRUE(one) << texts[i];
        EXPECT_EQ(float_bits_text(std::bit_cast<std::uint32_t>(answer_of(one).policy->at(0))),
                  float_bits_text(want[i]))
            << texts[i];
        ++checked;
      }
      continue;
    }
    ASSERT_TRUE(r) << to_string(r.error());
    ASSERT_EQ(answer_of(r).policy->size(), texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(float_bits_text(std::bit_cast<std::uint32_t>((*answer_of(r).policy)[i])),
                float_bits_text(want[i]))
          << texts[i];
      ++checked;
    }
  }
  EXPECT_GT(checked, 90000);
}

TEST(NumberReading, DoubleFieldsRoundEveryDecimalLikeFromChars) {
  Decimals gen(12);
  for (int i = 0; i < 20000; ++i) {
    const std::string t = gen.next();
    const std::string line = "{\"id\":\"a\",\"rootInfo\":{\"visits\":1,\"winrate\":" + t +
                             ",\"scoreLead\":" + t + "},\"pad\":\"" + std::string(64, 'x') + "\"}";
    ASSERT_EQ(outcome(parse_response_line(line)), outcome(reference::parse_response_line(line)))
        << t;
    const auto want = exact_double_bits(t);
    auto r = parse_response_line(line);
    if (!want) {
      EXPECT_FALSE(r) << t;
      continue;
    }
    ASSERT_TRUE(r) << t << ": " << to_string(r.error());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(answer_of(r).root_info->winrate), *want) << t;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(answer_of(r).root_info->score_lead), *want) << t;
  }
}

TEST(NumberReading, FloatMidpointsRoundToEven) {
  // A decimal exactly halfway between two floats rounds to the one with an even last bit; one
  // a hair either side rounds to its side. Rounding through a double first gets this wrong.
  struct Case {
    const char* text;
    float want;
  };
  const Case cases[] = {
      {"16777217", 16777216.0f},
      {"16777219", 16777220.0f},
      {"16777217.000001", 16777218.0f},
      {"16777216.999999", 16777216.0f},
      {"0.500000029802322387695312", 0.5f},
      {"0.500000089406967163085938", std::nextafter(std::nextafter(0.5f, 1.0f), 1.0f)},
      {"-33554434", -33554432.0f},
      {"33554438", 33554440.0f},
      // Sixteen digits a hair below a midpoint, whose nearest double is the midpoint itself.
      {"0.03861991874873638", 0.03861991688609123f},
      {"0.06174104101955891", 0.061741042882204056f},
      {"-0.05908670090138912", -0.05908669903874397f},
  };
  for (const auto& c : cases) {
    auto r = parse_response_line(fmt::format("{{\"id\":\"a\",\"ownership\":[{},1],\"pad\":\"{}\"}}",
                                             c.text, std::string(64, 'x')));
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(answer_of(r).ownership->at(0)),
              std::bit_cast<std::uint32_t>(c.want))
        << c.text;
  }
}

TEST(NumberReading, CandidateKeysInAnyOrderReadLikeTheReference) {
  // The reader guesses each candidate key from the one before; shuffled orders, unknown keys
  // between known ones, escaped spellings of known keys (which are those keys, so a repeat is
  // refused), keys that only start like known ones and keys of every length near the word sizes.
  std::vector<std::string> fields = {"\"edgeVisits\":12",
                                     "\"edgeWeight\":12.0",
                                     "\"lcb\":0.5",
                                     "\"move\":\"D4\"",
                                     "\"order\":0",
                                     "\"playSelectionValue\":3.0",
                                     "\"prior\":0.25",
                                     "\"pv\":[\"D4\",\"Q16\"]",
                                     "\"pvEdgeVisits\":[12,3]",
                                     "\"pvVisits\":[12,3]",
                                     "\"scoreLead\":1.5",
                                     "\"scoreMean\":1.5",
                                     "\"scoreSelfplay\":1.75",
                                     "\"scoreStdev\":20.5",
                                     "\"utility\":0.1",
                                     "\"utilityLcb\":0.05",
                                     "\"visits\":12",
                                     "\"weight\":12.0",
                                     "\"winrate\":0.55",
                                     "\"ownership\":[0.5,-0.25]",
                                     "\"isSymmetryOf\":\"Q4\""};
  std::vector<std::string> extras = {"\"vis\\u0069ts\":13",
                                     "\"m\\u006fve\":\"A1\"",
                                     "\"visitsX\":1",
                                     "\"visit\":1",
                                     "\"prio\":1",
                                     "\"pvVisitsAndMore\":[1]",
                                     "\"\":1",
                                     "\"orde\\\"r\":1",
                                     "\"scoreSelfplayX\":2",
                                     "\"playSelectionValues\":1",
                                     "\"winrate\" : 0.5",
                                     "\"utilityLcb\"\t:0.5",
                                     "\"visitsX:\":1",
                                     "\"lcb_:\":1",
                                     "\"scoreLead\\\":\":1"};
  for (std::size_t n = 0; n <= 30; ++n) {
    std::string key;
    for (std::size_t i = 0; i < n; ++i) key += static_cast<char>('a' + i % 26);
    extras.push_back("\"" + key + "\":1");
  }
  const std::string pad = ",\"pad\":\"" + std::string(64, 'x') + "\"";
  auto check = [&](const std::vector<std::string>& f) {
    std::string candidate = "{";
    for (std::size_t i = 0; i < f.size(); ++i) candidate += (i ? "," : "") + f[i];
    candidate += "}";
    const std::string line =
        "{\"id\":\"a\",\"moveInfos\":[" + candidate + "," + candidate + "]" + pad + "}";
    return outcome(parse_response_line(line)) == outcome(reference::parse_response_line(line))
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << line;
  };
  // Every other key in every place of the engine's order, so each one meets every guess.
  for (const auto& x : extras) {
    for (std::size_t at = 0; at <= fields.size(); ++at) {
      std::vector<std::string> f = fields;
      f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), x);
      ASSERT_TRUE(check(f));
      f.erase(f.begin() + static_cast<std::ptrdiff_t>(at == fields.size() ? 0 : at + 1));
      ASSERT_TRUE(check(f));  // and in place of a known key
    }
  }
  std::mt19937 rng(17);
  for (int round = 0; round < 1000; ++round) {
    std::vector<std::string> f = fields;
    std::shuffle(f.begin(), f.end(), rng);
    if (round % 3 == 0) f.erase(f.begin() + static_cast<std::ptrdiff_t>(rng() % f.size()));
    if (round % 2 == 0) f.push_back(f[rng() % f.size()]);  // a repeat somewhere later
    ASSERT_TRUE(check(f));
  }
  // An escaped spelling of a known key is that key: a second "visits" is a repeat.
  auto dup = parse_response_line("{\"id\":\"a\",\"moveInfos\":[{\"visits\":1,\"vis\\u0069ts\":2}]" +
                                 pad + "}");
  ASSERT_FALSE(dup);
  EXPECT_NE(dup.error().message.find("duplicate field `visits`"), std::string::npos);
}

TEST(NumberReading, FloatListElementsOfEveryLengthReadLikeTheReference) {
  // The list loop takes the engine's usual forms 16 bytes at a time: every fraction length
  // around that width, with and without a sign and an exponent, each form alone, in a long run
  // and between other forms, early in a line (little room before it) and late (little after).
  std::vector<std::string> forms;
  for (int digits = 1; digits <= 18; ++digits) {
    std::string fraction;
    for (int i = 0; i < digits; ++i) fraction += static_cast<char>('0' + (i * 7 + digits) % 10);
    for (const char* whole : {"0", "7", "12"}) {
      for (const char* sign : {"", "-"}) {
        for (const char* exponent : {"", "e-05", "e+03", "E-07", "e-5", "e-123", "e+"}) {
          forms.push_back(std::string(sign) + whole + "." + fraction + exponent);
        }
      }
    }
  }
  for (const char* odd : {"0.", "-.5", "00.5", "-0.0", "0.0", "1", "-1", "0.5.5", "0.5e", "0.5-"})
    forms.emplace_back(odd);
  auto same = [](const std::string& line) {
    return outcome(parse_response_line(line)) == outcome(reference::parse_response_line(line))
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << line;
  };
  const std::string pad = ",\"pad\":\"" + std::string(64, 'x') + "\"";
  for (const std::string& f : forms) {
    for (const std::string& id : {std::string(""), std::string("q"), std::string(12, 'i')}) {
      ASSERT_TRUE(same("{\"id\":\"" + id + "\",\"policy\":[" + f + "]" + pad + "}"));
      ASSERT_TRUE(same("{\"policy\":[" + f + "," + f + "],\"id\":\"" + id + "\"}"));
      ASSERT_TRUE(same("{\"id\":\"" + id + "\",\"ownership\":[0.25," + f + ",-0.5]" + pad + "}"));
    }
  }
  // Long runs that mix the forms, so that a run stops and starts again at each kind of element,
  // and long enough that the list grows while a run is under way.
  std::mt19937 rng(23);
  for (int round = 0; round < 200; ++round) {
    std::string list;
    const int n = 1 + static_cast<int>(rng() % 700);
    for (int i = 0; i < n; ++i) {
      list += (i ? "," : "") + (rng() % 4 == 0 ? forms[rng() % forms.size()] : forms[rng() % 72]);
    }
    ASSERT_TRUE(same("{\"id\":\"a\",\"policy\":[" + list + "]" + pad + "}"));
    ASSERT_TRUE(same("{\"id\":\"a\",\"policy\":[" + list + "]}"));
  }
}

TEST(NumberReading, WholeNumberListsAreCheckedLikeTheReference) {
  // Lists of whole numbers, read (visit counts) or skipped (unknown keys, and keys the records
  // leave out), are taken 16 bytes at a time: every malformed element must still be refused
  // where the reference refuses it, also when it straddles two blocks, and any other element
  // (longer numbers, ones out of range) must end the quick pass without harm.
  const std::vector<std::string> tokens = {
      "0",        "7",          "12",        "345", "6789", "100000000000000000000",
      "01",       "00",         "",          "-1",  "2.5",  " 3",
      "4 ",       "1e2",        "\"x\"",     "[1]", "0x1",  "1234567",
      "12345678", "4294967295", "4294967296"};
  std::mt19937 rng(29);
  auto same = [](const std::string& line) {
    return outcome(parse_response_line(line)) == outcome(reference::parse_response_line(line))
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << line;
  };
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string list;
    const int n = 1 + static_cast<int>(rng() % 40);
    for (int i = 0; i < n; ++i) {
      // Mostly good elements, so that the malformed one comes at every place of a block.
      const std::size_t pick = rng() % 10 < 8 ? rng() % 5 : rng() % tokens.size();
      list += (i ? "," : "") + tokens[pick];
    }
    const std::string key(static_cast<std::size_t>(rng() % 17), 'k');
    const std::string tail = rng() % 2 ? "" : ",\"pad\":\"" + std::string(40, 'x') + "\"";
    const std::string lines[] = {
        "{\"id\":\"a\",\"u" + key + "\":[" + list + "]" + tail + "}",
        "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"pvEdgeVisits\":[" + list +
            "],\"visits\":1,\"winrate\":0,\"scoreLead\":0,\"prior\":0,\"order\":0}]" + tail + "}",
        "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"pvVisits\":[" + list +
            "],\"visits\":1,\"winrate\":0,\"scoreLead\":0,\"prior\":0,\"order\":0}]" + tail + "}",
    };
    for (const auto& line : lines) {
      ASSERT_TRUE(same(line));
      refused += parse_response_line(line) ? 0 : 1;
    }
  }
  EXPECT_GT(refused, 1000);
}
