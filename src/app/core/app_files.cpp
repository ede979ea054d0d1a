// The App's side of an arriving record: installing it into the session (the game, its analysis,
// its document and the tree's layout made beside it) once the documents room applies it.
#include <memory>
#include <system_error>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/files/source_record.h"
#include "app/panels/tree_cache.h"
#include "base/log.h"
#include "base/overloaded.h"

namespace tavro::app::core {

namespace fs = std::filesystem;

namespace {
fs::path absolute_or_same(const fs::path& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return ec ? p : a;
}

// A game replaced by another, on its way to being freed off the interface thread.
struct RetiredGame {
  game::Game game;
  review::AnalysisStore store;
};

}  // namespace

void Core::apply_opened(files::OpenedRecord record, const files::IncomingGame& incoming) {
  auto applied = files::document_for(record, incoming);
  auto notice = documents::applied_notice(record, incoming);
  std::optional<std::string> restored_copy;
  std::visit(base::overloaded{
                 [&](const files::incoming::File& f) {
                   base::log::info("tavro_app::files", "record opened",
                                   {base::log::field("opened", f.path.string())});
                   remember_record(settings().ui, absolute_or_same(f.path));
                   documents_.forget_start_folder_hint();
                 },
                 [&](const files::incoming::Server&) {
                   servers_.close();
                   documents_.close_url_window();
                 },
                 [&](const files::incoming::Recovery& r) { restored_copy = r.name; },
                 [](const auto&) {},
             },
             incoming);
  install_game(std::move(record), std::move(applied.document));
  if (notice) documents::post(notice_board_.list(), std::move(*notice));
  if (restored_copy) {
    // The restored game gets a copy of its own at once; then the old copy goes.
    documents_.write_recovery(documents_needs());
    auto folder = data_root_ / "recovery";
    runtime_->spawn_file_job("recovery", [folder, name = *restored_copy] {
      files::RecoveryStore::remove_all(folder, name);
    });
  }
}

void Core::load_game_into_view(OpenedRecord record) {
  files::OpenedRecord opened{std::move(record.game),
                             std::move(record.store),
                             record.warnings,
                             0,
                             sgf::RecordFormat::SGF,
                             {},
                             {}};
  auto doc = files::Document::fresh();
  doc.path = record.path;
  doc.warnings = std::move(record.warnings);
  install_game(std::move(opened), std::move(doc));
}

void Core::install_game(files::OpenedRecord record, files::Document document) {
  // Nothing of the old game survives: no query of it is answered into the new one. The empty
  // game shown while the command line's record was read has asked for nothing unless the user
  // did: then there is nothing to end.
  if (!documents_.command_line_record_pending() || session().scheduler().in_flight_count() > 0)
    session().scheduler().reset();
  questions_.drop_reanalysis();
  auto config = session().config();
  config.mode = engine::RunningMode::None;
  auto model = session().model_name();
  auto sched = session().scheduler();
  session_room_.source_record() = std::move(record.source);
  auto next = std::make_unique<session::AnalysisSession>(std::move(record.game), sched, config);
  next->set_model_name(model);
  next->store() = std::move(record.analysis);
  // The game shown until now and its analysis are freed off the interface thread, below the
  // window: a record of 120,000 nodes takes about 15 ms to free, a frame's whole budget, and a
  // worker freeing it beside the interface thread on two cores took it from that frame for as long.
  auto retired = std::make_shared<RetiredGame>(
      RetiredGame{std::move(session().game()), std::move(session().store())});
  session_room_.install(std::move(next));
  (void)documents::run_below_window(documents::FREEING_NICENESS,
                                    [retired = std::move(retired)]() mutable { retired.reset(); });
  const auto& game = session().game();
  // The reading of the main line made beside the game becomes the session's line: neither
  // focusing its end below nor the areas drawing it walk the line again.
  std::optional<game::NodeKey> main_end;
  if (auto line = documents_.take_installing_line();
      line && line->branch == 0 && !line->keys.empty()) {
    const auto end = line->keys.back();
    if (session().adopt_line(std::move(*line))) main_end = end;
  }
  auto target = main_end ? *main_end : game.line_end(game.root());
  // The move asked for on the main line when there is one (past its end: the line end).
  std::optional<game::NodeKey> at_move;
  if (auto move = documents_.take_installing_move())
    at_move = game.node_at_move(game.root(), *move);
  if (at_move) target = *at_move;
  // Whatever the command line's record was waiting for, the game shown now has its analysis.
  documents_.command_line_record_done();
  // The line is armed before the plan, so that one plan asks for the position and the line: a
  // plan before it would send the position's full search only to end it for the quick one.
  if (session().config().analyze_line)
    session().planner().line_armed = session().planner().analyze_on_load;
  if (auto r = session().focus(target); !r) warn_request_not_sent(r.error());
  history().clear();
  Document next_doc;
  static_cast<files::Document&>(next_doc) = std::move(document);
  next_doc.tree_changed = true;
  next_doc.view_changed = true;
  next_doc.record_characters = documents_.take_installing_characters();
  session_room_.document() = std::move(next_doc);
  session_room_.set_viewed_line_end(std::nullopt);
  if (at_move) session_room_.set_viewed_line_end(*at_move);
  modes_.new_game(current_node());
  session_room_.set_comment_draft(std::nullopt);
  review_stale_ = true;
  if (auto tree = documents_.take_installing_tree();
      tree && tree->shapes == session().game().shape_count()) {
    panels::adopt_tree_layout(panels_.tree, std::move(tree->layout), session_room_.document().id,
                              tree->shapes, std::move(tree->lit));
  }
}

}  // namespace tavro::app::core
