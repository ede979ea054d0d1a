// The argument walk: options anywhere, size values, the usage rule and which error wins.

#include "thumbnailer/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavro::thumbnailer {
namespace {

std::expected<Options, std::string> parse(std::vector<std::string_view> args) {
  return parse_command_line(args);
}

TEST(CommandLine, AcceptsTheSizeAnywhere) {
  struct Case {
    std::vector<std::string_view> args;
    Options options;
  };
  const Case cases[] = {
      {{"in.sgf", "out.png"}, {"in.sgf", "out.png", 256}},
      {{"-s", "128", "in.sgf", "out.png"}, {"in.sgf", "out.png", 128}},
      {{"in.sgf", "--size", "128", "out.png"}, {"in.sgf", "out.png", 128}},
      {{"in.sgf", "out.png", "-s", "128"}, {"in.sgf", "out.png", 128}},
      {{"-s", "64", "in.sgf", "-s", "512", "out.png"}, {"in.sgf", "out.png", 512}},
      {{"-s", "+64", "a", "b"}, {"a", "b", 64}},
      {{"-s", "0", "a", "b"}, {"a", "b", 0}},
      {{"-s", "100000", "a", "b"}, {"a", "b", 100000}},
      {{"-s", "4294967295", "a", "b"}, {"a", "b", 4294967295u}},
      {{"-s", "0000000000064", "a", "b"}, {"a", "b", 64}},
      // Dash arguments that are not exactly the option are paths.
      {{"--help", "out.png"}, {"--help", "out.png", 256}},
      {{"--size=64", "-"}, {"--size=64", "-", 256}},
      {{"-S", "x"}, {"-S", "x", 256}},
      // The value of a size may itself look like the option.
      {{"-s", "1", "-s", "2", "a", "b"}, {"a", "b", 2}},
  };
  for (const auto& c : cases) {
    const auto got = parse(c.args);
    ASSERT_TRUE(got) << got.error();
    EXPECT_EQ(*got, c.options);
  }
}

TEST(CommandLine, Messages) {
  struct Case {
    std::vector<std::string_view> args;
    std::string message;
  };
  const std::string usage(USAGE);
  const Case cases[] = {
      {{}, usage},
      {{"in.sgf"}, usage},
      {{"a", "b", "c"}, usage},
      {{"-s", "64"}, usage},
      {{"a", "b", "-s"}, "--size wants a number of pixels"},
      {{"a", "b", "--size"}, "--size wants a number of pixels"},
      {{"-s", "12ab", "a", "b"}, "not a number of pixels: 12ab"},
      {{"-s", "-5", "a", "b"}, "not a number of pixels: -5"},
      {{"-s", "", "a", "b"}, "not a number of pixels: "},
      {{"-s", "4294967296", "a", "b"}, "not a number of pixels: 4294967296"},
      {{"-s", "99999999999999999999999", "a", "b"},
       "not a number of pixels: 99999999999999999999999"},
      {{"-s", "+", "a", "b"}, "not a number of pixels: +"},
      {{"-s", "++1", "a", "b"}, "not a number of pixels: ++1"},
      {{"-s", " 64", "a", "b"}, "not a number of pixels:  64"},
      {{"-s", "64 ", "a", "b"}, "not a number of pixels: 64 "},
      {{"-s", "0x40", "a", "b"}, "not a number of pixels: 0x40"},
      // The walk stops at the first error: a bad size beats a wrong number of paths, and
      // what follows it is not examined.
      {{"-s", "abc"}, "not a number of pixels: abc"},
      {{"a", "b", "c", "-s", "x", "-s"}, "not a number of pixels: x"},
  };
  for (const auto& c : cases) {
    const auto got = parse(c.args);
    ASSERT_FALSE(got) << "accepted: " << ::testing::PrintToString(c.args);
    EXPECT_EQ(got.error(), c.message);
  }
}

}  // namespace
}  // namespace tavro::thumbnailer
