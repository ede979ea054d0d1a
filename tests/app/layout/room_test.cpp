// The layout room without an App: a panel brought into view (a column added once, then only
// targeted and flashed), the switch to a built-in layout with its question and its answers, the
// Layouts window's delete and the notice's Undo, a layout imported and exported through the
// file dialogs, the export written on the runtime's file jobs, and an area's outcome, the Count
// window's commands and a picture for a background with what they ask of the rest counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/area_outcome.h"
#include "app/layout/layout.h"
#include "docking/experience.h"
#include "docking/layouts.h"
#include "runtime/runtime.h"
#include "support/temp_dir.h"

using namespace tavro;
namespace lo = app::layout;
namespace fs = std::filesystem;
using docking::Editor;
using docking::EditorKind;

namespace {

// Answers each dialog at once, on the caller's thread, with the path set (none: cancelled); the
// dialogs asked are counted.
class Dialogs final : public base::dialogs::FileDialogs {
 public:
  std::optional<fs::path> next;
  int asked = 0;
  void open_file(base::dialogs::DialogRequest, base::dialogs::Answer answer) override {
    ++asked;
    answer(std::exchange(next, std::nullopt));
  }
  void save_file(base::dialogs::DialogRequest, base::dialogs::Answer answer) override {
    ++asked;
    answer(std::exchange(next, std::nullopt));
  }
  void pick_folder(base::dialogs::DialogRequest, base::dialogs::Answer answer) override {
    ++asked;
    answer(std::exchange(next, std::nullopt));
  }
};

// What the Core would hand the room: settings and notices of its own, a real runtime, the
// dialogs above, a clock the test sets; the repaints and wake-ups counted, and the steps an area's
// outcome asks of the rest written down in order (the engine refusing the commands in `refused`).
struct Fixture {
  settings::Settings settings;
  notices::Notices notices;
  std::unique_ptr<runtime::BackgroundRuntime> runtime = [] {
    auto built = runtime::build_background_runtime();
    if (!built) ADD_FAILURE() << built.error();
    return built ? std::move(*built) : nullptr;
  }();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  std::chrono::steady_clock::time_point now{std::chrono::seconds(100)};
  int repaints = 0;
  std::shared_ptr<int> wakes = std::make_shared<int>(0);
  tavro::testing::TempDir dir;
  std::vector<std::string> steps;
  std::vector<keymap::Action> performed;
  std::vector<keymap::Action> refused;
  std::uint64_t frame = 7;
  lo::Layout room;

  Fixture() {
    std::vector<std::string> problems;
    room.read_at_start(settings.ui, problems);
    EXPECT_TRUE(problems.empty());
  }
  lo::Needs needs() {
    return lo::Needs{
        .settings = settings,
        .notices = notices,
        .runtime = runtime.get(),
        .dialogs = dialogs.get(),
        .wake = [wakes = wakes] { ++*wakes; },
        .repaint = [this] { ++repaints; },
        .now = [this] { return now; },
        .change_settings =
            [this](const std::function<void(settings::Settings&)>& edit) {
              steps.emplace_back("settings");
              edit(settings);
            },
        .show_help = [this] { steps.emplace_back("help"); },
        .commit_pending_edits = [this] { steps.emplace_back("commit"); },
        .keep_undo_linear = [this] { steps.emplace_back("linear"); },
        .engine_allows =
            [this](keymap::Action a) { return std::ranges::find(refused, a) == refused.end(); },
        .perform =
            [this](keymap::Action a) {
              steps.emplace_back("perform");
              performed.push_back(a);
            },
        .frame = frame,
    };
  }
  void apply(const lo::Command& c) { room.apply(c, needs()); }
  const docking::DockTree& main() const { return room.windows().main_tree(); }
  const std::vector<docking::SavedLayout>& saved() const {
    return room.states().area_layouts.saved.layouts;
  }
  // An arrangement no built-in layout and no saved one has.
  void arrange_by_hand() {
    auto before = docking::snapshot(room.windows());
    auto& tree = room.windows_mut().main_tree();
    tree.remove_area(tree.leaves().back());
    room.record_change(std::move(before));
  }
};

TEST(LayoutRoom, ShowPanelAddsAColumnOnceThenTargetsAndFlashesIt) {
  Fixture f;
  ASSERT_FALSE(f.main().find_editor(Editor::of(EditorKind::game_info)));
  const auto leaves = f.main().leaf_count();
  f.apply(lo::ShowPanel{Editor::of(EditorKind::game_info)});
  const auto shown = f.main().find_editor(Editor::of(EditorKind::game_info));
  ASSERT_TRUE(shown);
  EXPECT_EQ(f.main().leaf_count(), leaves + 1);
  EXPECT_EQ(f.room.history().undo_size(), 1U);
  const docking::AreaRef ref{docking::WindowRef::main(), *shown};
  EXPECT_EQ(f.room.windows().targeted, ref);
  ASSERT_TRUE(f.room.states().area_frame.flash);
  EXPECT_EQ(f.room.states().area_frame.flash->start, f.now);
  EXPECT_EQ(f.repaints, 1);

  // Shown already: no column, no undo step; the flash starts again at the clock's time.
  f.apply(lo::TargetArea{docking::AreaRef{docking::WindowRef::main(), f.main().leaves().front()}});
  f.now += std::chrono::seconds(3);
  f.apply(lo::ShowPanel{Editor::of(EditorKind::game_info)});
  EXPECT_EQ(f.main().leaf_count(), leaves + 1);
  EXPECT_EQ(f.room.history().undo_size(), 1U);
  EXPECT_EQ(f.room.windows().targeted, ref);
  EXPECT_EQ(f.room.states().area_frame.flash->start, f.now);
  f.apply(lo::EndPanelFlash{});
  EXPECT_FALSE(f.room.states().area_frame.flash);
}

TEST(LayoutRoom, StandardLayoutAsksFirstOnlyForAnArrangementKeptNowhereElse) {
  using A = app::forms::StandardLayoutAnswer;
  struct Case {
    const char* what;
    bool by_hand;
    std::vector<std::pair<std::string, A>> answers;  // the name typed, then the answer
    bool asked;
    bool left_asking;
    bool switched;
    std::size_t saved;
  };
  const std::vector<Case> cases = {
      {"the built-in on screen: switched at once", false, {}, false, false, true, 0},
      {"by hand, cancelled", true, {{"", A::Cancel}}, true, false, false, 0},
      {"by hand, no answer yet", true, {{"Mine", A::None}}, true, true, false, 0},
      {"by hand, switched without saving",
       true,
       {{"", A::SwitchWithoutSaving}},
       true,
       false,
       true,
       0},
      {"by hand, a blank name keeps the question",
       true,
       {{"   ", A::SaveAndSwitch}},
       true,
       true,
       false,
       0},
      {"by hand, saved under a name then switched",
       true,
       {{"  ", A::SaveAndSwitch}, {"  Study  ", A::SaveAndSwitch}},
       true,
       false,
       true,
       1},
  };
  for (const auto& c : cases) {
    Fixture f;
    if (c.by_hand) f.arrange_by_hand();
    const auto arranged = docking::layout_node_text(f.main());
    const auto steps = f.room.history().undo_size();
    f.room.standard_layout(docking::Experience::simple, f.needs());
    EXPECT_EQ(f.room.states().layout_switch.pending.has_value(), c.asked) << c.what;
    for (const auto& [name, answer] : c.answers) {
      f.apply(lo::SetLayoutSwitchName{name});
      f.apply(lo::AnswerLayoutSwitch{answer});
    }
    EXPECT_EQ(f.room.states().layout_switch.pending.has_value(), c.left_asking) << c.what;
    EXPECT_EQ(docking::same_layout(f.main(), docking::standard_layout(docking::Experience::simple)),
              c.switched)
        << c.what;
    if (!c.switched) {
      EXPECT_EQ(docking::layout_node_text(f.main()), arranged) << c.what;
    }
    EXPECT_EQ(f.room.history().undo_size(), steps + (c.switched ? 1U : 0U)) << c.what;
    EXPECT_EQ(f.settings.ui.experience.has_value(), c.switched) << c.what;
    if (c.switched) {
      EXPECT_EQ(f.room.experience(), docking::Experience::simple) << c.what;
    }
    ASSERT_EQ(f.saved().size(), c.saved) << c.what;
    if (c.saved != 0) {
      EXPECT_EQ(f.saved().front().name, "Study") << c.what;
      EXPECT_EQ(f.notices.count("files-standard-layout-saved"), 1U) << c.what;
    }
  }
}

TEST(LayoutRoom, ADeletedSavedLayoutComesBackWhereItWasThroughTheNoticesUndo) {
  Fixture f;
  for (const auto* name : {"One", "Two", "Three"}) {
    f.apply(lo::SetLayoutsName{name});
    app::layout::layouts_window::Requests save;
    save.save = true;
    f.apply(lo::RunLayoutsRequests{save});
  }
  ASSERT_EQ(f.saved().size(), 3U);
  app::layout::layouts_window::Requests del;
  del.delete_row = 1;
  const auto out = f.room.run_requests(del, f.needs());
  EXPECT_FALSE(out.changed);
  ASSERT_TRUE(out.deleted);
  EXPECT_EQ(out.deleted->first, 1U);
  ASSERT_EQ(f.saved().size(), 2U);
  EXPECT_EQ(f.saved()[1].name, "Three");
  ASSERT_EQ(f.notices.items().size(), 1U);
  const auto& action = f.notices.items().front().action;
  ASSERT_TRUE(action);
  const auto* restore = std::get_if<notices::notice_target::RestoreLayout>(&action->target);
  ASSERT_NE(restore, nullptr);
  EXPECT_EQ(restore->layout.name, "Two");
  EXPECT_EQ(restore->index, 1U);
  f.apply(lo::ReinsertSavedLayout{restore->layout, restore->index});
  ASSERT_EQ(f.saved().size(), 3U);
  EXPECT_EQ(f.saved()[1].name, "Two");
}

TEST(LayoutRoom, ALayoutImportedAndExportedThroughTheDialogs) {
  Fixture f;
  // The export: the dialog answers at once, the file is written on the runtime's file jobs and
  // its answer taken by a later frame.
  const fs::path file = f.dir.path() / "mine.json";
  f.dialogs->next = file;
  ASSERT_TRUE(f.room.ask_dialog(false, f.needs()));
  EXPECT_EQ(*f.wakes, 1);
  EXPECT_TRUE(f.room.take_answers(f.needs()));
  ASSERT_TRUE(f.settings.ui.last_directory);
  EXPECT_EQ(fs::path(*f.settings.ui.last_directory), f.dir.path());
  // One dialog at a time: asked again before the write's answer, nothing is shown.
  EXPECT_FALSE(f.room.ask_dialog(true, f.needs()));
  EXPECT_EQ(f.dialogs->asked, 1);
  f.runtime->pending().wait();
  EXPECT_TRUE(f.room.take_answers(f.needs()));
  EXPECT_EQ(f.notices.count("files-layouts-exported"), 1U);
  EXPECT_FALSE(f.room.take_answers(f.needs()));

  // The import of that file: kept among the saved layouts and put in place, one undo step.
  f.arrange_by_hand();
  const auto steps = f.room.history().undo_size();
  f.dialogs->next = file;
  ASSERT_TRUE(f.room.ask_dialog(true, f.needs()));
  EXPECT_TRUE(f.room.take_answers(f.needs()));
  ASSERT_EQ(f.saved().size(), 1U);
  EXPECT_EQ(f.saved().front().name, "mine");
  EXPECT_TRUE(
      docking::same_layout(f.main(), docking::standard_layout(docking::Experience::advanced)));
  EXPECT_EQ(f.room.history().undo_size(), steps + 1);
  EXPECT_EQ(f.notices.count("files-layouts-imported"), 1U);

  // A cancelled dialog changes nothing; without dialogs the menu says so.
  ASSERT_TRUE(f.room.ask_dialog(true, f.needs()));
  EXPECT_TRUE(f.room.take_answers(f.needs()));
  EXPECT_EQ(f.saved().size(), 1U);
  f.dialogs.reset();
  EXPECT_FALSE(f.room.ask_dialog(true, f.needs()));
  EXPECT_EQ(f.notices.count("files-no-file-dialog"), 1U);
}

}  // namespace

// An area's outcome: the chosen editor as one undo step, the help page named with the frame's
// number, the board look and the candidate text as one settings edit each, then the queued
// commands on the area, now targeted: what is typed committed before an Undo, the undo kept
// linear, a command the engine refuses skipped.
TEST(LayoutRoom, AnAreasOutcomeIsCarriedOutInItsOrder) {
  Fixture f;
  const docking::AreaRef area{docking::WindowRef::main(), f.main().leaves().front()};
  const Editor before = f.main().leaf(area.key)->editor;
  const Editor chosen = before == Editor::of(EditorKind::chart) ? Editor::of(EditorKind::tree)
                                                                : Editor::of(EditorKind::chart);
  const auto undo_steps = f.room.history().undo_size();
  f.settings.analysis.candidate_text.line1 = settings::TextField::ScoreDelta;
  lo::AreaOutcome out;
  out.open_help = true;
  out.chosen_editor = chosen;
  out.board_theme = 3;
  out.candidate_slot = std::pair<std::uint8_t, std::uint8_t>{0, 0};
  out.actions = {keymap::Action::Undo, keymap::Action::Deeper, keymap::Action::StepForward};
  f.refused = {keymap::Action::Deeper};
  f.apply(lo::ApplyAreaOutcome{area, out});
  EXPECT_EQ(f.main().leaf(area.key)->editor, chosen);
  EXPECT_EQ(f.room.history().undo_size(), undo_steps + 1);
  EXPECT_EQ(f.room.states().area_frame.help_page, std::string(lo::help_page(before)) + "#7");
  EXPECT_EQ(f.settings.display.board_theme, "slate");
  EXPECT_EQ(f.settings.analysis.candidate_text.line1, static_cast<settings::TextField>(0));
  EXPECT_EQ(f.room.windows().targeted, area);
  EXPECT_EQ(f.steps, (std::vector<std::string>{"help", "settings", "settings", "commit", "linear",
                                               "perform", "perform"}));
  EXPECT_EQ(f.performed, (std::vector{keymap::Action::Undo, keymap::Action::StepForward}));

  // The Count window's commands: no Undo, nothing committed; none at all, nothing asked.
  f.steps.clear();
  f.apply(lo::ApplyAreaActions{{keymap::Action::StepForward}});
  EXPECT_EQ(f.steps, (std::vector<std::string>{"linear", "perform"}));
  f.apply(lo::ApplyAreaActions{});
  EXPECT_EQ(f.steps.size(), 2U);

  // A pop-out closed before its outcome came: nothing at all.
  f.steps.clear();
  const docking::AreaRef gone{docking::WindowRef::popout(99), area.key};
  f.apply(lo::ApplyAreaOutcome{gone, out});
  EXPECT_TRUE(f.steps.empty());
}

// A picture for a surface's background is stored with its folder as the dialogs' last one; a
// path the settings file cannot hold is refused with a notice.
TEST(LayoutRoom, APictureIsStoredOnItsSurfaceOrRefused) {
  using Surface = app::settings_form::theme_preview::Surface;
  Fixture f;
  f.apply(lo::StoreImage{Surface::Board, fs::path("/pictures/wood.png")});
  ASSERT_TRUE(f.settings.display.board_background.image);
  EXPECT_EQ(f.settings.display.board_background.image->file, fs::path("/pictures/wood.png"));
  EXPECT_EQ(f.settings.ui.last_directory, fs::path("/pictures"));
  EXPECT_FALSE(f.settings.display.window_background.image);
  f.apply(lo::StoreImage{Surface::Window, fs::path("/pictures/\xff.png")});
  EXPECT_FALSE(f.settings.display.window_background.image);
  EXPECT_EQ(f.notices.count("settings-image-not-utf8"), 1U);
  EXPECT_EQ(f.steps, (std::vector<std::string>{"settings"}));
}
