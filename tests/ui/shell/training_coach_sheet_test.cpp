// Review sheets of the contributor's and the coach's windows in a real window (CI runs this under
// xvfb-run), in English and Japanese, written as PNGs into <build>/review-sheets for a person to
// look at:
// - the Training tab of the Engine & Model window signed out, signed in without games, and with
//   the run's games listed;
// - the Coach area with nothing to ask about, ready to ask, answered, failed and hidden while
//   guessing;
// - the Open from Server window's add form with players found and a preview, and on KGS asking
//   for the login;
// - the screensaver's grid of training games in its own window.
// Each state is cut out of the window and the cuts are stacked into one PNG per window.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/actions/commands.h"
#include "app/go_servers/go_servers.h"
#include "app/go_servers/open_from_server.h"
#include "app/harness/harness.h"
#include "app/panels/coach_panel_state.h"
#include "app/training/commands.h"
#include "contribute/report_builder.h"
#include "contribute/training.h"
#include "i18n/localizer.h"
#include "support/picture_sheet.h"
#include "support/window_run.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/scenes.h"
#include "ui/screensaver/window.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace account = contribute::account_state;

// The overload of create_directories without an error code throws when the folder can't be made
// and accepts one that is already there, so each writer can call this without checking first.
fs::path sheet_folder() {
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  return out;
}

// The pictures of one run, each with the rectangle to cut out of it.
struct Shots {
  // One picture as delivered and the part of it to keep. The bounds stay empty when the window
  // asked for was not on screen, which write() reports as a failure.
  struct Taken {
    toolkit::Picture picture;
    std::optional<toolkit::Rect> bounds;
  };
  // Keyed by the shot's name, so shooting the same name again replaces the earlier bounds and
  // picture.
  std::map<std::string, Taken> taken;
  // Framebuffer pixels per interface unit, from the latest shot. write() uses this one value for
  // all its cuts, because bounds are in interface units and pictures in pixels.
  float scale = 1.0F;

  // Asks for the window's picture of this frame; `bounds` is what will be cut out of it.
  void shoot(toolkit::Context& ui, const std::string& name, std::optional<toolkit::Rect> bounds) {
    // The bounds are stored now, while they match this frame's layout; the picture comes later
    // through the callback. That callback holds a pointer to this object, so Shots has to outlive
    // the window's run.
    taken[name].bounds = bounds;
    scale = ImGui::GetIO().DisplayFramebufferScale.x;
    ui.push_command(toolkit::command::Screenshot{
        [this, name](toolkit::Picture p) { taken[name].picture = p; }});
  }

  // Stacks the cuts in the order given and writes them; every one must have ink.
  void write(const std::vector<std::string>& names, const std::string& file) {
    // The ASSERT macros return from this method alone: a missing shot leaves the PNG unwritten,
    // and the calling test goes on.
    std::vector<toolkit::Picture> parts;
    for (const auto& name : names) {
      SCOPED_TRACE(name);
      const auto found = taken.find(name);
      ASSERT_NE(found, taken.end()) << "not taken";
      ASSERT_TRUE(found->second.bounds) << "nothing to cut out";
      // The entry exists from the moment shoot() is called, so finding the name is not enough; the
      // width shows whether the picture itself arrived.
      ASSERT_GT(found->second.picture.width, 0U);
      parts.push_back(picture_sheet::cut(found->second.picture, *found->second.bounds, scale));
      gui_testing::Shot shot{parts.back().width, parts.back().height, parts.back().rgba};
      EXPECT_FALSE(shot.blank()) << "the cut has ink";
    }
    const auto error = frame::scenes::write_png(picture_sheet::stack(parts), sheet_folder() / file);
    EXPECT_FALSE(error.has_value()) << *error;
  }
};

// Finds the window by its translated title, so the message has to resolve in the language the
// window is drawn in. Gives nothing when no window with that title is in the accessibility tree.
std::optional<toolkit::Rect> window_bounds(toolkit::Context& ui, std::string_view title_message) {
  if (const auto* n = ui.access().find(toolkit::Role::Window, i18n::tr(title_message)))
    return n->bounds;
  return std::nullopt;
}

// The top of the main window below the menu bar, where the area's texts are.
toolkit::Rect below_menu_bar() {
  // A main menu bar is one frame height tall. With a frame height of 20, the strip runs from y 20
  // to y 140 over the whole display width.
  const float top = ImGui::GetFrameHeight();
  return {{0, top}, {ImGui::GetIO().DisplaySize.x, top + 120}};
}

// A script of steps, each run once its condition holds, a few frames after the step before.
class Script {
 public:
  // The condition is first tested after the pause that follows the step before, then again in each
  // frame until it holds. A step with an empty run serves purely as a wait and gives the next step
  // a further pause.
  struct Step {
    std::function<bool()> ready;  // none: at once
    std::function<void(toolkit::Context&)> run;
  };
  explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {}
  // Runs in every frame; false once every step ran.
  bool frame(toolkit::Context& ui) {
    // Asks for the next frame at once, as the script moves on by frames counted and no input
    // arrives to cause them.
    ui.request_repaint();
    // The frame that runs the last step still returns true; false comes one call later, so a
    // picture asked for by the last step is not asked for in the closing frame.
    if (next_ >= steps_.size()) return false;
    // Three calls pass and the fourth may run the step, so steps without conditions run on calls
    // 4, 8, 12 and so on. While a condition fails the count keeps growing, and there is no time
    // limit here: the caller has to set one.
    if (++waited_ < 4) return true;
    const Step& s = steps_[next_];
    if (s.ready && !s.ready()) return true;
    s.run(ui);
    ++next_;
    waited_ = 0;
    return true;
  }
  [[nodiscard]] bool finished() const { return next_ >= steps_.size(); }
  // Index, counted from 0, of the step that has not run yet; after a timeout it tells which
  // condition never held.
  [[nodiscard]] std::size_t reached() const { return next_; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waited_ = 0;
};

// GoogleTest builds a new fixture for each test and language, so neither the window nor the shots
// carry over from one sheet to the next.
class ContributorSheet : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no body has to check for a display
    // itself.
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    language = GetParam();
    w.harness().install_engine();
    // Start-up values have to be in place before run() starts the window; tests that need more of
    // them add theirs at the top of their bodies.
    w.harness().startup.settings.display.language = language;
  }
  void run(Script& script) {
    // The 90 seconds bound the whole script, including any condition that never comes true.
    auto status = w.run([&](toolkit::Context& ui, int) { return script.frame(ui); }, 90s);
    ASSERT_TRUE(status.has_value()) << status.error();
    EXPECT_TRUE(script.finished()) << "stopped before step " << script.reached();
  }
  // Needs a running App, so the tests call it from within script steps and conditions, not while
  // they are still building the script.
  app::core::Inside& app() { return *w.app(); }

  std::string language;
  gui_testing::LiveWindow w;
  Shots shots;
};

TEST_P(ContributorSheet, TrainingTabSignedOutSignedInAndWithGames) {
  // Returns a step that looks up the window's bounds when it runs, not when the script is built,
  // so the cut follows the window's place in that frame.
  auto shoot = [&](std::string name) {
    return [this, name](toolkit::Context& ui) {
      shots.shoot(ui, name, window_bounds(ui, "wizard-window-title"));
    };
  };
  Script script({
      {{}, [&](toolkit::Context&) { app().run_command(app::actions::EngineSetup{4}); }},
      {[&] {
         // The account state starts as unknown and settles later. Waiting here, with an empty
         // step, gives the tab at least four frames to draw the settled state before its picture
         // is taken.
         return !std::holds_alternative<account::Unknown>(
             app().view().training().controller->account());
       },
       [](toolkit::Context&) {}},
      {{}, shoot("signed-out")},
      {{},
       [&](toolkit::Context&) {
         app().apply(app::training::SignIn{"ann", app::training::SecretText("pw")});
       }},
      {[&] {
         // Signing in is answered some frames after the command, so the picture waits for the
         // state and not for the command.
         return std::holds_alternative<account::SignedIn>(
             app().view().training().controller->account());
       },
       [](toolkit::Context&) {}},
      {{}, shoot("signed-in")},
      {{},
       [&](toolkit::Context&) {
         const auto* training = app().view().training().controller;
         // Feeds a game in as if the engine had printed it: a self-play line inside a process
         // event that carries the controller's current generation.
         auto report = [&](const std::string& id, std::vector<std::string> moves,
                           const char* next) {
           auto r = contribute::testing::report(id, static_cast<std::uint32_t>(moves.size()), moves,
                                                next);
           r.black_player = "kata1-b18c384";
           // "R" gets two different networks and "G" the same one on both sides, so the list shows
           // both kinds of pairing.
           r.white_player = id == "R" ? "kata1-b28c512" : "kata1-b18c384";
           app().handle_event(contribute::to_ui_event(contribute::training_event::Process{
               training->generation(), contribute::event::Line{contribute::line::Selfplay{r}}}));
         };
         report("G", {"E5", "D4", "C3", "F6"}, "G7");
         report("R", {"C3", "G7"}, "E5");
         auto log = training->engine_output();
         for (int i = 0; i < 12; ++i)
           log->push(engine::LogStream::Stdout, "selfplay: game " + std::to_string(i) + " started");
       }},
      {{}, shoot("games")},
  });
  run(script);
  // The order of the names is the order of the cuts in the PNG, from top to bottom.
  shots.write({"signed-out", "signed-in", "games"}, "training-" + language + ".png");
}

// A 9x9 game of three moves. The last, gg, is the seventh column and the seventh row from the top,
// which is G3 counted from the bottom: the move the coach's reply below speaks of.
constexpr const char* COACH_RECORD = "(;GM[1]SZ[9]KM[7];B[ee];W[cc];B[gg])";

TEST_P(ContributorSheet, CoachAreaFromNothingToAskToHidden) {
  w.harness().startup.settings.ui.layout = *settings::JsonValue::parse(R"({"editor":"coach"})");
  w.harness().startup.settings.coach.url = "http://127.0.0.1:9/api/v1/coach";
  w.harness().startup.sgf = w.harness().write_file("coach.sgf", COACH_RECORD);
  auto coach = [&]() -> const app::panels::coach::CoachPanelState& {
    return app().view().panels().coach_panel;
  };
  // The answer (or failure) of the current node, as the request's thread would put it.
  auto answer = [&](std::expected<services::coach::Reply, services::coach::CoachError> result) {
    // Node and generation are read when the step runs, so the outcome belongs to whatever node is
    // selected then. Select the node in an earlier step.
    const auto node = app().session().current();
    auto inbox = coach().inbox;
    // The inbox is shared with request threads, so it is filled under its lock.
    std::lock_guard lock(inbox->mutex);
    services::coach::CoachOutcome o;
    o.result = std::move(result);
    o.generation = coach().state.generation;
    o.node = {node.index, node.version};
    o.analyzed = 1;
    inbox->outcomes.push_back(std::move(o));
  };
  auto last_move = [&] {
    const auto& game = app().session().game();
    return game.line_end(game.root());
  };
  auto shoot = [&](std::string name) {
    return [this, name](toolkit::Context& ui) { shots.shoot(ui, name, below_menu_bar()); };
  };
  // The root has no move to ask about and the end of the line has one, which gives the first two
  // pictures. Outcomes go through the inbox and show up in entries on a later frame, so the next
  // two pictures wait for the entry count.
  Script script({
      {{}, [&](toolkit::Context&) { app().select_node(app().session().game().root()); }},
      {{}, shoot("nothing-to-ask")},
      {{}, [&](toolkit::Context&) { app().select_node(last_move()); }},
      {{}, shoot("ready")},
      {{},
       [&](toolkit::Context&) {
         answer(services::coach::Reply{
             "Black's move at G3 takes the last big corner. White should answer at C7 before "
             "thinking about the centre.",
             "coach-small", std::nullopt});
       }},
      {[&] { return !coach().state.entries.empty(); }, shoot("answered")},
      {{},
       [&](toolkit::Context&) { app().select_node(*app().session().game().parent(last_move())); }},
      {{},
       [&](toolkit::Context&) {
         // The selected node is now the parent of the last move, so this failure belongs to
         // another node than the reply and makes the second entry.
         services::coach::CoachError e;
         e.kind = services::coach::CoachError::Kind::NoAnswer;
         e.detail = "Connection refused";
         answer(std::unexpected(e));
       }},
      {[&] { return coach().state.entries.size() >= 2; }, shoot("failed")},
      {{},
       [&](toolkit::Context&) {
         app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
       }},
      {[&] { return app().view().modes().guess_mode; }, shoot("hidden")},
  });
  run(script);
  shots.write({"nothing-to-ask", "ready", "answered", "failed", "hidden"},
              "coach-" + language + ".png");
}

servers::GameSummary preview_game(std::string id, std::int64_t ended, std::string black,
                                  std::string white, std::string result) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {std::move(black), std::string("2d")};
  g.white = {std::move(white), std::string("1d")};
  g.result = std::move(result);
  g.komi = 6.5F;
  // Copied from the member, since the parameter id was already moved from above.
  g.locator = g.id;
  return g;
}

TEST_P(ContributorSheet, AddFormWithPlayersFoundAndOnKgs) {
  namespace go = app::go_servers;
  auto servers = [&]() -> const go::GoServers& { return app().view().servers(); };
  // The window's state edited as a frame of the window leaves it.
  auto edit_window = [&](const std::function<void(go::OpenFromServerWindow&)>& edit) {
    // The view is read-only, so the edit is made on a copy and the whole window state is sent back
    // as a command.
    go::OpenFromServerWindow window = servers().window();
    edit(window);
    app().apply(go::command::OpenFromServerFrame{std::move(window), {}});
  };
  auto shoot = [&](std::string name) {
    return [this, name](toolkit::Context& ui) {
      shots.shoot(ui, name, window_bounds(ui, "servers-title"));
    };
  };
  Script script({
      {[&] { return servers().state() != nullptr; },
       [&](toolkit::Context&) {
         app().apply(app::core::command::StageScene{app::core::SceneSetUp::OpenFromServer, true});
       }},
      {{},
       [&](toolkit::Context&) {
         edit_window([](go::OpenFromServerWindow& window) {
           // This has to come first: add_form is optional and is dereferenced right after.
           go::open_from_server::open_add_form(window, ImGui::GetTime());
           auto& form = *window.add_form;
           form.query = "kim";
           form.last_query = form.query;
           const servers::PlayerRef kim{servers::ServerKind::Pnr, "kimsoo", "Kim Soo-ah"};
           // Two hits with a rank and one without, so both forms of the row are drawn.
           form.hits = {{kim, std::string("4d")},
                        {{servers::ServerKind::Pnr, "kimura", "Kimura Ken"}, std::string("12k")},
                        {{servers::ServerKind::Pnr, "kimchi99", "kimchi99"}, std::nullopt}};
           form.chosen = kim;
           // The chosen player is Black in two games and White in one, and the results cover a win
           // by resignation, by points and on time.
           form.preview = servers::GamePage{
               {preview_game("k3", 1'764'000'000, "Kim Soo-ah", "Ana Silva", "B+R"),
                preview_game("k2", 1'763'600'000, "Omar Haddad", "Kim Soo-ah", "W+2.5"),
                preview_game("k1", 1'763'100'000, "Kim Soo-ah", "Lea Roth", "B+T")},
               std::nullopt,
               std::nullopt};
         });
       }},
      {{}, shoot("found")},
      {{},
       [&](toolkit::Context&) {
         edit_window([](go::OpenFromServerWindow& window) {
           window.add_form->pick_server(servers::ServerKind::Kgs, window.login_counter);
         });
       }},
      {[&] {
         // Tests that the form is there before asking it about the login fields, because the
         // window state may hold none.
         const auto& form = servers().window().add_form;
         return form && form->login_fields_shown();
       },
       shoot("kgs-login")},
  });
  run(script);
  shots.write({"found", "kgs-login"}, "add-form-" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, ContributorSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// ---- The screensaver's grid, in a window of its own ----

// A game of the feed: a position of the given size filled in a fixed pattern up to `moves`.
services::feed::FeedGame feed_game(int i, std::uint8_t size, int moves,
                                   std::optional<double> winrate, bool ended) {
  // The seed depends on i alone, so a game has the same stones in every run and two sheets can be
  // compared by eye.
  services::feed::FeedGame g;
  g.id = "g" + std::to_string(i);
  g.width = size;
  g.height = size;
  g.stones.assign(std::size_t{size} * size, '.');
  unsigned seed = 17U + static_cast<unsigned>(i) * 101U;
  for (int m = 0; m < moves; ++m) {
    // Unsigned arithmetic wraps around by definition, which this generator relies on. Its low bits
    // repeat quickly, so the next line drops eight of them.
    seed = seed * 1103515245U + 12345U;
    const std::size_t at = (seed >> 8) % g.stones.size();
    // A point already taken keeps its stone and the turn still passes, so a board can hold fewer
    // stones than moves. Nothing is captured.
    if (g.stones[at] == '.') g.stones[at] = m % 2 == 0 ? 'X' : 'O';
    // The index is split into column and row: for i 0 and size 19 the first point is 198, column 8
    // and row 10, both counted from 0. With no moves, last stays unset.
    if (m == moves - 1)
      g.last =
          std::pair{static_cast<std::uint8_t>(at % size), static_cast<std::uint8_t>(at / size)};
  }
  g.label = i18n::tr("training-move", {{"number", moves}});
  g.winrate = winrate;
  g.ended = ended;
  if (ended) g.result = "W+R";
  return g;
}

// Runs the screensaver's own drawing and adds a picture and a close at fixed frames.
class SaverSheet final : public toolkit::Application {
 public:
  explicit SaverSheet(std::shared_ptr<screensaver::SharedSnapshot> shared)
      : inner_(std::move(shared), false) {}
  void logic(toolkit::Context& ui) override { inner_.logic(ui); }
  void update(toolkit::Context& ui) override {
    inner_.update(ui);
    // Counted from 0: the fourth frame asks for the picture and the sixth closes the window, which
    // leaves frames in between for the picture to be delivered.
    if (frames_ == 3)
      ui.push_command(
          toolkit::command::Screenshot{[this](toolkit::Picture p) { shot = std::move(p); }});
    if (frames_ == 5) ui.push_command(toolkit::command::Close{});
    ++frames_;
    ui.request_repaint();
  }
  std::optional<toolkit::Picture> shot;

 private:
  screensaver::ScreensaverApp inner_;
  int frames_ = 0;
};

TEST(ScreensaverSheet, AGridOfTrainingGames) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    const auto id = *i18n::LanguageId::parse(language);
    // Set before the snapshot is built, because its status and the games' labels are translated at
    // that moment and stored as plain text.
    i18n::set_languages({id});
    auto shared = std::make_shared<screensaver::SharedSnapshot>();
    services::feed::Snapshot s;
    s.status = i18n::tr("training-status-playing", {{"games", 6}});
    // Six games, matching the number in the status: three board sizes, winrates near both ends and
    // at the middle, and an ended game that has a result but no winrate.
    s.games = {feed_game(0, 19, 120, 0.62, false), feed_game(1, 19, 48, 0.31, false),
               feed_game(2, 19, 210, 0.97, false), feed_game(3, 19, 160, std::nullopt, true),
               feed_game(4, 9, 30, 0.5, false),    feed_game(5, 13, 75, 0.08, false)};
    // Filled before the screensaver is created, so its first frame already has games to draw.
    shared->snapshot = s;
    toolkit::WindowOptions o;
    o.title = "Tavro.AI";
    o.width = 1280;
    o.height = 800;
    auto host = toolkit::Host::open(o, toolkit::Renderer::OpenGl);
    ASSERT_TRUE(host) << host.error();
    // Fonts belong to the window's context, so they are installed after it opens and before its
    // first frame, for the language being drawn.
    fonts::install((*host)->main(), id);
    SaverSheet sheet(shared);
    (*host)->run(sheet);
    ASSERT_TRUE(sheet.shot);
    gui_testing::Shot shot{sheet.shot->width, sheet.shot->height, sheet.shot->rgba};
    EXPECT_FALSE(shot.blank());
    const auto error = frame::scenes::write_png(
        *sheet.shot, sheet_folder() / (std::string("screensaver-") + language + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
  }
  // The language is shared by the whole process and the loop ends in Japanese, so English is put
  // back for tests that run later.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::ui::shell
