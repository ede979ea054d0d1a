#include "app/core/app_training.h"

#include <memory>
#include <utility>

#include "app/core/core.h"
#include "base/log.h"
#include "contribute/config.h"
#include "review/merge.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::training";
}  // namespace

std::optional<std::string> AppTrainingDocument::followed_id() const {
  return app_.document_.training_id;
}

void AppTrainingDocument::stop_following() { app_.document_.training_id.reset(); }

game::Game& AppTrainingDocument::game() { return app_.session_->game(); }

game::NodeKey AppTrainingDocument::current_node() const { return app_.current_node(); }

void AppTrainingDocument::select_node(game::NodeKey node) { app_.select_node(node); }

void AppTrainingDocument::store_turn_analysis(game::NodeKey node,
                                              const engine::AnalysisResponse& answer) {
  auto& session = *app_.session_;
  const auto& g = session.game();
  if (!g.is_attached(node)) return;
  review::AnswerRequest req;
  req.node = node;
  req.answer = review::answer_from_engine(answer);
  req.visits = req.answer.root_info ? static_cast<std::uint32_t>(req.answer.root_info->visits) : 0;
  req.parent = g.parent(node);
  if (const auto& m = g.node(node).move) {
    req.move = m->point ? review::Vertex::at(m->point->x, m->point->y) : review::Vertex::pass();
  }
  req.width = g.width();
  req.height = g.height();
  req.origin = review::AnalysisOrigin::Attached;
  auto& store = session.store();
  auto parent_update = review::apply_answer(store, req);
  if (parent_update && g.is_attached(parent_update->parent)) {
    store.insert_candidate(parent_update->parent, parent_update->candidate);
  }
}

void AppTrainingDocument::mark_changed() {
  app_.mark_game_changed();
  ++app_.document_.analysis_revision;
}

bool AppTrainingDocument::replacement_pending() const { return app_.pending_open().has_value(); }

void AppTrainingDocument::open_live_game(game::Game snapshot, const std::string& id,
                                         const contribute::DisplayOrigin& origin) {
  auto record = std::make_shared<files::OpenedRecord>(
      files::OpenedRecord{std::move(snapshot), {}, {}, 0, sgf::RecordFormat::SGF, {}, {}});
  awaiting_ = id;
  app_.offer_game(std::move(record),
                  files::incoming::Training{origin.server, origin.black, origin.white, id});
  settle_pending_follow();
}

void AppTrainingDocument::open_record(contribute::LoadedRecord record,
                                      const contribute::DisplayOrigin& origin) {
  if (!record) {
    base::log::warn(TARGET, "a finished training game arrived without its record");
    return;
  }
  app_.offer_game(std::move(record),
                  files::incoming::Server{origin.server, origin.black, origin.white});
}

void AppTrainingDocument::error_notice(const std::string& text) {
  app_.notices_.error(notices::words(text));
}

void AppTrainingDocument::settle_pending_follow() {
  if (!awaiting_) return;
  if (app_.document_.training_id == awaiting_) {
    awaiting_.reset();
    begin_following();
    return;
  }
  const auto& pending = app_.pending_open();
  const bool still_waiting =
      pending && std::holds_alternative<files::incoming::Training>(pending->incoming) &&
      std::get<files::incoming::Training>(pending->incoming).id == *awaiting_;
  if (!still_waiting) awaiting_.reset();  // cancelled, or another arrival took its place
}

// ---- The App's side ----------------------------------------------------------------------------

void Core::start_training() {
  training_document_ = std::make_unique<AppTrainingDocument>(*this);
  auto services = contribute::runtime_services(*runtime_, sender_, credentials_);
  // A finished training game is read as any record file is opened; the record travels shared
  // (it cannot be copied).
  services.load_record = [](const std::filesystem::path& path)
      -> std::expected<contribute::LoadedRecord, std::string> {
    auto r = load_record_file(path);
    if (!r) return std::unexpected(files::load_error_text(r.error(), path));
    return std::make_shared<files::OpenedRecord>(std::move(*r));
  };
  training_ = std::make_unique<contribute::Training>(std::move(services));
}

contribute::TrainingApp Core::training_app() {
  return contribute::TrainingApp{settings_.contribute, data_root_,
                                 contribute::default_run_tools(settings_.engine.executable),
                                 training_document_.get()};
}

void Core::handle_training(runtime::ui_event::Training& event) {
  auto taken = contribute::take_training_event(event);
  if (!taken) {
    base::log::debug(TARGET, "Training event without a training payload ignored");
    return;
  }
  // After on_exit the event goes with its payload (a late run handle is killed as it goes).
  if (!training_) return;
  auto app = training_app();
  training_->handle_event(app, std::move(*taken));
  training_document_->settle_pending_follow();
}

void AppTrainingDocument::begin_following() {
  if (app_.training_) app_.training_->begin_following(app_.session_->game().main_line());
}

}  // namespace tavro::app::core
