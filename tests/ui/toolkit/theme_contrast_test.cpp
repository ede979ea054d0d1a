// The themes' colours read well: words at 4.5:1 and the edges of empty check boxes and radio
// buttons at 3:1 against every fill they stand on.
#include <gtest/gtest.h>

#include <string>

#include "ui/toolkit/contrast.h"
#include "ui/toolkit/theme_legibility.h"

namespace tavro::ui::toolkit {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  struct Case {
    Color a, b;
    double ratio;
  };
  const Case cases[] = {
      {BLACK, WHITE, 21.0},
      {WHITE, BLACK, 21.0},
      {hex(0x777777), hex(0x777777), 1.0},
      {hex(0x767676), WHITE, 4.54},          // the lightest grey that passes on white
      {hex(0x1d1d1d), hex(0x181818), 1.05},  // the old empty check box on the dark window
      {hex(0xff0000), hex(0x232323), 3.93},  // the old red on the dark menu bar
  };
  for (const auto& c : cases) EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.01);
}

TEST(Contrast, OverPaintsPremultipliedColours) {
  EXPECT_EQ(over(TRANSPARENT, hex(0x336699)), hex(0x336699));
  EXPECT_EQ(over(hex(0x336699), WHITE), hex(0x336699));
  EXPECT_EQ(over(premultiply(255, 255, 255, 128), BLACK), rgb(128, 128, 128));
}

TEST(Contrast, EveryThemeReadsOnEveryFill) {
  const InterfaceTheme themes[] = {InterfaceTheme::BlenderDark, InterfaceTheme::Midnight,
                                   InterfaceTheme::Light, InterfaceTheme::HighContrast};
  for (auto theme : themes) {
    const Palette& p = palette(theme);
    SCOPED_TRACE(std::string(to_string(theme)));
    struct Fill {
      const char* name;
      Color colour;
    };
    const Fill fills[] = {{"window", p.window_fill},
                          {"panel", p.panel_fill},
                          {"menu bar", p.chrome.fills[0]},
                          {"raised", p.chrome.fills[1]}};
    for (const auto& f : fills) {
      SCOPED_TRACE(f.name);
      EXPECT_GE(contrast_ratio(p.text, f.colour), 4.5);
      EXPECT_GE(contrast_ratio(error_colour(theme), f.colour), 4.5);
      EXPECT_GE(contrast_ratio(warning_colour(theme), f.colour), 4.5);
      EXPECT_GE(contrast_ratio(control_outline(theme), f.colour), 3.0);
    }
    // The text boxes and the inside of an empty check box.
    EXPECT_GE(contrast_ratio(p.text, p.darkest), 4.5);
    EXPECT_GE(contrast_ratio(control_outline(theme), p.darkest), 3.0);
    // Words on the buttons.
    EXPECT_GE(contrast_ratio(p.widget_text, p.widget_rest), 4.5);
  }
}

}  // namespace
}  // namespace tavro::ui::toolkit
