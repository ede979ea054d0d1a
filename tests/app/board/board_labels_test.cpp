// The label after a label, and the first one not yet on the board.
#include "app/board/board_labels.h"

#include <gtest/gtest.h>

#include <random>

namespace tavro::app::board::label {
namespace {

TEST(NextLabel, Table) {
  struct Case {
    std::string_view text, next;
  };
  const Case cases[] = {
      {"1", "2"},
      {"9", "10"},
      {"007", "8"},
      {"4294967294", "4294967295"},
      {"4294967295", "4294967295"},  // the largest stays
      {"99999999999999999999", "99999999999999999999"},
      {"A", "B"},
      {"Z", "A"},
      {"z", "a"},
      {"m", "n"},
      {"AB", "AB"},
      {"", ""},
      {"#", "#"},
      {"イ", "ロ"},
      {"ス", "ス"},  // the last of the katakana iroha
      {"い", "ろ"},
      {"す", "す"},
      {"가", "나"},
      {"파", "하"},
      {"하", "하"},
      {"イロ", "イロ"},
      {"\xE3\x82", "\xE3\x82"},  // a cut character
  };
  for (const auto& c : cases) EXPECT_EQ(next(c.text), c.next) << c.text;
}

TEST(NextFreeLabel, SkipsLabelsInUseAndStopsWhereTheSequenceDoes) {
  const std::vector<std::string> ab{"A", "B"};
  EXPECT_EQ(next_free("A", ab), "C");
  EXPECT_EQ(next_free("C", ab), "C");
  EXPECT_EQ(next_free("", ab), "");
  // A sequence that comes round to its start, or stops, keeps the text.
  std::vector<std::string> all;
  for (char c = 'A'; c <= 'Z'; ++c) all.emplace_back(1, c);
  EXPECT_EQ(next_free("Q", all), "Q");
  EXPECT_EQ(next_free("ス", std::vector<std::string>{"ス"}), "ス");
  EXPECT_EQ(next_free("4294967295", std::vector<std::string>{"4294967295"}), "4294967295");
  EXPECT_EQ(next_free("1", std::vector<std::string>{"1", "2", "3"}), "4");
}

TEST(NextLabel, ArbitraryBytesNeverFailAndAlwaysEnd) {
  std::mt19937 rng(39);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 6);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    for (int n = length(rng); n > 0; --n) text.push_back(static_cast<char>(byte(rng)));
    const auto following = next(text);
    std::vector<std::string> used{text, following};
    const auto free = next_free(text, used);
    EXPECT_TRUE(free == text || (free != following));
  }
  // A 10,000-character label has no successor.
  const std::string long_text(10000, 'A');
  EXPECT_EQ(next(long_text), long_text);
}

}  // namespace
}  // namespace tavro::app::board::label
