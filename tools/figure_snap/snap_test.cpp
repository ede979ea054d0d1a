// The snap's command line, the frames that bring a figure's clock to the asked moment, and the
// crop of the window's picture.
#include "snap.h"

#include <gtest/gtest.h>

#include "ui/help_examples/clock.h"

namespace tavro::figure_snap {
namespace {

// Each refused row spoils one argument of an otherwise good list, so the reason searched for in
// the error can only come from that argument.
TEST(FigureSnap, ReadsTheCommandLineAndNamesWhatIsWrong) {
  const auto ok = parse_request(std::vector<std::string>{"3:12", "4.5", "420", "ja", "/tmp/x.png"});
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->figure, (help::FigureId{help::FigureChapter::Board, 12}));
  EXPECT_DOUBLE_EQ(ok->seconds, 4.5);
  EXPECT_FLOAT_EQ(ok->width, 420);
  EXPECT_EQ(ok->language.to_string(), "ja");
  EXPECT_FALSE(ok->tree);
  // The word tree stands where chapter:number would, and the other four arguments are still given.
  const auto tree = parse_request(std::vector<std::string>{"tree", "0", "420", "en", "t.png"});
  ASSERT_TRUE(tree.has_value());
  EXPECT_TRUE(tree->tree);

  struct Case {
    std::vector<std::string> args;
    std::string_view why;
  };
  const Case bad[] = {
      {{"3:12", "1", "420", "en"}, "five arguments"},
      {{"312", "1", "420", "en", "o.png"}, "<chapter>:<number>"},
      {{"14:0", "1", "420", "en", "o.png"}, "0 to 13"},
      {{"3:256", "1", "420", "en", "o.png"}, "0 to 255"},
      {{"3:x", "1", "420", "en", "o.png"}, "0 to 255"},
      {{"3:1", "-1", "420", "en", "o.png"}, "seconds"},
      {{"3:1", "nan", "420", "en", "o.png"}, "seconds"},
      {{"3:1", "1s", "420", "en", "o.png"}, "seconds"},
      {{"3:1", "1", "20", "en", "o.png"}, "width"},
      {{"3:1", "1", "420", "", "o.png"}, "language"},
      {{"3:1", "1", "420", "en", ""}, "out path"},
  };
  for (const Case& c : bad) {
    const auto r = parse_request(c.args);
    // The assertion ends the test before error() is called, which an expected holding a value does
    // not allow. Printing args[1] works for the shortest row too, which has four arguments.
    ASSERT_FALSE(r.has_value()) << c.args[0] << " " << c.args[1];
    EXPECT_NE(r.error().find(c.why), std::string::npos) << r.error();
  }
}

// A fresh clock fed the frames' times ends at the moment asked for, whatever its length.
TEST(FigureSnap, FramesBringAFreshClockToTheMoment) {
  // The lengths include zero and values such as 3.2 and 9.59 that a double cannot hold exactly.
  for (const double seconds : {0.0, 0.01, 0.0625, 1.0, 3.2, 4.5, 9.59, 30.0}) {
    const std::vector<double> times = frame_times(seconds);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.front(), 0.0);
    // Compared exactly: the last frame has to be the asked moment itself, not a sum of steps that
    // lands near it.
    EXPECT_EQ(times.back(), seconds);
    ui::help_examples::FigureClock clock;
    for (std::size_t i = 0; i < times.size(); ++i) {
      if (i > 0) {
        // The gap must stay strictly below MAX_ADVANCE; a gap equal to it fails.
        EXPECT_LT(times[i] - times[i - 1], ui::help_examples::MAX_ADVANCE);
      }
      ui::help_examples::advance(clock, times[i], true, 100);
    }
    EXPECT_NEAR(clock.time, seconds, 1e-9) << seconds;
  }
}

TEST(FigureSnap, CropsThePictureToTheFigure) {
  ui::toolkit::Picture p;
  p.width = 4;
  p.height = 3;
  // Every pixel holds its own index y * 4 + x in its three colour bytes, so a value read back
  // tells where it came from: (1, 1) is 5 and (1, 2) is 9.
  for (std::uint8_t i = 0; i < 12; ++i) p.rgba.insert(p.rgba.end(), {i, i, i, 255});
  // The far corner is exclusive: 1 to 3 covers columns 1 and 2. At four bytes a pixel, byte 8 of
  // the two-wide result starts its second row.
  const ui::toolkit::Picture part = crop(p, {{1, 1}, {3, 3}}, 1.0F);
  ASSERT_EQ(part.width, 2U);
  ASSERT_EQ(part.height, 2U);
  EXPECT_EQ(part.rgba[0], 5);  // (1, 1)
  EXPECT_EQ(part.rgba[4], 6);  // (2, 1)
  EXPECT_EQ(part.rgba[8], 9);  // (1, 2)
  // Held to the picture; a rectangle outside it gives nothing.
  EXPECT_EQ(crop(p, {{-5, -5}, {50, 50}}, 1.0F).width, 4U);
  // The scale turns the rectangle's units into pixels, so a width of 1 at scale 2 takes 2 pixels.
  EXPECT_EQ(crop(p, {{0, 0}, {1, 1}}, 2.0F).width, 2U);
  EXPECT_EQ(crop(p, {{10, 10}, {20, 20}}, 1.0F).rgba.size(), 0U);
}

}  // namespace
}  // namespace tavro::figure_snap
