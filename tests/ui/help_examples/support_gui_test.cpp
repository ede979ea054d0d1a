// The feedback and translate copies inside the whole program: Send and Submit pressed in them
// start no report, open no window and leave the program's own feedback forms as they were.
#include <gtest/gtest.h>

#include <string>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "review/classes.h"
#include "settings/settings_file.h"
#include "support/gui_harness.h"
#include "ui/board/style.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/support/feedback.h"
#include "ui/help_examples/support/translate.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::help_examples {
namespace {

// Runs the whole program in a harness, adds a window that draws one Support figure, and presses
// the buttons inside it. The draw callback captures shown by reference, so the test moves from the
// feedback figure, 2, to the translate figure, 3, by assigning it between frames. After each press
// it searches the program's own state and painted texts for a trace, and at the end it compares
// the settings text with the one taken at the start.
TEST(SupportCopiesInTheProgram, SendAndSubmitLeaveNothing) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  g.frames(2);
  const std::string settings_before = ::tavro::settings::to_json_text(g.app().view().settings());
  const ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  std::uint8_t shown = 2;
  g.on_draw([&](toolkit::Context& ui) {
    toolkit::set_next_window_pos({100, 60});
    toolkit::set_next_window_size({760, 600});
    toolkit::begin_window(
        "support_figure_page", nullptr,
        toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoSavedSettings);
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    Region region =
        make_region(ui, painter, 4712, {120, 80}, 700, {{100, 60}, {860, 660}}, 0, ui.zoom());
    const FigureContext context{theme, classes, keys, user, false};
    (void)draw_figure({tavro::help::FigureChapter::Support, shown}, region, context, states);
    toolkit::end_window();
  });
  g.frames(2);
  // Reaches the figure's state through the region id given to make_region, 4712, and the figure's
  // key, so the text is in the box without typing.
  states.state<support::FeedbackFigureState>(toolkit::id(4712, "feedback")).bug = "It froze";
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("files-feedback-send")));
  g.frames(3);
  EXPECT_EQ(g.app().view().feedback().reports().job, nullptr);
  EXPECT_TRUE(g.app().view().feedback().reports().bug.draft.empty());
  EXPECT_FALSE(g.painted(i18n::tr("files-feedback-close")));

  shown = 3;
  g.frames(2);
  auto& t = states.state<support::TranslateFigureState>(toolkit::id(4712, "translate"));
  t.buffer = "Hilfe";
  ASSERT_TRUE(support::translate_save(t));
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("translate-submit")));
  g.frames(3);
  // One edit is saved, so the program's own question would be asked with a count of 1.
  EXPECT_FALSE(g.painted(i18n::tr("translate-submit-question", {{"count", 1}})));
  // The saved "Hilfe" stays in the copy's rows, and the live message still reads as before.
  EXPECT_EQ(i18n::tr("areas-menu-help"), "Help on This Panel");
  EXPECT_EQ(::tavro::settings::to_json_text(g.app().view().settings()), settings_before);
}

}  // namespace
}  // namespace tavro::ui::help_examples
