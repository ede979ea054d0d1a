// The App's read-only face (view.h): each accessor reads the App's own member.
#include "app/core/view.h"

#include "app/core/core.h"
#include "contribute/training.h"

namespace tavro::app::core {

bool View::window_open(WindowId id) const { return app_->window_open(id); }
const FrameBookkeeping& View::frame_bookkeeping() const { return app_->frame_bookkeeping(); }
bool View::quiz_advance_pending() const { return app_->quiz_advance_pending(); }
const std::deque<std::string>& View::engine_start_lines() const {
  return app_->engine_start_lines();
}
std::uint64_t View::boot_generation() const { return app_->boot_generation(); }
const analysis::EngineLaunchConfig& View::launch_config() const { return app_->launch_config(); }
const std::optional<runtime::Outcome<std::string>>& View::engine_resolution() const {
  return app_->engine_resolution();
}
const std::optional<analysis::BundleAttempt>& View::bundle_attempt() const {
  return app_->bundle_attempt();
}
const std::optional<analysis::EngineDescription>& View::engine_description() const {
  return app_->engine_description();
}
const analysis::engine_stats::EngineStats& View::engine_stats() const {
  return app_->engine_stats();
}
analysis::engine_stats::StatsView View::engine_stats_view() const {
  return app_->engine_stats_view();
}
bool View::engine_takes_work() const { return app_->engine_takes_work(); }
std::optional<game::NodeKey> View::finding_target(bool forward) const {
  return app_->finding_target(forward);
}
const std::optional<std::string>& View::comment_draft() const { return app_->comment_draft(); }
const std::optional<PendingOpen>& View::pending_open() const { return app_->pending_open(); }
bool View::save_dialog_shown() const { return app_->save_dialog_shown(); }
bool View::saving_first() const { return app_->saving_first(); }
bool View::quit_closing() const { return app_->quit_closing(); }
std::optional<std::filesystem::path> View::dialog_start_folder() const {
  return app_->dialog_start_folder();
}
const std::vector<files::FoundCopy>& View::recovery_offers() const {
  return app_->recovery_offers();
}
const std::optional<files::RecoveryStore>& View::recovery_store() const {
  return app_->recovery_store();
}
std::optional<std::chrono::steady_clock::time_point> View::repaint_due() const {
  return app_->repaint_due();
}
const OpenFileBrowser* View::file_browser() const { return app_->file_browser(); }
const OpenFromUrl& View::open_from_url() const { return app_->open_from_url(); }
std::int64_t View::unix_seconds() const { return app_->unix_seconds(); }
const updates::Updates& View::updates() const { return app_->updates_; }
const game::Game& View::game() const { return app_->game(); }
const AnalysisSession& View::session() const { return app_->session(); }
game::NodeKey View::current_node() const { return app_->current_node(); }
const std::optional<game::NodeKey>& View::viewed_line_end() const {
  return app_->viewed_line_end();
}
const settings::Settings& View::settings() const { return app_->settings(); }
const keymap::Keymap& View::keymap() const { return app_->keymap(); }
const Notices& View::notices() const { return app_->notices(); }
const Document& View::document() const { return app_->document(); }
const game::History& View::history() const { return app_->history(); }
const docking::LayoutHistory& View::layout_history() const { return app_->layout_history(); }
const docking::Windows& View::windows() const { return app_->windows(); }
const docking::BoardView& View::board_view() const { return app_->board_view(); }
const WindowFlags& View::window_flags() const { return app_->window_flags(); }
const Requests& View::requests() const { return app_->requests(); }
const States& View::states() const { return app_->states(); }
const std::shared_ptr<engine::EngineLog>& View::engine_log() const { return app_->engine_log(); }
EngineFlow View::engine_flow() const { return app_->engine_flow(); }
const EngineStatus& View::engine_status() const { return app_->engine_status(); }
bool View::has_engine() const { return app_->has_engine(); }
bool View::no_engine_program() const { return app_->no_engine_program(); }
const std::shared_ptr<engine::EngineHandle>& View::engine() const { return app_->engine(); }
const std::filesystem::path& View::data_root() const { return app_->data_root(); }
const std::filesystem::path& View::settings_folder() const { return app_->settings_folder(); }
const std::string& View::catalogue_url() const { return app_->catalogue_url(); }
const std::optional<std::string>& View::manifest_url() const { return app_->manifest_url(); }
const std::vector<std::string>& View::server_bases() const { return app_->server_bases(); }
bool View::normal_mode() const { return app_->normal_mode(); }
std::optional<std::uint64_t> View::update_delay() const { return app_->update_delay(); }
const std::optional<std::string>& View::search_path() const { return app_->search_path(); }
const std::optional<std::filesystem::path>& View::engine_program() const {
  return app_->engine_program();
}
const std::optional<std::filesystem::path>& View::model_file() const { return app_->model_file(); }
const std::string& View::instance() const { return app_->instance(); }
bool View::holds_data_folder() const { return app_->holds_data_folder(); }
const runtime::UiEventSender& View::sender() const { return app_->sender(); }
const engine::UpdateReceiver& View::engine_updates() const { return app_->engine_updates(); }
AnalysisMode View::mode() const { return app_->mode(); }
std::uint32_t View::pass_counter() const { return app_->pass_counter(); }
std::uint32_t View::visit_multiplier() const { return app_->visit_multiplier(); }
bool View::limit_raised() const { return app_->limit_raised(); }
float View::interface_scale() const { return app_->interface_scale(); }
bool View::autoplay_on() const { return app_->autoplay_on(); }
bool View::guess_mode() const { return app_->guess_mode(); }
const VsEngine& View::vs_engine() const { return app_->vs_engine(); }
BoardInteraction View::interaction() const { return app_->interaction(); }
std::optional<Tool> View::active_tool() const { return app_->active_tool(); }
std::optional<Tool> View::kept_tool() const { return app_->kept_tool(); }
std::uint64_t View::repaints() const { return app_->repaints(); }
std::uint64_t View::frame() const { return app_->frame(); }
std::chrono::steady_clock::time_point View::clock_now() const { return app_->clock_now(); }
bool View::quiz_pending() const { return app_->quiz_pending(); }

const contribute::Training* View::training() const { return app_->training_.controller(); }
std::string View::training_status() const {
  return app_->training_.status(app_->settings_, app_->data_root_);
}
const training::Training& View::training_room() const { return app_->training_; }

// ---- The auxiliary windows ----
const go_servers::GoServers& View::servers() const { return app_->servers_; }

}  // namespace tavro::app::core
