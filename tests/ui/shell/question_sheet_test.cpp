// A review sheet of the questions and the New Game window in a real window (CI runs this under
// xvfb-run), in English and Japanese: quit over unsaved edits, Replace this game?, Discard all
// analysis?, Replace your layout? and New Game, each written as a PNG into
// <build>/review-sheets for a person to look at. Each picture is checked to show its window over
// the dimmed main window.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "docking/tree.h"
#include "review/analysis.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A 9×9 record that splits after two moves: one branch plays cc, dd, ee with a comment on dd, the
// other ff, gg.
constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

// `ask` brings a window up and `answer` closes it with the choice that changes nothing, so that
// the steps can follow one another in one running app. `name` is the key of the step's picture and
// also goes into its file name.
struct Step {
  const char* name;
  std::function<void(app::core::Inside&)> ask;
  std::function<void(app::core::Inside&)> answer;
};

// The steps share one app, and what an `ask` changes is not put back, so their order matters: the
// edit committed for "quit" is still unsaved when "replace" opens another record. `next` is
// captured by copy, so the stored functions do not depend on the caller's variable.
std::vector<Step> steps(const fs::path& next) {
  return {
      {"quit",
       [](app::core::Inside& a) {
         a.set_comment_draft("an edit for the sheet");
         a.commit_pending_edits();
         a.perform(keymap::Action::Quit);
       },
       [](app::core::Inside& a) {
         a.apply(app::questions::AnswerQuit{app::forms::quit::QuitAnswer::Cancel});
       }},
      {"replace", [next](app::core::Inside& a) { a.open_path(next); },
       [](app::core::Inside& a) {
         a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
       }},
      {"discard",
       [](app::core::Inside& a) {
         // A root result of 100 visits at the current node gives the recompute an analysis to ask
         // about.
         review::RootInfo root;
         root.visits = 100;
         a.session().store().entry_or_default(a.view().current_node()).root = root;
         a.perform(keymap::Action::RecomputeAnalysis);
       },
       [](app::core::Inside& a) {
         a.apply(app::questions::AnswerDiscard{app::forms::DiscardAnswer::Keep});
       }},
      {"layout",
       [](app::core::Inside& a) {
         auto& tree = a.windows().main_tree();
         // With one area gone the layout is no longer a plain standard one, so switching to Simple
         // has something to replace.
         tree.remove_area(tree.leaves().back());
         a.perform(keymap::Action::LayoutSimple);
       },
       [](app::core::Inside& a) {
         a.apply(app::layout::AnswerLayoutSwitch{app::forms::StandardLayoutAnswer::Cancel});
       }},
      {"new-game", [](app::core::Inside& a) { a.perform(keymap::Action::NewGame); },
       [](app::core::Inside& a) { a.perform(keymap::Action::CloseWindow); }},
  };
}

class QuestionSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(QuestionSheet, EachQuestionShowsOverTheDimmedWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  // The record and the language are startup values, so they have to be set before `run`.
  w.harness().startup.sgf = w.harness().write_file("open.sgf", SMALL_TREE);
  w.harness().startup.settings.display.language = language;
  const auto next = w.harness().write_file("next.sgf", "(;SZ[9];B[aa])");
  const auto script = steps(next);
  // Each step has 14 frames, the first from frame 10: it asks at 10, is pictured at 18 and
  // answered at 21, and the next asks at 24. The gaps let a window settle before its picture and
  // close before the next. Five steps end the run at frame 80.
  constexpr int START = 10;
  constexpr int EACH = 14;
  std::map<std::string, toolkit::Picture> shots;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        // The script counts frames, so it needs them to keep coming without input.
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        const int at = frame - START;
        if (at < 0) return true;
        const auto i = static_cast<std::size_t>(at / EACH);
        if (i >= script.size()) return false;
        const Step& step = script[i];
        switch (at % EACH) {
          case 0:
            step.ask(a);
            break;
          case 8:
            // The picture arrives through a callback, so the name is copied into it; `shots` is
            // declared outside the run and can be held by reference.
            ui.push_command(toolkit::command::Screenshot{
                [&shots, name = std::string(step.name)](toolkit::Picture p) {
                  shots[name] = std::move(p);
                }});
            break;
          case 11:
            step.answer(a);
            break;
          default:
            break;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (const Step& step : script) {
    SCOPED_TRACE(step.name);
    const auto found = shots.find(step.name);
    ASSERT_NE(found, shots.end());
    const toolkit::Picture& p = found->second;
    // Keeps both regions sampled below inside the picture: they reach 60 pixels from the centre
    // and 80 from the edges.
    ASSERT_GT(p.width, 200U);
    ASSERT_GT(p.height, 200U);
    const auto path = out / ("questions-" + language + "-" + step.name + ".png");
    const auto error = frame::scenes::write_png(p, path);
    EXPECT_FALSE(error.has_value()) << *error;
    // The window at the centre is drawn lighter than the dimmed corner around it.
    gui_testing::Shot shot{p.width, p.height, p.rgba};
    const auto w_ = static_cast<float>(p.width);
    const auto h_ = static_cast<float>(p.height);
    const auto centre = shot.region_mean({{w_ / 2 - 60, h_ / 2 - 20}, {w_ / 2 + 60, h_ / 2 + 20}});
    const auto corner = shot.region_mean({{w_ - 80, h_ - 80}, {w_ - 10, h_ - 10}});
    EXPECT_NE(centre[0] + centre[1] + centre[2], corner[0] + corner[1] + corner[2]);
    EXPECT_FALSE(shot.blank());
  }
}

// The language code becomes the suffix of the test's name, so a failure says which language it was
// in.
INSTANTIATE_TEST_SUITE_P(Languages, QuestionSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::shell
