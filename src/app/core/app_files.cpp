// The App's record files: opening records in the background (only the newest load applies), the
// offer of an arriving game over the open one, installing it, saving on the background runtime
// and what a save's result does to the document.
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/quiz_state.h"
#include "app/core/record_read_ahead.h"
#include "app/core/record_room.h"
#include "app/core/states.h"
#include "app/core/tree_cache.h"
#include "app/files/source_record.h"
#include "base/atomic_write.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::files";

using Args = std::vector<std::pair<std::string, std::string>>;

Notice make_notice(NoticeKind kind, std::string id, Args args) {
  Notice n;
  n.kind = kind;
  n.text.message = std::move(id);
  n.text.args = std::move(args);
  return n;
}

bool is_folder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

fs::path absolute_or_same(const fs::path& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return ec ? p : a;
}

std::optional<std::string> utf8_file_name(const fs::path& path) {
  auto name = path.filename().string();
  if (name.empty() || !files::valid_utf8(name)) return std::nullopt;
  return name;
}

review::payload::IncludeMaps maps_of(const settings::Settings& s) {
  return s.save.include_maps ? review::payload::IncludeMaps::Yes : review::payload::IncludeMaps::No;
}

// The layout made beside the game's build, or the game laid out here when there is none (the
// record's layout failed, or none was started).
tree_layout::TreeLayout laid_out_tree(std::future<tree_layout::RecordLayout>& laying_out,
                                      const game::Game& game) {
  if (laying_out.valid()) {
    try {
      return laying_out.get().for_game(game);
    } catch (const std::exception& e) {
      base::log::warn(TARGET, "the record's tree could not be laid out beside its game",
                      {{"error", e.what()}});
    }
  }
  return tree_layout::tree_view(game, {});
}

// A game replaced by another, on its way to being freed off the interface thread.
struct RetiredGame {
  game::Game game;
  review::AnalysisStore store;
};

// A save job's failure as it arrived; a job always sends one, an empty one words as a failed job.
files::SaveFailure failure_of(const std::shared_ptr<const files::SaveFailure>& failure) {
  if (failure) return *failure;
  return files::SaveFailure{runtime::TaskFailure{"save", "no reason given"}};
}
}  // namespace

// ---- Free helpers ------------------------------------------------------------------------------

bool PendingOpen::pasted_with_warnings() const {
  return std::holds_alternative<files::incoming::Paste>(incoming) && record &&
         !record->warnings.empty();
}

std::expected<files::OpenedRecord, files::LoadError> load_record_file(const fs::path& path) {
  files::RecordLeftovers leftovers;
  return load_record_file(path, leftovers);
}

std::expected<files::OpenedRecord, files::LoadError> load_record_file(
    const fs::path& path, files::RecordLeftovers& leftovers, const files::ParsedGameHook& parsed) {
  auto bytes = files::read_record_file(path);
  if (!bytes) return std::unexpected(bytes.error());
  // The temporaries a save of this record left when it was killed go now, not only at its next
  // save (a record never saved again would keep them).
  if (const auto removed = base::remove_stale_temporaries_of(path); removed > 0)
    base::log::info(TARGET,
                    fmt::format("removed {} leftover temporaries of {}", removed, path.string()));
  auto name = utf8_file_name(path);
  leftovers.bytes = std::move(*bytes);
  return files::read_record(leftovers.bytes,
                            name ? std::optional<std::string_view>(*name) : std::nullopt, leftovers,
                            parsed, record_room_ahead);
}

Notice load_failed_notice(const files::LoadError& error, const fs::path& path) {
  auto k = files::load_error_kind(error);
  return make_notice(NoticeKind::Error, "files-load-failed",
                     {{"path", files::display_path(path)},
                      {"kind", k.kind},
                      {"line", k.line},
                      {"max", k.max},
                      {"format", k.format},
                      {"found", k.found},
                      {"needed", k.needed},
                      {"error", k.error}});
}

std::optional<Notice> applied_notice(const files::OpenedRecord& record,
                                     const files::IncomingGame& incoming) {
  auto joined = files::warnings_more(record.warnings);
  std::string format(sgf::to_string(record.format));
  bool imported = record.format != sgf::RecordFormat::SGF;
  return std::visit(
      base::overloaded{
          [&](const files::incoming::Paste&) -> std::optional<Notice> {
            if (joined) {
              return imported
                         ? make_notice(NoticeKind::Warning, "files-paste-imported-with-warnings",
                                       {{"format", format}, {"warnings", *joined}})
                         : make_notice(NoticeKind::Warning, "files-pasted-with-warnings",
                                       {{"warnings", *joined}});
            }
            return imported
                       ? make_notice(NoticeKind::Info, "files-paste-imported", {{"format", format}})
                       : make_notice(NoticeKind::Info, "files-pasted", {});
          },
          [&](const files::incoming::File& f) -> std::optional<Notice> {
            if (imported)
              return make_notice(NoticeKind::Info, "files-imported",
                                 {{"name", files::file_name_of(f.path)}});
            if (joined)
              return make_notice(NoticeKind::Warning, "files-read-with-warnings",
                                 {{"warnings", *joined}});
            return std::nullopt;
          },
          [&](const files::incoming::Server& s) -> std::optional<Notice> {
            if (joined) {
              return make_notice(NoticeKind::Warning, "files-opened-with-warnings",
                                 {{"server", s.server},
                                  {"black", s.black},
                                  {"white", s.white},
                                  {"warnings", *joined}});
            }
            return make_notice(NoticeKind::Info, "files-opened",
                               {{"server", s.server}, {"black", s.black}, {"white", s.white}});
          },
          [&](const files::incoming::Training&) -> std::optional<Notice> { return std::nullopt; },
          [&](const files::incoming::New&) -> std::optional<Notice> { return std::nullopt; },
          [&](const files::incoming::Recovery&) -> std::optional<Notice> {
            // The restored copy's warnings by themselves, without the "read with warnings" words.
            if (!joined) return std::nullopt;
            Notice n;
            n.kind = NoticeKind::Warning;
            n.text.words = *joined;
            return n;
          },
      },
      incoming);
}

StartupDocument open_startup_paths(const std::optional<fs::path>& path) {
  StartupDocument out;
  if (!path) return out;
  auto r = load_record_file(*path);
  if (!r) {
    base::log::warn(
        TARGET, fmt::format("could not load {}: {}", path->string(), files::to_string(r.error())));
    out.notices.push_back(load_failed_notice(r.error(), *path));
    return out;
  }
  files::incoming::File incoming{*path};
  auto applied = files::document_for(*r, incoming);
  out.document = std::move(applied.document);
  out.warnings = r->warnings;
  // What was opened is told at start only for an import; warnings join the settings' own notice.
  if (r->format != sgf::RecordFormat::SGF) {
    if (auto n = applied_notice(*r, incoming)) out.notices.push_back(std::move(*n));
  }
  out.record = std::move(*r);
  return out;
}

void RecoveryFailures::report(std::string error) {
  std::lock_guard lock(mutex_);
  if (told_ || untold_) return;
  untold_ = std::move(error);
}

std::optional<std::string> RecoveryFailures::take_untold() {
  std::lock_guard lock(mutex_);
  if (!untold_) return std::nullopt;
  told_ = true;
  return std::exchange(untold_, std::nullopt);
}

// ---- Opening -----------------------------------------------------------------------------------

void read_record_for_load(const fs::path& path, LoadResult& result,
                          files::RecordLeftovers& leftovers) {
  // The tree is laid out from the parse tree on a thread of its own while the game is built from
  // it (joined on leaving, before the caller's `leftovers` go).
  std::future<tree_layout::RecordLayout> laying_out;
  const auto lay_out = [&](const sgf::SgfNode& parsed) {
    try {
      laying_out =
          std::async(std::launch::async, [&parsed] { return tree_layout::RecordLayout(parsed); });
    } catch (const std::system_error& e) {
      // No thread to spare: the game is laid out after its build instead.
      base::log::warn(TARGET, "no thread to lay the record's tree out on", {{"error", e.what()}});
    }
  };
  auto r = runtime::run_guarded("load", [&] { return load_record_file(path, leftovers, lay_out); });
  if (!r) {
    result.record = std::unexpected(
        files::LoadError{files::load_error::Io{runtime::report_task_failure(r.error())}});
    return;
  }
  result.record = std::move(*r);
  if (!result.record) return;
  const auto& game = result.record->game;
  result.tree = LoadedTreeLayout{laid_out_tree(laying_out, game), game.shape_count()};
  // An SGF text of nothing but ASCII has no other character in any node.
  const bool ascii =
      result.record->format == sgf::RecordFormat::SGF && files::plain_ascii(leftovers.text);
  result.characters = files::record_characters(
      game, ascii ? files::RecordCharactersNodes::PlainAscii : files::RecordCharactersNodes::Look);
  // The game keeps its node count once counted (reading it counts them): asked here, the frame
  // that shows the record (and logs its size) never walks its nodes for it.
  (void)game.node_count();
}

void Core::open_path(const fs::path& path) {
  auto ticket = files_.loads.start();
  // The window shows the record as soon as it is read, not at the pace of the jobs' wake-ups.
  auto sender = prompt_sender_;
  // The record of the command line may have been read while the window opened.
  runtime_->spawn_blocking([sender, path, ticket, ahead = take_record_read_ahead(path)] {
    auto result = std::make_shared<LoadResult>(
        LoadResult{ticket, path, std::unexpected(files::LoadError{files::load_error::NoGames{}}),
                   std::nullopt, std::nullopt});
    // What the read leaves (a large record's parse tree above all) is freed after the hand-over,
    // not before it.
    files::RecordLeftovers leftovers;
    auto read = ahead ? ahead->take() : nullptr;
    if (read) {
      *result = std::move(read->result);
      leftovers = std::move(read->leftovers);
    } else {
      read_record_for_load(path, *result, leftovers);
    }
    result->ticket = ticket;
    result->path = path;
    runtime::post_ui_event(sender, ue::RecordLoaded{std::move(result)});
    // Freed while the window installs and draws the record: below it, so as not to take the
    // processor from those frames.
    (void)run_below_window(FREEING_NICENESS,
                           [held = std::make_shared<files::RecordLeftovers>(
                                std::move(leftovers))]() mutable { held.reset(); });
  });
}

bool Core::open_record(const fs::path& path) {
  open_path(path);
  return true;
}

void Core::handle_loaded(ue::RecordLoaded& loaded) {
  if (!loaded.outcome) {
    notices_.error(notices::words(loaded.outcome.error()));
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(TARGET, "a record load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  // The command line's record is no longer awaited once its load ends, whatever came of it;
  // without it the game the window started on gets its first analysis after all.
  const bool command_line = files_.command_line && files_.command_line->ticket == r.ticket;
  const auto start_without_record = [&] {
    if (!command_line || !files_.command_line) return;
    files_.command_line.reset();
    request_initial_analysis(session_->current());
  };
  if (!files_.loads.is_current(r.ticket)) {
    base::log::debug(TARGET, "a load finished after a newer one was started; dropped",
                     {{"path", r.path.string()}});
    start_without_record();
    return;
  }
  if (!r.record) {
    base::log::info(TARGET, fmt::format("could not load {}: {}", r.path.string(),
                                        files::to_string(r.record.error())));
    post(notices_, load_failed_notice(r.record.error(), r.path));
    start_without_record();
    return;
  }
  // A record installed now takes the layout and the characters made beside it; one that waits
  // behind the question is laid out and looked through when it is shown.
  files_.installing_tree = std::move(r.tree);
  files_.installing_characters = std::move(r.characters);
  if (command_line) files_.installing_move = files_.command_line->move;
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::File{r.path});
  files_.installing_tree.reset();
  files_.installing_characters.reset();
  files_.installing_move.reset();
  // Parked behind the question (the empty game was edited meanwhile; the record keeps the command
  // line's move): the edited game goes on being analysed until it is answered.
  start_without_record();
}

void Core::offer_game(std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming) {
  if (!record) return;
  // Typed text counts as an edit, so it is committed before the question is decided.
  refresh_after_game_change();
  if (files::offer_game(document_.modified, incoming, !record->warnings.empty()) ==
      files::Offer::ApplyNow) {
    apply_opened(std::move(*record), incoming);
    return;
  }
  files_.pending = PendingOpen{std::move(record), std::move(incoming), files_.installing_move};
  files_.save_first = false;
}

void Core::replace_pending() {
  if (!files_.pending) return;
  auto pending = std::move(*files_.pending);
  files_.pending.reset();
  files_.save_first = false;
  files_.installing_move = pending.move;
  if (pending.record) apply_opened(std::move(*pending.record), pending.incoming);
  files_.installing_move.reset();
}

void Core::cancel_pending() {
  files_.pending.reset();
  files_.save_first = false;
}

bool Core::save_first() {
  if (!files_.pending) return false;
  commit_pending_edits();
  files_.save_first = true;
  bool started = true;
  if (document_.path) {
    write_record(*document_.path);
  } else {
    started = save_as();
  }
  if (!started) files_.save_first = false;
  return started;
}

void Core::apply_opened(files::OpenedRecord record, const files::IncomingGame& incoming) {
  auto applied = files::document_for(record, incoming);
  auto notice = applied_notice(record, incoming);
  std::optional<std::string> restored_copy;
  std::visit(base::overloaded{
                 [&](const files::incoming::File& f) {
                   remember_record(settings_.ui, absolute_or_same(f.path));
                   files_.start_folder_hint.reset();
                 },
                 [&](const files::incoming::Server&) {
                   servers_.close();
                   flags_.open_from_url = false;
                 },
                 [&](const files::incoming::Recovery& r) { restored_copy = r.name; },
                 [](const auto&) {},
             },
             incoming);
  install_game(std::move(record), std::move(applied.document));
  if (notice) post(notices_, std::move(*notice));
  if (restored_copy) {
    // The restored game gets a copy of its own at once; then the old copy goes.
    write_recovery();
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
  if (!files_.command_line || session_->scheduler().in_flight_count() > 0)
    session_->scheduler().reset();
  questions_.drop_reanalysis();
  auto config = session_->config();
  config.mode = engine::RunningMode::None;
  auto model = session_->model_name();
  auto sched = session_->scheduler();
  states_->document.source_record = std::move(record.source);
  auto next = std::make_unique<AnalysisSession>(std::move(record.game), sched, config);
  next->set_model_name(model);
  next->store() = std::move(record.analysis);
  // The game shown until now and its analysis are freed off the interface thread, below the
  // window: a record of 120,000 nodes takes about 15 ms to free, a frame's whole budget, and a
  // worker freeing it beside the interface thread on two cores took it from that frame for as long.
  auto retired = std::make_shared<RetiredGame>(
      RetiredGame{std::move(session_->game()), std::move(session_->store())});
  session_ = std::move(next);
  (void)run_below_window(FREEING_NICENESS,
                         [retired = std::move(retired)]() mutable { retired.reset(); });
  const auto& game = session_->game();
  auto target = game.line_end(game.root());
  // The move asked for on the main line when there is one (past its end: the line end).
  std::optional<game::NodeKey> at_move;
  if (auto move = std::exchange(files_.installing_move, std::nullopt))
    at_move = game.node_at_move(game.root(), *move);
  if (at_move) target = *at_move;
  // Whatever the command line's record was waiting for, the game shown now has its analysis.
  files_.command_line.reset();
  // The line is armed before the plan, so that one plan asks for the position and the line: a
  // plan before it would send the position's full search only to end it for the quick one.
  if (session_->config().analyze_line)
    session_->planner().line_armed = session_->planner().analyze_on_load;
  if (auto r = session_->focus(target); !r) warn_request_not_sent(r.error());
  history_.clear();
  Document next_doc;
  static_cast<files::Document&>(next_doc) = std::move(document);
  next_doc.tree_changed = true;
  next_doc.view_changed = true;
  next_doc.record_characters = std::exchange(files_.installing_characters, std::nullopt);
  document_ = std::move(next_doc);
  viewed_line_end_.reset();
  if (at_move) viewed_line_end_ = *at_move;
  auto_step_target_.reset();
  autoplay_due_.reset();
  quiz_pending_ = false;
  quiz_advance_due_.reset();
  guess_mode_ = false;
  states_->document.quiz.quiz.reset_for_new_game();
  vs_engine_ = VsEngine{};
  mode_ = AnalysisMode::None;
  pass_counter_ = 0;
  anchor_ = current_node();
  settle_window_.clear();
  comment_draft_.reset();
  review_stale_ = true;
  if (auto tree = std::exchange(files_.installing_tree, std::nullopt);
      tree && tree->shapes == session_->game().shape_count()) {
    adopt_tree_layout(states_->panels.tree, std::move(tree->layout), document_.id, tree->shapes);
  }
}

// ---- Saving ------------------------------------------------------------------------------------

void Core::save() {
  commit_pending_edits();
  if (!document_.path) {
    save_as();
    return;
  }
  write_record(*document_.path);
}

bool Core::save_as() {
  commit_pending_edits();
  return ask_save_dialog(SaveDialogAnswers::Kind::WithAnalysis);
}

void Core::save_without_analysis() {
  commit_pending_edits();
  ask_save_dialog(SaveDialogAnswers::Kind::WithoutAnalysis);
}

bool Core::ask_save_dialog(SaveDialogAnswers::Kind kind) {
  if (!services_.dialogs) {
    notices_.warn(notices::message("files-no-file-dialog"));
    return false;
  }
  if (files_.save_dialog_shown) return false;  // one dialog at a time
  bool plain = kind == SaveDialogAnswers::Kind::WithoutAnalysis;
  base::dialogs::DialogRequest request;
  request.filters = {base::dialogs::FileFilter{"SGF", {"sgf"}}};
  request.default_name =
      fmt::format("{}{}.sgf", files::suggested_name(document_, session_->game().info()),
                  plain ? "-no-analysis" : "");
  request.start_folder = dialog_start_folder();
  files_.save_dialog_shown = true;
  auto answers = files_.save_answers;
  auto wake = services_.repaint;
  services_.dialogs->save_file(std::move(request),
                               [answers, wake, kind](std::optional<fs::path> path) {
                                 answers->put(kind, std::move(path));
                                 if (wake) wake();
                               });
  // A dialog that answered before returning is taken up at once; a cancel then starts nothing.
  return !take_save_answers();
}

bool Core::take_save_answers() {
  bool cancelled = false;
  auto taken = files_.save_answers->take();
  // The dialog's answer, left on its thread (its wake-up may not be counted yet).
  if (!taken.empty()) note_activity();
  for (auto& [kind, path] : taken) {
    files_.save_dialog_shown = false;
    if (!path) {
      // Cancelled: nothing changes, and a record waiting behind Save first keeps waiting.
      files_.save_first = false;
      cancelled = true;
      // Save and quit without a path: the quit question asks again.
      questions_.save_dialog_cancelled();
      continue;
    }
    if (path->has_parent_path() && path_is_utf8(path->parent_path()))
      settings_.ui.last_directory = path->parent_path();
    if (kind == SaveDialogAnswers::Kind::WithAnalysis) {
      write_record(*path);
    } else {
      save_to(*path, false);
    }
  }
  return cancelled;
}

void SaveDialogAnswers::put(Kind kind, std::optional<fs::path> path) {
  std::lock_guard lock(mutex_);
  answers_.emplace_back(kind, std::move(path));
}

std::vector<std::pair<SaveDialogAnswers::Kind, std::optional<fs::path>>> SaveDialogAnswers::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(answers_, {});
}

std::optional<fs::path> Core::dialog_start_folder() const {
  if (document_.path) {
    if (auto parent = document_.path->parent_path(); is_folder(parent)) return parent;
  } else if (document_.origin) {
    if (const auto* imported = std::get_if<files::origin::Imported>(&*document_.origin)) {
      if (auto parent = imported->path.parent_path(); is_folder(parent)) return parent;
    }
  }
  if (files_.start_folder_hint && is_folder(*files_.start_folder_hint))
    return files_.start_folder_hint;
  if (settings_.ui.last_directory && is_folder(*settings_.ui.last_directory))
    return settings_.ui.last_directory;
  return std::nullopt;
}

void Core::write_record(const fs::path& path) {
  commit_pending_edits();
  // Everything the job needs is copied here, so the game can be edited while it writes.
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(session_->game(), &session_->store(), document_));
  files_.saves.push_back(files::SaveRequestInfo{path, snapshot->document_id,
                                                snapshot->analysis_revision, snapshot->plain_text});
  files_.start_folder_hint.reset();
  auto sender = sender_;
  auto maps = maps_of(settings_);
  runtime_->spawn_file_job("save", [sender, snapshot, path, maps] {
    auto r = runtime::run_guarded(
        "save", [&] { return files::write_with_analysis(path, *snapshot, maps); });
    decltype(ue::RecordSaved::outcome) outcome;
    if (!r) {
      (void)runtime::report_task_failure(r.error());
      outcome = std::unexpected(
          std::make_shared<const files::SaveFailure>(files::SaveFailure{r.error()}));
    } else if (!*r) {
      outcome = std::unexpected(
          std::make_shared<const files::SaveFailure>(files::SaveFailure{r->error()}));
    }
    runtime::post_ui_event(
        sender, ue::RecordSaved{path, outcome, snapshot->document_id, snapshot->analysis_revision});
  });
}

void Core::save_to(const fs::path& path, bool with_analysis) {
  if (with_analysis) {
    write_record(path);
    return;
  }
  commit_pending_edits();
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(session_->game(), nullptr, document_));
  auto sender = sender_;
  runtime_->spawn_file_job("save", [sender, snapshot, path] {
    auto r = runtime::run_guarded("save", [&] {
      return files::write_without_analysis(path, std::move(snapshot->tree),
                                           snapshot->collection_rest);
    });
    decltype(ue::SavedWithoutAnalysis::outcome) outcome = path;
    if (!r) {
      (void)runtime::report_task_failure(r.error());
      outcome = std::unexpected(
          std::make_shared<const files::SaveFailure>(files::SaveFailure{r.error()}));
    } else if (!*r) {
      outcome = std::unexpected(
          std::make_shared<const files::SaveFailure>(files::SaveFailure{r->error()}));
    }
    runtime::post_ui_event(sender, ue::SavedWithoutAnalysis{std::move(outcome)});
  });
}

void Core::handle_saved(const ue::RecordSaved& saved) {
  files::SaveRequestInfo request{saved.path, saved.document_id, saved.analysis_count, {}};
  auto& inflight = files_.saves;
  auto it = std::find_if(inflight.begin(), inflight.end(), [&](const files::SaveRequestInfo& s) {
    return s.path == saved.path && s.document_id == saved.document_id &&
           s.analysis_revision == saved.analysis_count;
  });
  if (it != inflight.end()) {
    request = std::move(*it);
    inflight.erase(it);
  } else {
    // Without its stamp the save cannot tell what it holds: the game stays marked unsaved.
    base::log::warn(TARGET, "a save result arrived that no save started",
                    {{"path", saved.path.string()}});
  }
  std::expected<void, files::SaveFailure> result;
  if (!saved.outcome) result = std::unexpected(failure_of(saved.outcome.error()));
  // Recent files learn the saved path even when the document was replaced meanwhile.
  if (result) remember_record(settings_.ui, absolute_or_same(saved.path));
  std::string now_text;
  if (result && request.document_id == document_.id) now_text = files::plain_text(session_->game());
  if (result && request.plain_text.empty() && request.document_id == document_.id)
    now_text.push_back(' ');
  auto outcome = files::apply_save_result(document_, request, result, now_text);
  auto shown = files::display_path(saved.path);
  switch (outcome.notice) {
    case files::SaveNotice::Failed:
      notices_.error_with(notices::message("files-save-failed",
                                           {{"path", shown},
                                            {"error", files::save_failure_text(result.error())},
                                            {"action", "save_as"}}),
                          i18n::tr("files-save-as"), keymap::Action::SaveAs);
      break;
    case files::SaveNotice::Saved:
      if (!outcome.document_changed) {
        base::log::debug(TARGET,
                         fmt::format("a save of a replaced document finished at {}; ignored",
                                     saved.path.string()));
      }
      notices_.show_info(notices::message("files-saved", {{"path", shown}}));
      break;
    case files::SaveNotice::SavedMissedEdits:
      notices_.warn_with(
          notices::message("files-saved-missed",
                           {{"path", shown}, {"missed", "edits"}, {"action", "save"}}),
          i18n::tr("files-save-again"), notices::notice_target::Command{keymap::Action::Save});
      break;
    case files::SaveNotice::SavedMissedAnalysis:
      notices_.warn_with(
          notices::message("files-saved-missed",
                           {{"path", shown}, {"missed", "analysis"}, {"action", "save"}}),
          i18n::tr("files-save-again"), notices::notice_target::Command{keymap::Action::Save});
      break;
  }
  if (outcome.document_changed) document_.view_changed = true;
  // Saved as SGF: what the imported file said is no longer what the game's file says.
  if (outcome.document_changed && result) states_->document.source_record = {};
  // A record waiting behind Save first opens once the save holds the edits.
  bool save_first = std::exchange(files_.save_first, false);
  bool complete =
      outcome.document_changed && (outcome.notice == files::SaveNotice::Saved ||
                                   outcome.notice == files::SaveNotice::SavedMissedAnalysis);
  // Save and quit closes once the file holds every edit, and asks again otherwise.
  questions_.save_finished(complete);
  if (save_first && complete && files_.pending) {
    auto pending = std::move(*files_.pending);
    files_.pending.reset();
    if (pending.record) apply_opened(std::move(*pending.record), pending.incoming);
  }
}

void Core::handle_saved_without_analysis(const ue::SavedWithoutAnalysis& saved) {
  if (saved.outcome) {
    notices_.show_info(notices::message("files-saved-without-analysis",
                                        {{"path", files::display_path(*saved.outcome)}}));
  } else {
    post(notices_,
         make_notice(NoticeKind::Error, "files-save-without-analysis-failed",
                     {{"error", files::save_failure_text(failure_of(saved.outcome.error()))}}));
  }
}

}  // namespace tavro::app::core
