// A text box's right-click menu in a real window with the window system's own pointer and keys
// (xdotool, the X server's test extension; on a display of its own, whose pointer, keyboard focus
// and clipboard no other test shares): the right press keeps the note's selection, and Cut moves
// the selected text to the clipboard.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "docking/tree.h"
#include "i18n/localizer.h"
#include "support/picture_sheet.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"
#include "ui/toolkit/text_menu.h"

namespace tavro::base {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// True: a step that only sends input always acts.
bool xdotool(const std::string& args) {
  const std::string command = "xdotool " + args + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
  std::this_thread::sleep_for(30ms);  // the X server's events reach the window before the next step
  return true;
}

// A node's middle on the screen (the window's points are its pixels here).
std::string screen_point(const ui::toolkit::AccessNode& node) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
  const auto c = node.bounds.center();
  return std::to_string(x + static_cast<int>(c.x)) + " " +
         std::to_string(y + static_cast<int>(c.y));
}

// In English and Japanese; the open menu is written into <build>/review-sheets for a person to
// look at.
class TextMenuLive : public ::testing::TestWithParam<const char*> {};

TEST_P(TextMenuLive, ARightPressKeepsTheSelectionAndCutMovesItToTheClipboard) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  const std::string language = GetParam();
  i18n::set_languages({*i18n::LanguageId::parse(language)});
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("c.sgf", "(;GM[1]SZ[9];B[cc])");
  w.harness().startup.settings.display.language = language;
  std::optional<ui::toolkit::Picture> picture;
  ui::toolkit::Rect around;
  auto comment = [&] {
    app::core::Inside& a = *w.app();
    return a.view().game().node(a.view().current_node()).comment().value_or("");
  };
  const std::string note_name = i18n::tr("board-comment-note-name");
  std::optional<ui::toolkit::text_menu::Selection> selected;
  std::optional<ui::toolkit::text_menu::Selection> in_menu;
  // Each step: what to do (given the frame's context; false when the frame does not show what it
  // acts on, and the step is tried again on the next), and what the window must show before the
  // next one (the machine may be busy: the steps wait for the window system, not for frames).
  struct Step {
    std::string name;
    std::function<bool(ui::toolkit::Context&)> act;
    std::function<bool(ui::toolkit::Context&)> done;
  };
  auto node = [&](ui::toolkit::Context& ui, ui::toolkit::Role role, const std::string& name) {
    return ui.access().find(role, name);
  };
  auto click = [&](ui::toolkit::Role role, std::string name, int button) {
    return [=, &node](ui::toolkit::Context& ui) {
      const auto* n = node(ui, role, name);
      if (n == nullptr) return false;
      xdotool("mousemove " + screen_point(*n) + " click " + std::to_string(button));
      return true;
    };
  };
  std::vector<Step> steps{
      {"focus the note", click(ui::toolkit::Role::TextField, note_name, 1),
       [](ui::toolkit::Context& ui) { return ui.wants_text_input(); }},
      {"type", [](ui::toolkit::Context&) { return xdotool("type --delay 20 'hello world'"); },
       [&](ui::toolkit::Context&) { return comment() == "hello world"; }},
      {"hold shift", [](ui::toolkit::Context&) { return xdotool("keydown shift"); },
       [](ui::toolkit::Context&) { return (SDL_GetModState() & KMOD_SHIFT) != 0; }},
  };
  // Five presses of Left with Shift held, each in frames of its own.
  for (int i = 1; i <= 5; ++i) {
    steps.push_back({"select " + std::to_string(i),
                     [](ui::toolkit::Context&) { return xdotool("key Left"); },
                     [&, i](ui::toolkit::Context& ui) {
                       ui.make_current();
                       selected = ui::toolkit::text_menu::selection_of(ui.focused_widget());
                       return selected && std::abs(selected->end - selected->start) == i;
                     }});
  }
  steps.push_back({"let go of shift", [](ui::toolkit::Context&) { return xdotool("keyup shift"); },
                   [](ui::toolkit::Context&) { return (SDL_GetModState() & KMOD_SHIFT) == 0; }});
  const std::vector<Step> menu_steps{
      {"right click", click(ui::toolkit::Role::TextField, note_name, 3),
       [&](ui::toolkit::Context& ui) {
         const auto* kept = ui::toolkit::text_menu::kept(ui);
         if (kept == nullptr) return false;
         ui.make_current();
         in_menu = ui::toolkit::text_menu::selection_of(kept->box);
         const auto* cut = node(ui, ui::toolkit::Role::MenuItem, i18n::tr("board-text-cut"));
         if (!ui.popup_open() || cut == nullptr) return false;
         const auto at = cut->bounds.center();
         around = {{at.x - 300, at.y - 120}, {at.x + 300, at.y + 360}};
         ui.push_command(ui::toolkit::command::Screenshot{
             [&](ui::toolkit::Picture p) { picture = std::move(p); }});
         return true;
       }},
      {"cut", click(ui::toolkit::Role::MenuItem, i18n::tr("board-text-cut"), 1),
       [&](ui::toolkit::Context&) {
         return comment() == "hello";
       }},  // kept without the trailing space
  };
  steps.insert(steps.end(), menu_steps.begin(), menu_steps.end());
  std::size_t next = 0;
  int issued_at = -1;
  int unshown = 0;  // frames in a row without what the next step acts on
  int start = -1;
  std::string failed;
  std::string clipboard;
  std::string left;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 2) {
          w.ui_states()->status.close_popover = true;
          auto& tree = a.windows().main_tree();
          if (!tree.find_editor(docking::Editor::of(docking::EditorKind::comment))) {
            for (auto key : tree.leaves()) {
              auto* leaf = tree.leaf(key);
              if (leaf->editor.kind == docking::EditorKind::board ||
                  leaf->editor.kind == docking::EditorKind::tools)
                continue;
              leaf->editor = docking::Editor::of(docking::EditorKind::comment);
              break;
            }
          }
        }
        if (start < 0) {
          if (frame > 20 && node(ui, ui::toolkit::Role::TextField, note_name)) start = frame;
          return frame < 600;
        }
        if (next == steps.size()) {
          if (char* text = SDL_GetClipboardText()) {
            clipboard = text;
            SDL_free(text);
          }
          left = comment();
          return false;
        }
        if (issued_at < 0) {
          if (steps[next].act(ui)) {
            if (unshown > 0)
              std::cerr << steps[next].name << ": acted after " << unshown
                        << " frame(s) without what it acts on\n";
            issued_at = frame;
            unshown = 0;
          } else if (++unshown > 600) {
            failed = steps[next].name + " (what it acts on was never drawn)";
            return false;
          }
        } else if (frame - issued_at >= 3 && steps[next].done(ui)) {
          ++next;
          issued_at = -1;
        } else if (frame - issued_at > 600) {
          failed = steps[next].name;
          return false;
        }
        return true;
      },
      90s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_GE(start, 0) << "the note was never drawn";
  EXPECT_EQ(failed, "");
  if (selected && next < steps.size())
    std::cerr << "selection " << selected->start << ".." << selected->end << '\n';
  ASSERT_EQ(next, steps.size()) << "stopped before "
                                << (next < steps.size() ? steps[next].name : "");
  EXPECT_EQ(in_menu, selected);  // the menu open, the selection as it was
  EXPECT_EQ(left, "hello");
  EXPECT_EQ(clipboard, "world");
  ASSERT_TRUE(picture.has_value());
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  const auto error = ui::frame::scenes::write_png(picture_sheet::cut(*picture, around, 1.0F),
                                                  out / ("text-menu-" + language + ".png"));
  EXPECT_FALSE(error.has_value()) << *error;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextMenuLive, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::base
