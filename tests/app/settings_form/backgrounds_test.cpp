// The Theme tab's background rows: which preset a stored colour names (exact text only), what the
// closed list shows, when the hex field follows, the Custom color row's value, the image dialog's
// starting folder, the progress strip's order and stillness, and the panel opacity in percent.
#include "app/settings_form/backgrounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/settings_form/theme_preview.h"

namespace tavro::app::settings_form {
namespace {

settings::Background colored(std::optional<std::string> color) {
  settings::Background b;
  b.color = std::move(color);
  return b;
}

TEST(BackgroundRows, StoredColourNamesAPresetOnlyByItsExactText) {
  struct Case {
    std::optional<std::string> color;
    std::optional<std::size_t> preset;
    std::string closed;
    bool hex_field;
  };
  const Case cases[] = {
      {std::nullopt, 0, "settings-background-preset-theme-shade", false},
      {"#000000", 1, "settings-background-preset-black", false},
      {"#1e1e1e", 2, "settings-background-preset-charcoal", false},
      {"#2e3440", 3, "settings-background-preset-slate", false},
      {"#d8d8d8", 4, "settings-background-preset-light-gray", false},
      {"#ffffff", 5, "settings-background-preset-white", false},
      // Upper-case digits, an alpha channel, white space or bad text: a colour of the user's.
      {"#1E1E1E", std::nullopt, "settings-background-custom-color", true},
      {"#2E3440", std::nullopt, "settings-background-custom-color", true},
      {"#1e1e1eff", std::nullopt, "settings-background-custom-color", true},
      {" #000000", std::nullopt, "settings-background-custom-color", true},
      {"#zzzzzz", std::nullopt, "settings-background-custom-color", true},
      {"", std::nullopt, "settings-background-custom-color", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.color.value_or("(none)"));
    const auto b = colored(c.color);
    EXPECT_EQ(preset_of(c.color), c.preset);
    const auto closed = closed_text(b);
    EXPECT_TRUE(closed.message);
    EXPECT_EQ(closed.text, c.closed);
    EXPECT_EQ(shows_hex_field(b), c.hex_field);
    EXPECT_EQ(custom_selected(b), !c.preset.has_value());
    for (std::size_t i = 0; i < BACKGROUND_PRESETS.size(); ++i)
      EXPECT_EQ(preset_selected(b, i), c.preset == i);
  }
}

TEST(BackgroundRows, AnImageWinsOverTheColour) {
  auto b = colored("#2e3440");
  b.image = settings::ImageSource{"/pictures/wood grain.png"};
  EXPECT_EQ(closed_text(b).text, "wood grain.png");
  EXPECT_FALSE(closed_text(b).message);
  EXPECT_FALSE(shows_hex_field(b));
  EXPECT_FALSE(custom_selected(b));
  for (std::size_t i = 0; i < BACKGROUND_PRESETS.size(); ++i) EXPECT_FALSE(preset_selected(b, i));
  // A custom colour under an image shows no hex field either.
  b.color = "#123456";
  EXPECT_FALSE(shows_hex_field(b));
  // A path without a file name is shown whole; ill-formed UTF-8 is replaced, not passed on.
  EXPECT_EQ(image_name("/pictures/"), "/pictures/");
  EXPECT_EQ(image_name("/home/u/boards/maple.png"), "maple.png");
  EXPECT_EQ(image_name("/pictures/.."), "/pictures/..");
  EXPECT_EQ(image_name("/"), "/");
  EXPECT_EQ(image_name(""), "");
  const std::string shown = image_name(std::string("/p/bad\xff.png"));
  EXPECT_NE(shown.find(".png"), std::string::npos);
  EXPECT_EQ(shown.find('\xff'), std::string::npos);
}

TEST(BackgroundRows, CustomRowValueAndTheRowsStore) {
  const settings::Color shade{30, 30, 30, 255};
  settings::Background b;
  b.tile = true;
  b.opacity = 0.4F;
  // No colour stored: the shade as lower-case hex, which then names Charcoal once stored.
  EXPECT_EQ(custom_value(b, shade), "#1e1e1e");
  const auto stored = with_color(b, custom_value(b, shade));
  EXPECT_EQ(preset_of(stored.color), 2U);
  EXPECT_EQ(custom_value(colored("#ABCDEF"), shade), "#ABCDEF");
  // A row keeps the surface's tile and opacity and removes the image.
  auto pictured = b;
  pictured.image = settings::ImageSource{"/a.png"};
  const auto slate = with_color(pictured, std::string(*BACKGROUND_PRESETS[3].color));
  EXPECT_EQ(slate.color, "#2e3440");
  EXPECT_FALSE(slate.image);
  EXPECT_TRUE(slate.tile);
  EXPECT_FLOAT_EQ(slate.opacity, 0.4F);
  // Theme shade removes both.
  const auto shade_row = with_color(pictured, std::nullopt);
  EXPECT_FALSE(shade_row.color);
  EXPECT_FALSE(shade_row.image);
  EXPECT_EQ(hex_text({255, 0, 16, 7}), "#ff0010");
  EXPECT_EQ(accent_text({0x4a, 0x9e, 0xff, 255}), "#4a9eff");
}

TEST(BackgroundRows, ImageDialogStartsInTheCurrentImagesFolderElseTheRemembered) {
  const auto dir = std::filesystem::temp_directory_path() / "tavro_backgrounds_test";
  std::filesystem::create_directories(dir);
  const std::optional<settings::Path> remembered = settings::Path("/remembered");
  EXPECT_EQ(image_start_folder(settings::ImageSource{dir / "a.png"}, remembered), dir);
  EXPECT_EQ(image_start_folder(settings::ImageSource{dir / "gone" / "a.png"}, remembered),
            remembered);
  EXPECT_EQ(image_start_folder(std::nullopt, remembered), remembered);
  EXPECT_EQ(image_start_folder(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(image_start_folder(settings::ImageSource{"a.png"}, std::nullopt), std::nullopt);
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(storable_image("/pictures/石.png"));
  EXPECT_FALSE(storable_image(std::string("/pictures/\xc3(.png")));
}

TEST(BackgroundRows, ProgressStylesInListOrderAndWhichStandStill) {
  // Each of the ten styles once, the solids at positions 3, 5 and 8.
  std::array<bool, 10> seen{};
  for (auto s : PROGRESS_STYLE_ORDER) seen.at(s) = true;
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(PROGRESS_STYLE_ORDER[2], 2);
  EXPECT_EQ(PROGRESS_STYLE_ORDER[4], 4);
  EXPECT_EQ(PROGRESS_STYLE_ORDER[7], 5);
  for (std::uint8_t style = 0; style < 10; ++style) {
    const bool solid = style == 2 || style == 4 || style == 5;
    EXPECT_EQ(strip_still(style, true), solid) << int(style);
    EXPECT_TRUE(strip_still(style, false)) << int(style);
  }
}

TEST(BackgroundRows, PanelOpacityInPercent) {
  EXPECT_FLOAT_EQ(opacity_percent(settings::DisplaySection{}.panel_background.opacity), 75.0F);
  EXPECT_FLOAT_EQ(opacity_percent(2.0F), 100.0F);
  EXPECT_FLOAT_EQ(opacity_percent(-1.0F), 0.0F);
  EXPECT_FLOAT_EQ(opacity_percent(NAN), 100.0F);
  EXPECT_FLOAT_EQ(opacity_from_percent(40.0F), 0.4F);
  EXPECT_FLOAT_EQ(opacity_from_percent(250.0F), 1.0F);
  EXPECT_FLOAT_EQ(opacity_from_percent(NAN), 1.0F);
}

TEST(BackgroundRows, PreviewedBackgroundsReplaceOnlyTheirSurface) {
  theme_preview::Slots slots;
  EXPECT_FALSE(theme_preview::previews_background(slots));
  settings::DisplaySection d;
  d.board_background.image = settings::ImageSource{"/b.png"};
  theme_preview::offer_background(slots, theme_preview::Surface::Window, colored("#000000"));
  EXPECT_TRUE(theme_preview::previews_background(slots));
  auto shown = d;
  theme_preview::put_previewed_backgrounds(shown, slots);
  EXPECT_EQ(shown.window_background.color, "#000000");
  EXPECT_EQ(shown.panel_background, d.panel_background);
  EXPECT_EQ(shown.board_background, d.board_background);
  // The sweep of a frame that offered nothing ends it.
  theme_preview::sweep(slots);
  theme_preview::sweep(slots);
  EXPECT_FALSE(theme_preview::previews_background(slots));
}

}  // namespace
}  // namespace tavro::app::settings_form

#include "app/settings_form/candidate_text.h"

namespace tavro::app::settings_form {
namespace {

TEST(CandidateTextSlots, SlotsMapToTheirFieldsAndFiguresListNoneLast) {
  settings::CandidateText text;
  // Each slot reaches its own field and no other.
  for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
    settings::CandidateText t;
    slot(t, i) = settings::TextField::Rank;
    int ranked = 0;
    for (std::size_t j = 0; j < SLOT_COUNT; ++j) ranked += slot(t, j) == settings::TextField::Rank;
    EXPECT_EQ(ranked, 1) << i;
    EXPECT_EQ(slot(t, i), settings::TextField::Rank);
  }
  EXPECT_EQ(slot(text, 0), settings::TextField::ScoreDelta);
  EXPECT_EQ(slot(text, 1), settings::TextField::Visits);
  EXPECT_EQ(slot(text, 99), slot(text, 0));
  EXPECT_EQ(FIELD_ORDER.back(), settings::TextField::None);
  for (std::size_t i = 0; i + 1 < FIELD_ORDER.size(); ++i)
    EXPECT_EQ(static_cast<int>(FIELD_ORDER[i]), static_cast<int>(i) + 1);
  EXPECT_EQ(field_label(settings::TextField::Order), "settings-board-field-order");
  EXPECT_EQ(field_label(static_cast<settings::TextField>(200)), "settings-board-field-none");
  EXPECT_EQ(slot_label(6), "settings-board-slot-bottom-right");
  EXPECT_EQ(slot_label(7), "settings-board-slot-line-1");
}

}  // namespace
}  // namespace tavro::app::settings_form
