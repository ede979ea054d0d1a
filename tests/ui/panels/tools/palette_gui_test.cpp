// The tool shelf's colours and its Label button's menu through whole frames: a swatch chooses the
// drawing colour (and takes up a drawing tool), its right-click menu edits, copies and deletes it
// or asks to reset every colour, the pick button opens the colour picker, and the Label button's
// menu chooses the sequence the next labels follow.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/board/draw_drag_steps.h"
#include "app/board/label_text.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro {
namespace {
using app::board::Tool;
using gui_testing::GuiHarness;

class Palette : public ::testing::Test {
 protected:
  // The program's own faces: "…" and the Japanese and Korean labels need them.
  GuiHarness g{options()};
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.real_fonts = true;
    return o;
  }
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.harness().startup.sgf = g.harness().write_file("g.sgf", "(;GM[1]FF[4]SZ[9])");
    g.start();
    g.ui_states().status.close_popover = true;
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
    g.frames(3);
  }
  Tool in_hand() { return g.app().view().modes().active_tool.value_or(Tool::Play); }
  game::Rgb colour() {
    return app::board::draw_drag::color_in_force(g.app().view().board().states(),
                                                 g.app().view().settings());
  }
  const settings::DisplaySection& display() { return g.app().view().settings().display; }
  const ui::toolkit::AccessNode* swatch(std::string_view hex) {
    return g.find(ui::toolkit::Role::Button, "Color " + std::string(hex));
  }
  void right_click(const ui::toolkit::AccessNode* node) {
    ASSERT_NE(node, nullptr) << g.painter_text();
    g.click_at(node->bounds.center(), ui::toolkit::PointerButton::Secondary);
    g.frames(2);
  }
  bool picker_open() { return g.find(ui::toolkit::Role::Window, "Color picker") != nullptr; }
};

TEST_F(Palette, ASwatchSetsTheColourAndTakesUpTheLastDrawingTool) {
  // The six default colours, none lit while no drawing tool is in hand.
  for (const char* hex : {"#3070e0", "#30b050", "#9050d0", "#e03030", "#202020", "#f4f4f4"}) {
    const auto* s = swatch(hex);
    ASSERT_NE(s, nullptr) << hex << "\n" << g.painter_text();
    EXPECT_NE(s->value, "selected") << hex;
  }
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Color #30b050"));
  g.frames(2);
  EXPECT_EQ(colour(), (game::Rgb{0x30, 0xb0, 0x50}));
  EXPECT_EQ(in_hand(), Tool::Pen);
  EXPECT_EQ(swatch("#30b050")->value, "selected");
  EXPECT_NE(swatch("#3070e0")->value, "selected");
  // With Arrow held before, a swatch brings Arrow back.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Arrow"));
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Play"));
  g.frames(1);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Color #e03030"));
  g.frames(2);
  EXPECT_EQ(in_hand(), Tool::Arrow);
}

TEST_F(Palette, TheSwatchMenuEditsCopiesAndDeletes) {
  right_click(swatch("#3070e0"));
  for (const char* row : {"Reset Colors…", "Edit Color", "Copy Color", "Delete Color"})
    EXPECT_TRUE(g.painted(row)) << row << "\n" << g.painter_text();
  ASSERT_TRUE(g.click_text("Copy Color"));
  g.frames(1);
  g.ui().make_current();
  EXPECT_STREQ(ImGui::GetClipboardText(), "#3070e0");

  // Edit Color opens the swatch's own picker.
  right_click(swatch("#9050d0"));
  ASSERT_TRUE(g.click_text("Edit Color"));
  g.frames(2);
  EXPECT_TRUE(picker_open()) << g.painter_text();
  g.press("Escape");
  g.frames(2);

  // Delete Color takes the second colour out of the stored list; the others move up.
  right_click(swatch("#30b050"));
  ASSERT_TRUE(g.click_text("Delete Color"));
  g.frames(2);
  EXPECT_EQ(display().drawing_colors,
            (std::vector<std::string>{"#3070e0", "#9050d0", "#e03030", "#202020", "#f4f4f4"}));
  EXPECT_EQ(swatch("#30b050"), nullptr);
}

TEST_F(Palette, ResetAsksFirstAndPutsTheDefaultsBack) {
  g.app().change_settings([](settings::Settings& s) {
    s.display.drawing_colors = {"#111111", "#222222", "#333333", "#444444",
                                "#555555", "#666666", "#777777"};
    s.display.recent_drawing_colors = {"#ff0000", "#00ff00", "#0000ff"};
  });
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Color #444444"));
  g.frames(2);
  // Cancel leaves everything as it was.
  right_click(swatch("#ff0000"));
  ASSERT_TRUE(g.click_text("Reset Colors…"));
  g.frames(2);
  EXPECT_TRUE(g.painted("Reset drawing colors?")) << g.painter_text();
  EXPECT_TRUE(g.painted("Restore the default palette")) << g.painter_text();
  ASSERT_TRUE(g.click_text("Cancel"));
  g.frames(2);
  EXPECT_FALSE(g.painted("Reset drawing colors?"));
  EXPECT_EQ(display().drawing_colors.size(), 7U);
  // Asked again from a palette swatch, Reset colors puts the six defaults back.
  right_click(swatch("#111111"));
  ASSERT_TRUE(g.click_text("Reset Colors…"));
  g.frames(2);
  ASSERT_TRUE(g.click_text("Reset colors"));
  g.frames(2);
  EXPECT_EQ(display().drawing_colors, (std::vector<std::string>{"#3070e0", "#30b050", "#9050d0",
                                                                "#e03030", "#202020", "#f4f4f4"}));
  EXPECT_TRUE(display().recent_drawing_colors.empty());
  EXPECT_EQ(colour(), (game::Rgb{0x30, 0x70, 0xe0}));
}

TEST_F(Palette, ThePickButtonOpensThePickerAndASecondClickClosesIt) {
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Pick a color"));
  g.frames(2);
  EXPECT_TRUE(picker_open()) << g.painter_text();
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Pick a color"));
  g.frames(2);
  EXPECT_FALSE(picker_open());
  // Its right-click menu offers the reset alone.
  right_click(g.find(ui::toolkit::Role::Button, "Pick a color"));
  EXPECT_TRUE(g.painted("Reset Colors…")) << g.painter_text();
  EXPECT_FALSE(g.painted("Delete Color"));
}

TEST_F(Palette, TheLabelMenuChoosesTheSequenceTheNextLabelsFollow) {
  right_click(g.find(ui::toolkit::Role::Button, "Label"));
  const char* rows[] = {"Capital letters (A, B, C)", "Small letters (a, b, c)",
                        "Iroha (イ, ロ, ハ)", "Hangul (가, 나, 다)", "Numbers (1, 2, 3)"};
  for (const char* row : rows) EXPECT_TRUE(g.painted(row)) << row << "\n" << g.painter_text();
  ASSERT_TRUE(g.click_text("Iroha"));
  g.frames(2);
  EXPECT_EQ(display().label_sequence, settings::LabelSequence::Iroha);
  EXPECT_EQ(in_hand(), Tool::Label);
  EXPECT_EQ(g.app().view().board().states().label_tool_text.next, "イ");
  // Labels placed on the board go イ, ロ, ハ.
  const auto& geometry = *g.ui_states().dock.board_pointer.key_geometry;
  for (std::uint8_t x = 0; x < 3; ++x) {
    const auto p = geometry.to_screen(x, 0);
    g.click_at({p.x, p.y});
    g.frames(1);
  }
  std::vector<std::string> placed;
  for (const auto& e : g.app().view().game().node(g.app().view().current_node()).markup())
    placed.push_back(e.mark.text);
  EXPECT_EQ(placed, (std::vector<std::string>{"イ", "ロ", "ハ"}));
  EXPECT_EQ(g.app().view().board().states().label_tool_text.next, "ニ");
}

}  // namespace
}  // namespace tavro
