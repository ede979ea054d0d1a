// The Engine & Model window in a real window of the test process (CI runs this under xvfb-run),
// driven by the window system's own input (xdotool: its pointer and its keyboard), with the real
// KataGo that scripts/real-engine builds: from a fresh data folder, with no engine found, the user
// types the program's path into My own KataGo and the network's into Model file, each ended with
// Enter, and the window shows the engine running with the version it gave. Skipped, with the
// reason, without a display, xdotool or the real engine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/engine_room/engine_room.h"
#include "app/updates/catalogue.h"
#include "i18n/localizer.h"
#include "support/real_engine.h"
#include "support/window_run.h"

namespace tavro::ui::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs xdotool with the arguments (the window system's own input); its events reach the window
// before its next frame.
void xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
}

// A click of the window system's pointer at the middle of an item of the main window.
void click_at(const toolkit::AccessNode& node) {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
  const auto c = node.bounds.center();
  xdotool("mousemove " + std::to_string(x + static_cast<int>(c.x)) + " " +
          std::to_string(y + static_cast<int>(c.y)) + " click 1");
}

bool ready(app::core::Inside& a) {
  return a.view().engine().has_engine &&
         std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status);
}

TEST(EnginePathReal, TheTypedPathsOfAFreshDataFolderStartTheRealEngine) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  REQUIRE_REAL_ENGINE(real);
  gui_testing::LiveWindow w;
  auto& h = w.harness();
  // A fresh data folder: nothing installed and no katago on the search path. Only the engine's
  // size is set, so that it stays small beside the other tests.
  h.startup.settings.engine.launch_options = {{"nnCacheSizePowerOfTwo", "16"},
                                              {"numAnalysisThreads", "1"},
                                              {"numSearchThreadsPerAnalysisThread", "2"}};
  h.startup.settings.engine.fast_visits = 2;
  h.startup.settings.engine.max_visits = 8;
  std::uint32_t launches = 0;
  h.services.detached_scheduler = false;
  h.services.launch_engine = [&launches](const app::engine_room::EngineBoot& boot) {
    ++launches;
    return app::engine_room::launch_engine_process(boot);
  };

  const std::string own = i18n::tr("wizard-own-katago");
  const std::string model = i18n::tr("wizard-model-path");
  const std::string model_tab = i18n::tr("wizard-tab-model");
  // The status line leads with the version, then says the program is the user's own and names
  // the network it loaded.
  const std::string running = "● " + i18n::tr("wizard-status-running") + "  " +
                              i18n::tr("wizard-status-version", {{"version", "1.17.2"}});
  const auto running_line = [&](const toolkit::AccessTree& tree) -> const toolkit::AccessNode* {
    for (const auto& n : tree.nodes())
      if (n.role == toolkit::Role::Label && n.name.starts_with(running) &&
          n.name.find(i18n::tr("wizard-status-own-katago")) != std::string::npos &&
          n.name.find("g170-b6c96") != std::string::npos)
        return &n;
    return nullptr;
  };
  enum class Step { Open, ClickProgram, TypeProgram, ProgramTaken, ClickModel, TypeModel, Running };
  Step step = Step::Open;
  int at = 0;  // the frame the step began
  bool nothing_at_first = false;
  bool none_while_typing = true;
  bool waits_for_model = false;
  std::string program_field;
  std::string model_field;
  bool shown_running = false;
  const auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        const auto next = [&](Step s) {
          step = s;
          at = frame;
        };
        switch (step) {
          case Step::Open:
            if (frame == 3) {
              nothing_at_first = !a.view().engine().has_engine && launches == 0;
              a.run_command(app::actions::EngineSetup{0});
              next(Step::ClickProgram);
            }
            break;
          case Step::ClickProgram:
            if (const auto* field = ui.access().find(toolkit::Role::TextField, own);
                field != nullptr && frame > at + 2) {
              click_at(*field);
              next(Step::TypeProgram);
            }
            break;
          case Step::TypeProgram:
            if (frame == at + 4) {
              xdotool("type --delay 2 '" + real->program.string() + "'");
            } else if (frame > at + 4) {
              // The window takes the keys a few a frame: Enter once all of them are in the field.
              if (const auto* field = ui.access().find(toolkit::Role::TextField, own))
                program_field = field->value;
              if (program_field == real->program.string()) {
                // Typing alone hands nothing over.
                none_while_typing = none_while_typing && launches == 0;
                xdotool("key Return");
                next(Step::ProgramTaken);
              }
            }
            break;
          case Step::ProgramTaken:
            // The program is taken; with no model anywhere the engine cannot start yet.
            if (a.view().settings().engine.executable == real->program && frame > at + 2) {
              waits_for_model = !a.view().engine().has_engine && launches == 0;
              if (const auto* tab = ui.access().find(toolkit::Role::Button, model_tab)) {
                click_at(*tab);
                next(Step::ClickModel);
              }
            }
            break;
          case Step::ClickModel:
            if (const auto* field = ui.access().find(toolkit::Role::TextField, model);
                field != nullptr && frame > at + 2) {
              click_at(*field);
              next(Step::TypeModel);
            }
            break;
          case Step::TypeModel:
            if (frame == at + 4) {
              xdotool("type --delay 2 '" + real->network.string() + "'");
            } else if (frame > at + 4) {
              // The window takes the keys a few a frame: Enter once all of them are in the field.
              if (const auto* field = ui.access().find(toolkit::Role::TextField, model))
                model_field = field->value;
              if (model_field == real->network.string()) {
                none_while_typing = none_while_typing && launches == 0;
                xdotool("key Return");
                next(Step::Running);
              }
            }
            break;
          case Step::Running:
            if (ready(a)) {
              // The Engine tab says so, with the version the engine gave.
              if (const auto* tab =
                      ui.access().find(toolkit::Role::Button, i18n::tr("wizard-tab-engine"));
                  tab != nullptr && running_line(ui.access()) == nullptr && frame > at + 2) {
                click_at(*tab);
                at = frame;
              }
              shown_running = running_line(ui.access()) != nullptr;
              if (shown_running) return false;
            }
            break;
        }
        return true;
      },
      240s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_TRUE(nothing_at_first) << "an engine was found or started before any path was typed";
  EXPECT_TRUE(none_while_typing) << "typing started an engine before Enter";
  EXPECT_TRUE(waits_for_model) << "the program alone started an engine";
  EXPECT_EQ(program_field, real->program.string());
  EXPECT_EQ(model_field, real->network.string());
  ASSERT_EQ(step, Step::Running) << "the typed paths were not taken";
  EXPECT_TRUE(shown_running) << "the Engine tab never showed \"" << running << "\"";
  EXPECT_EQ(launches, 1U) << "one start, with both paths";
}

// The user's own KataGo runs while the file server cannot be reached: the Engine tab shows no
// catalogue failure then. A wrong name typed with the window system's keys (a click in the middle
// of the field, End, BackSpace, the letters, Return) stops the engine and brings the failure line
// back above the field, which moves down; the same keys in the moved field put the right name
// back, the engine runs again and the line goes.
TEST(EnginePathReal, TheCatalogueFailureGoesWhileTheUsersOwnKataGoRuns) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  REQUIRE_REAL_ENGINE(real);
  gui_testing::LiveWindow w;
  auto& h = w.harness();
  auto& engine = h.startup.settings.engine;
  engine.launch_options = {{"nnCacheSizePowerOfTwo", "16"},
                           {"numAnalysisThreads", "1"},
                           {"numSearchThreadsPerAnalysisThread", "2"}};
  engine.fast_visits = 2;
  engine.max_visits = 8;
  engine.catalogue_url = "http://127.0.0.1:9";
  engine.executable = real->program;
  engine.own_executable = real->program;
  engine.model = real->network;
  h.services.detached_scheduler = false;
  h.services.launch_engine = [](const app::engine_room::EngineBoot& boot) {
    return app::engine_room::launch_engine_process(boot);
  };
  const std::string own = i18n::tr("wizard-own-katago");
  const std::string try_again = i18n::tr("wizard-try-again");
  const std::string program = real->program.string();
  ASSERT_TRUE(program.ends_with("katago")) << program;
  const std::string wrong = program.substr(0, program.size() - 6) + "katgo";

  enum class Step { Open, Running, TypeWrong, Stopped, TypeRight, RunningAgain, Done };
  Step step = Step::Open;
  int at = 0;
  std::string typed;       // the name typed in this step
  std::string field;       // the field's text as last read
  float top_running = -1;  // the field's top while the engine runs
  float top_stopped = -1;  // and while it does not
  bool line_while_running = true;
  bool line_while_stopped = false;
  bool line_running_again = true;
  const auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        const auto* own_field = ui.access().find(toolkit::Role::TextField, own);
        if (own_field != nullptr) field = own_field->value;
        const bool line = ui.access().find(toolkit::Role::Button, try_again) != nullptr;
        const bool caught_up = frame > at + 3;  // a few frames since the last step's input
        const bool catalogue_failed = std::holds_alternative<app::updates::catalogue_state::Failed>(
            a.view().updates().catalogue().engines.state);
        const auto next = [&](Step s) {
          step = s;
          at = frame;
        };
        // Click in the middle of the field, then End, `erase` BackSpaces and the letters.
        const auto retype = [&](std::size_t erase, const std::string& letters) {
          click_at(*own_field);
          xdotool("key End");
          for (std::size_t i = 0; i < erase; ++i) xdotool("key BackSpace");
          xdotool("type --delay 2 '" + letters + "'");
        };
        switch (step) {
          case Step::Open:
            if (frame == 3) {
              a.run_command(app::actions::EngineSetup{0});
              next(Step::Running);
            }
            break;
          case Step::Running:
            if (ready(a) && catalogue_failed && own_field != nullptr && caught_up) {
              line_while_running = line;
              top_running = own_field->bounds.min.y;
              retype(6, "katgo");
              typed = wrong;
              next(Step::TypeWrong);
            }
            break;
          case Step::TypeWrong:
          case Step::TypeRight:
            // The window takes the keys a few a frame: Return once all of them are in the field.
            if (field == typed && caught_up) {
              xdotool("key Return");
              next(step == Step::TypeWrong ? Step::Stopped : Step::RunningAgain);
            }
            break;
          case Step::Stopped:
            if (!a.view().engine().has_engine && line && own_field != nullptr && caught_up) {
              line_while_stopped = true;
              top_stopped = own_field->bounds.min.y;
              retype(5, "katago");
              typed = program;
              next(Step::TypeRight);
            }
            break;
          case Step::RunningAgain:
            if (ready(a) && caught_up) {
              line_running_again = line;
              if (!line) {
                next(Step::Done);
                return false;
              }
            }
            break;
          case Step::Done:
            return false;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_FALSE(line_while_running) << "the catalogue's failure shown while the engine runs";
  ASSERT_NE(step, Step::TypeWrong) << "the keys did not reach the field: it holds " << field;
  ASSERT_NE(step, Step::Stopped) << "the wrong name stopped nothing, or no failure line came";
  EXPECT_TRUE(line_while_stopped);
  EXPECT_GT(top_stopped, top_running) << "the line sits above the field";
  ASSERT_NE(step, Step::TypeRight) << "the keys did not reach the moved field: it holds " << field;
  EXPECT_EQ(step, Step::Done) << "the engine did not run again, or the line stayed";
  EXPECT_FALSE(line_running_again);
  EXPECT_EQ(field, program);
}

}  // namespace
}  // namespace tavro::ui::shell
