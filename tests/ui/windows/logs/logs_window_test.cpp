// The Logs window's content on a headless GUI context.
#include "ui/windows/logs/logs_window.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "i18n/localizer.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

// Drives the log window through headless GUI frames and checks what the accessibility tree, the
// clipboard and the ring hold afterwards. The fixture keeps one GUI context, one ring and one open
// flag across the frames of a test. A test fills the ring where it needs records, runs a frame,
// then looks up nodes in the result; the colour test needs no frame at all.
tavro::base::LogRecord record(tavro::base::log::Level level, std::string target,
                              std::string message, int seconds) {
  // The seconds count from the system clock's epoch, so a value below 86400 is directly a time of
  // day: 43200 is 12 * 3600, or 12:00:00.
  return tavro::base::LogRecord{
      level, std::move(target), std::move(message),
      std::chrono::system_clock::time_point(std::chrono::seconds(seconds))};
}

class LogsWindow : public ::testing::Test {
 protected:
  // Fixes the language, so a test does not depend on what was set before it.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void frame(const std::function<void()>& input = {}) {
    // Events have to be queued before the frame begins for that frame to handle them; the default
    // empty function means a frame without input.
    if (input) input();
    ui.begin_headless_frame({1000, 700});
    tavro::ui::toolkit::begin_background(ui);
    tavro::ui::windows::logs::log_window(ui, ring, open);
    tavro::ui::toolkit::end_background();
    ui.end_headless_frame();
  }
  // The result holds pointers to nodes, not copies, so read it before running another frame.
  std::vector<const tavro::ui::toolkit::AccessNode*> rows() const {
    std::vector<const tavro::ui::toolkit::AccessNode*> out;
    for (const auto& n : ui.access().nodes()) {
      if (n.role == tavro::ui::toolkit::Role::Row) out.push_back(&n);
    }
    return out;
  }
  tavro::ui::toolkit::Context ui;
  tavro::base::LogRing ring;
  bool open = true;
};

TEST_F(LogsWindow, EmptyRingShowsTheEmptyText) {
  frame();
  EXPECT_TRUE(ui.access().find(tavro::ui::toolkit::Role::Label, i18n::tr("files-logs-empty")));
  EXPECT_TRUE(ui.access().find(tavro::ui::toolkit::Role::Window, i18n::tr("files-logs-title")));
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(tavro::base::log_ring::lines(ring), "");
}

TEST_F(LogsWindow, RowsOldestFirstWithUtcTimes) {
  ring.push(
      record(tavro::base::log::Level::Info, "tavro_app::app", "saved path=/tmp/a.sgf", 43200));
  // 86399 is the last second of the first day, which gives 23:59:59 below.
  ring.push(record(tavro::base::log::Level::Warn, "engine", "late", 86399));
  frame();
  auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  // A row's name leaves out the target, here "tavro_app::app"; the copied text further down
  // includes it.
  EXPECT_EQ(r[0]->name, "12:00:00 INFO saved path=/tmp/a.sgf");
  EXPECT_EQ(r[1]->name, "23:59:59 WARN late");
  EXPECT_FALSE(ui.access().find(tavro::ui::toolkit::Role::Label, i18n::tr("files-logs-empty")));
}

TEST_F(LogsWindow, LevelColours) {
  tavro::ui::toolkit::apply_theme(ui, tavro::ui::toolkit::InterfaceTheme::BlenderDark, std::nullopt,
                                  1.0F);
  // Read after the theme is applied, so the expected colours come from the same theme as the ones
  // under test.
  const auto colors = tavro::ui::toolkit::theme_colors(ui);
  EXPECT_EQ(tavro::ui::windows::logs::level_color(ui, tavro::base::log::Level::Info),
            tavro::ui::toolkit::rgb(90, 160, 90));
  EXPECT_EQ(tavro::ui::windows::logs::level_color(ui, tavro::base::log::Level::Warn),
            colors.warning);
  EXPECT_EQ(tavro::ui::windows::logs::level_color(ui, tavro::base::log::Level::Error),
            colors.error);
  EXPECT_EQ(tavro::ui::windows::logs::level_color(ui, tavro::base::log::Level::Debug),
            colors.weak_text);
  EXPECT_EQ(tavro::ui::windows::logs::level_color(ui, tavro::base::log::Level::Trace),
            colors.weak_text);
}

TEST_F(LogsWindow, ClearEmptiesTheRingAndCopyPutsItsLinesOnTheClipboard) {
  ring.push(record(tavro::base::log::Level::Warn, "engine", "late", 43200));
  frame();
  frame();
  const auto* copy =
      ui.access().find(tavro::ui::toolkit::Role::Button, i18n::tr("files-logs-copy"));
  ASSERT_TRUE(copy);
  // The position is taken by value because the click runs three more frames.
  const tavro::ui::toolkit::Vec2 at = copy->bounds.center();
  // Move, press and release each get a frame of their own, so the button sees the pointer arrive
  // before it goes down and sees it down before it goes up.
  auto click = [&](tavro::ui::toolkit::Vec2 p) {
    frame([&] { ui.input().push(tavro::ui::toolkit::PointerMoved{p}); });
    frame([&] {
      ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
          tavro::ui::toolkit::PointerButton::Primary, true, p, {}});
    });
    frame([&] {
      ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
          tavro::ui::toolkit::PointerButton::Primary, false, p, {}});
    });
  };
  click(at);
  // ImGui::GetClipboardText works on the current ImGui context, so this one is selected first.
  ui.make_current();
  EXPECT_STREQ(ImGui::GetClipboardText(), "12:00:00  WARN engine: late\n");
  const auto* clear =
      ui.access().find(tavro::ui::toolkit::Role::Button, i18n::tr("files-logs-clear"));
  ASSERT_TRUE(clear);
  click(clear->bounds.center());
  EXPECT_TRUE(tavro::base::log_ring::snapshot(ring).empty());
  // Escape closes the window; a closed window draws nothing.
  frame([&] {
    ui.input().push(
        tavro::ui::toolkit::KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, {}});
  });
  EXPECT_FALSE(open);
  // The tree has to be rebuilt with the flag already false before the window can be expected to be
  // missing.
  frame();
  EXPECT_FALSE(ui.access().find(tavro::ui::toolkit::Role::Window, i18n::tr("files-logs-title")));
}

}  // namespace
