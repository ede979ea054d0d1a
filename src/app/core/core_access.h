#pragma once
// app/core/core_access.h: the Core from inside, for what must reach past the commands: the Core's
// own command handlers and helpers in this folder, and the headless harness, which the tests reach
// the Core through.
//
// Not for drawing or for answering input: a panel or a window reads the view and pushes commands
// (the documented scenes' set-up too: command::StageScene, scenes.h). The Core's public face
// (core.h) is what the App's frame takes; everything else it does is one of its steps, listed
// here once.
//
//   app::core::Inside core = app::core::core_of(*app);
//   core.select_node(node);
//   core.windows().main_tree();
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/core/app.h"
#include "app/core/core.h"
#include "app/core/frame_input.h"

namespace tavro::app::core {

// The Core's steps and its state, by reference: a helper is handed the Core it works on, a copy
// acts on the same Core. Each forwards to the Core's member of that name, whose comment (core.h)
// says what it does.
class Inside {
 public:
  Inside(Core& core) : core_(&core) {}
  [[nodiscard]] Core& core() const { return *core_; }

  // ---- Per frame ---------------------------------------------------------------------------
  void logic() { core_->logic(); }
  void handle_event(runtime::UiEvent event) { core_->handle_event(std::move(event)); }
  FrameInputResult handle_frame_input(const FrameInput& input) {
    return core_->handle_frame_input(input);
  }
  void poll_analysis(const session::PolledAnalysis& update) { core_->poll_analysis(update); }

  // ---- Frame bookkeeping (app_frame.cpp, windows_pass.cpp) ----------------------------------
  void windows_ui(WindowRows& rows) { core_->windows_ui(rows); }
  std::optional<std::chrono::milliseconds> take_repaint_delay() {
    return core_->take_repaint_delay();
  }
  bool take_close_window() { return core_->take_close_window(); }
  bool take_fullscreen() { return core_->take_fullscreen(); }
  void set_quiz_advance(std::optional<std::chrono::steady_clock::time_point> due) {
    core_->set_quiz_advance(std::move(due));
  }
  void prepare_scenes() { core_->prepare_scenes(); }
  void on_exit() { core_->on_exit(); }

  // ---- Commands ----------------------------------------------------------------------------
  void apply(const Command& command) { core_->apply(command); }
  void apply_updates(const updates::Command& command) { core_->apply_updates(command); }
  void perform(keymap::Action action) { core_->perform(std::move(action)); }
  std::optional<actions::AppCommand> apply_board_action(keymap::Action action) {
    return core_->apply_board_action(std::move(action));
  }
  void run_command(const actions::AppCommand& command) { core_->run_command(command); }

  // ---- Node selection and edits --------------------------------------------------------------
  void select_node(game::NodeKey key) { session_room().select_node(key, core_->session_needs()); }
  void board_bookkeeping() { core_->board_bookkeeping(); }
  void delete_current_node() { session_room().delete_current_node(core_->session_needs()); }
  void play_at(std::optional<game::Point> point) {
    session_room().play_at(point, core_->session_needs());
  }
  bool apply_edit(game::Command command) {
    return session_room().apply_edit(std::move(command), core_->session_needs());
  }
  bool apply_structure_edit(game::Command command) {
    return session_room().apply_structure_edit(std::move(command), core_->session_needs());
  }
  void set_comment_draft(std::string text) { session_room().set_comment_draft(std::move(text)); }
  void commit_pending_edits() { core_->commit_pending_edits(); }
  void refresh_after_game_change() {
    session_room().refresh_after_game_change(core_->session_needs());
  }

  // ---- Analysis modes ----------------------------------------------------------------------
  // For tests: the findings room as the App keeps it.
  findings::Findings& findings() { return core_->findings_; }

  // ---- Documents (app_files.cpp) ------------------------------------------------------------
  void open_path(const std::filesystem::path& path) { core_->open_path(path); }
  void offer_game(std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming) {
    core_->offer_game(std::move(record), std::move(incoming));
  }
  void apply_opened(files::OpenedRecord record, const files::IncomingGame& incoming) {
    core_->apply_opened(std::move(record), incoming);
  }
  void load_game_into_view(OpenedRecord record) { core_->load_game_into_view(std::move(record)); }

  // ---- The quit flow (app_questions.cpp) ----------------------------------------------------
  bool window_close_requested() { return core_->window_close_requested(); }
  void quit_frame() { core_->quit_frame(); }

  // ---- The App's read-only face (view.h) -------------------------------------------------------
  [[nodiscard]] const View& view() const { return core_->view(); }

  // ---- The engine window room, for what a test or a scene stages past its commands -------------
  [[nodiscard]] engine_window::EngineWindow& engine_window() { return core_->engine_window_; }

  // ---- The documents room, for what a test sets up past its commands -------------------------
  [[nodiscard]] documents::Documents& documents() { return core_->documents_; }
  [[nodiscard]] documents::Needs documents_needs() { return core_->documents_needs(); }

  // ---- The open game's room, for what a test sets up past its commands ------------------------
  [[nodiscard]] session::Session& session_room() { return core_->session_room_; }
  [[nodiscard]] session::Needs session_needs() { return core_->session_needs(); }

  // ---- State -------------------------------------------------------------------------------
  [[nodiscard]] session::AnalysisSession& session() { return core_->session(); }
  [[nodiscard]] docking::Windows& windows() { return core_->windows(); }
  // The layout room itself, for the steps that set its state up (the documented scenes, tests).
  [[nodiscard]] layout::Layout& layout() { return core_->layout_; }
  [[nodiscard]] docking::BoardView& key_board_view() { return core_->key_board_view(); }
  [[nodiscard]] board::Board& board() { return core_->board_; }
  [[nodiscard]] board::Needs board_needs() { return core_->board_needs(); }
  // The questions room itself, for the Core's helpers and tests that set its state up.
  [[nodiscard]] questions::Questions& questions() { return core_->questions_; }
  [[nodiscard]] questions::Needs questions_needs() { return core_->questions_needs(); }
  // The Settings window room itself, for the App's frame and exit steps and the tests that stage
  // a save.
  [[nodiscard]] settings_window::SettingsWindow& settings_window() {
    return core_->settings_window_;
  }
  [[nodiscard]] settings_window::Needs settings_window_needs() {
    return core_->settings_window_needs();
  }
  // The preferences room itself, for the tests that set the keymap or the interface scale up or
  // run the frame's check of the settings.
  [[nodiscard]] preferences::Preferences& preferences() { return core_->preferences_; }
  [[nodiscard]] preferences::Needs preferences_needs() { return core_->preferences_needs(); }
  // The panels room itself, for the Core's helpers and tests that set its state up.
  [[nodiscard]] panels::Panels& panels() { return core_->panels_; }
  // The notice board itself, for the tests that post notices past the commands.
  [[nodiscard]] notice_board::NoticeBoard& notice_board() { return core_->notice_board_; }
  [[nodiscard]] updates::CatalogueRecord& catalogue() { return core_->catalogue(); }
  [[nodiscard]] runtime::BackgroundRuntime& runtime() { return core_->runtime(); }

  // ---- What the window reports -------------------------------------------------------------
  bool take_raise_window() { return core_->take_raise_window(); }
  void record_window_size(float width, float height) { core_->record_window_size(width, height); }
  template <class Edit>
  void change_settings(Edit&& edit) {
    core_->change_settings(std::forward<Edit>(edit));
  }

 private:
  Core* core_;
};

Core& core_of(App& app);

}  // namespace tavro::app::core
