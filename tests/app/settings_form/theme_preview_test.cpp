// The theme preview as scripted frames of hovers: Idle → Previewing → Idle, a move from one row
// to another, two slots claimed in one frame, a list that closed ending the preview one frame
// later, and the stored settings never written by a hover.
#include "app/settings_form/theme_preview.h"

#include <gtest/gtest.h>

namespace tavro::app::settings_form::theme_preview {
namespace {

// One frame: the rows offer what `hover` says, then the sweep and the plan run.
struct Frame {
  Slots& slots;
  Applied& applied;
  Step run(std::optional<Choice> hover, std::optional<settings::Background> board_bg = {}) {
    if (hover) offer_choice(slots, *hover);
    if (board_bg) offer_background(slots, Surface::Board, *board_bg);
    sweep(slots);
    return plan(slots, applied);
  }
};

TEST(ThemePreview, IdlePreviewingIdle) {
  Slots slots;
  Applied applied;
  Frame f{slots, applied};
  // Idle: nothing offered, nothing applied, nothing to do.
  EXPECT_TRUE(f.run(std::nullopt).idle());
  EXPECT_FALSE(applied.present);
  // Hovering Midnight puts it in force once.
  const Choice midnight{Kind::Interface, 1};
  auto s = f.run(midnight);
  EXPECT_TRUE(s.reapply_interface);
  EXPECT_EQ(s.interface_theme, 1);
  EXPECT_TRUE(s.repaint);
  EXPECT_EQ(applied.choice, midnight);
  // Still hovered: the interface is not applied again, the override stays.
  s = f.run(midnight);
  EXPECT_FALSE(s.reapply_interface);
  EXPECT_FALSE(s.interface_theme);
  EXPECT_EQ(s.board_override, midnight);
  // Moved to a stone row: the interface preview is taken back, the stones previewed.
  const Choice flat{Kind::Stones, 0};
  s = f.run(flat);
  EXPECT_TRUE(s.reapply_interface);
  EXPECT_FALSE(s.interface_theme);
  EXPECT_EQ(s.board_override, flat);
  // The pointer left: taken back once, then idle.
  s = f.run(std::nullopt);
  EXPECT_TRUE(s.reapply_interface);
  EXPECT_FALSE(s.board_override);
  EXPECT_TRUE(applied.present);
  EXPECT_FALSE(applied.choice);
  EXPECT_TRUE(f.run(std::nullopt).idle());
}

TEST(ThemePreview, TwoSlotsInOneFrameLiveAndEndTogether) {
  Slots slots;
  Applied applied;
  settings::Background slate;
  slate.color = "#303030";
  offer_choice(slots, {Kind::Board, 3});
  offer_background(slots, Surface::Board, slate);
  EXPECT_FALSE(sweep(slots));
  EXPECT_TRUE(slots.choice);
  EXPECT_TRUE(slots.backgrounds[2]);
  // A frame without offers (the list closed with the pointer still over it) clears both.
  EXPECT_TRUE(sweep(slots));
  EXPECT_FALSE(slots.choice);
  EXPECT_FALSE(slots.backgrounds[2]);
  EXPECT_FALSE(sweep(slots));
}

TEST(ThemePreview, TheBoardsDrawTheStoredLookWithTheChoiceInPlace) {
  settings::DisplaySection stored;
  stored.stone_theme = "worn";
  stored.last_move_mark = "ring";
  const auto d = previewed_display(stored, Choice{Kind::LastMove, 2});
  EXPECT_EQ(d.last_move_mark, "number");
  EXPECT_EQ(d.stone_theme, "worn");
  EXPECT_EQ(stored.last_move_mark, "ring") << "a preview writes nothing";
  // The stored option previewed is the stored look.
  EXPECT_EQ(previewed_display(stored, Choice{Kind::Stones, 1}), stored);
  EXPECT_EQ(previewed_display(stored, Choice{Kind::Stones, 9}), stored);
  EXPECT_EQ(previewed_display(stored, std::nullopt), stored);
}

TEST(ThemePreview, OptionsAndStoredTexts) {
  EXPECT_EQ(index_of(Kind::Stones, "glossy"), 2);
  EXPECT_FALSE(index_of(Kind::Stones, "Glossy")) << "an unknown text is no option";
  EXPECT_EQ(index_of(Kind::LastMove, "corner_flag"), 1);
  EXPECT_EQ(value_of({Kind::Board, 5}), "night");
  EXPECT_EQ(value_of({Kind::Board, 6}), "");
}

}  // namespace
}  // namespace tavro::app::settings_form::theme_preview
