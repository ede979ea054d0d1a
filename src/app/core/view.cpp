// What the interface draws from (view.h): each accessor reads the App's own members, and each
// record is made of them when asked.
#include "app/core/view.h"

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/questions/questions.h"
#include "base/overloaded.h"
#include "contribute/training.h"
#include "engine/log.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

// A reference into the App, not a copy, so what it shows changes with the App; code that needs an
// earlier state has to copy it.
const game::Game& View::game() const { return app_->game(); }
// The key comes back by value: one that a caller keeps does not follow when another node is
// selected.
game::NodeKey View::current_node() const { return app_->current_node(); }
const session::AnalysisSession& View::session() const { return app_->session(); }
const Document& View::document() const { return app_->document(); }
const game::History& View::history() const { return app_->history(); }
// Gathers the file facts from the documents room, the questions room and the App itself at each
// call; the start folder of the dialogs is worked out anew from the current document and settings.
FileFacts View::files() const {
  const Core& a = *app_;
  const auto& d = a.documents_;
  const questions::Questions& q = a.questions_;
  // The values are matched by position, so their order must be that of the record: two neighbours
  // of one type swapped here would still compile and mislead every reader.
  return {a.comment_draft(),     d.pending_open(),
          d.save_dialog_shown(), d.saving_first(),
          q.quit_closing(),      d.dialog_start_folder(a.document(), a.settings()),
          a.recovery_offers(),   a.recovery_store(),
          a.file_browser_,       d.url(),
          d.file_dialogs(),      q};
}

const settings::Settings& View::settings() const { return app_->settings(); }
const keymap::Keymap& View::keymap() const { return app_->keymap(); }
const Notices& View::notices() const { return app_->notices(); }

const docking::Windows& View::windows() const { return app_->windows(); }
const docking::LayoutHistory& View::layout_history() const { return app_->layout_history(); }
const layout::Layout& View::layout() const { return app_->layout_; }
const docking::BoardView& View::board_view() const { return app_->board_view(); }
const questions::Questions& View::questions() const { return app_->questions(); }
bool View::window_open(WindowId id) const { return app_->window_open(id); }

// Made anew at each call from the engine room, so a caller that needs several facts to agree takes
// one record and reads them all from it. The log goes out as a plain pointer that does not keep it
// alive.
EngineFacts View::engine() const {
  const auto& r = app_->engine_room();
  return {r.flow(),
          r.status(),
          r.has_engine(),
          r.no_engine_program(),
          r.takes_work(),
          r.boot_generation(),
          r.resolution_generation(),
          r.start_lines(),
          r.launch_config(),
          r.resolution(),
          r.bundle_attempt(),
          r.description(),
          r.stats(),
          r.engine_program(),
          r.model_file(),
          r.log().get()};
}
// None while the engine room holds no engine. Otherwise the record carries a bare pointer without
// ownership, so it is for use at once and not for keeping past a restart or stop of the engine.
std::optional<EngineProcess> View::engine_process() const {
  const auto& handle = app_->engine_room().engine();
  if (!handle) return std::nullopt;
  return EngineProcess{handle.get(), handle->stats(), handle->version(), handle->restarts()};
}
// Joins the modes room, the findings, the board's tools and the App's remembered line end. The
// tree cache takes its line end from here and relights the tree when it differs from the one it
// last lit.
ModeFacts View::modes() const {
  const Core& a = *app_;
  const modes::Modes& m = a.modes_;
  const board::Board& b = a.board_;
  return {m.mode(),           m.pass_counter(),   m.visit_multiplier(),
          m.limit_raised(),   m.autoplay_on(),    m.guess_mode(),
          m.vs_engine(),      m.quiz_pending(),   m.quiz_advance_pending(),
          m.quiz(),           m.hides_analysis(), a.findings_,
          b.interaction(),    b.active_tool(),    b.kept_tool(),
          a.viewed_line_end()};
}
Places View::places() const {
  const Core& a = *app_;
  return {a.data_root(),    a.settings_folder(),  a.catalogue_url(), a.manifest_url(),
          a.server_bases(), a.normal_mode(),      a.update_delay(),  a.search_path(),
          a.instance(),     a.holds_data_folder()};
}
ClockFacts View::clock() const {
  const Core& a = *app_;
  return {a.frame(),        a.repaints(),    a.clock_now(),
          a.unix_seconds(), a.repaint_due(), a.frame_bookkeeping()};
}

const session::Session& View::session_room() const { return app_->session_room_; }
const board::Board& View::board() const { return app_->board_; }
const panels::Panels& View::panels() const { return app_->panels_; }
const settings_window::SettingsWindow& View::settings_window() const {
  return app_->settings_window_;
}
// Hands out the window's state alone, not the room that owns it.
const engine_window::EngineWindowState& View::engine_window() const {
  return app_->engine_window().state();
}

TrainingFacts View::training() const {
  const auto& room = app_->training_;
  return {room.controller(), room};
}
const updates::Updates& View::updates() const { return app_->updates_; }
const go_servers::GoServers& View::servers() const { return app_->servers_; }
const feedback::Feedback& View::feedback() const { return app_->feedback_; }

// The state words and the report interval are filled in every case; version, build hash, restarts
// and model keep their defaults unless an engine is there to ask.
analysis::engine_stats::StatsView engine_stats_view(const View& view) {
  const EngineFacts engine = view.engine();
  analysis::engine_stats::StatsView stats;
  // One branch for each kind of status: a kind added to the variant without a branch here does not
  // compile. A failure with a text id is translated, one without shows its own text as it stands.
  stats.state = std::visit(
      base::overloaded{
          [](const engine_status::Ready&) { return i18n::tr("board-stats-state-ready"); },
          // The phases and the restart in the words of the status's caption.
          [](const engine_status::Starting& s) {
            // Launching has no words of its own and leaves the switch for the general starting
            // text: Tuning gives "wizard-indicator-tuning", Launching "wizard-indicator-starting".
            switch (s.phase) {
              case engine::StartPhase::LoadingModel:
                return i18n::tr("wizard-indicator-loading-model");
              case engine::StartPhase::Tuning:
                return i18n::tr("wizard-indicator-tuning");
              case engine::StartPhase::Launching:
                break;
            }
            return i18n::tr("wizard-indicator-starting");
          },
          [](const engine_status::Restarting&) { return i18n::tr("wizard-indicator-restarting"); },
          [](const engine_status::Failed& f) { return f.text_id ? i18n::tr(*f.text_id) : f.text; },
      },
      engine.status);
  // Both are asked because they come from different calls of the engine room: a process handle
  // alone, while the room reports no engine, fills nothing.
  if (const auto process = view.engine_process(); process && engine.has_engine) {
    // The version can be absent while the process exists; then a process restarted twice still
    // shows 2 restarts, with version and hash left at their defaults.
    if (process->version) {
      stats.version = process->version->version;
      stats.build_hash = process->version->git_hash;
    }
    stats.restarts = process->restarts;
    // The name is the session's, but it is shown only when the engine room has a model file.
    if (engine.model_file) stats.model = view.session().model_name();
  }
  stats.report_interval = view.session().report_every();
  return stats;
}

}  // namespace tavro::app::core
