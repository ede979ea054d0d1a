// The documents room: opening records in the background (only the newest load applies), the offer
// of an arriving game over the open one and the answers of Replace this game?, the save dialog
// and its answers, saving on the background runtime and what a save's result does to the
// document.
#include "app/documents/documents.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "app/documents/record_read_ahead.h"
#include "app/files/save.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "keymap/action.h"

namespace tavro::app::documents {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view DOCUMENTS_TARGET = "tavro_app::files";

bool is_folder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

fs::path absolute_or_same(const fs::path& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return ec ? p : a;
}

review::payload::IncludeMaps maps_of(const settings::Settings& s) {
  return s.save.include_maps ? review::payload::IncludeMaps::Yes : review::payload::IncludeMaps::No;
}

// A save job's failure as it arrived; a job always sends one, an empty one words as a failed job.
files::SaveFailure failure_of(const std::shared_ptr<const files::SaveFailure>& failure) {
  if (failure) return *failure;
  return files::SaveFailure{runtime::TaskFailure{"save", "no reason given"}};
}
}  // namespace

void Documents::apply(const Command& command, const Needs& needs) {
  std::visit(base::overloaded{
                 [&](const OpenRecord& c) { open_path(c.path, needs); },
                 [&](const AnswerReplace& c) { answer_replace(c.answer, needs); },
                 [&](const Save&) { (void)save(needs); },
                 [&](const SaveAs&) { (void)save_as(needs); },
                 [&](const SaveWithoutAnalysis&) { save_without_analysis(needs); },
                 [&](const SaveTo& c) { save_to(c.path, c.with_analysis, needs); },
                 [&](const RestoreRecovery&) { restore_recovery(needs); },
                 [&](const DiscardRecovery&) { discard_recovery(needs); },
                 [&](const SetUrlText& c) { set_url_text(c.text); },
                 [&](const TakeUrlFocus&) { (void)take_url_focus(); },
                 [&](const OpenDropped& c) { open_dropped(c.files, needs); },
                 [&](const DropText& c) { drop_text(c.text, needs); },
             },
             command);
}

// ---- Opening -----------------------------------------------------------------------------------

void Documents::open_path(const fs::path& path, const Needs& needs) {
  auto ticket = state_.loads.start();
  // The window shows the record as soon as it is read, not at the pace of the jobs' wake-ups.
  auto sender = needs.prompt_sender;
  needs.runtime.spawn_blocking([sender, path, ticket] {
    auto result = std::make_shared<LoadResult>(
        LoadResult{ticket, path, std::unexpected(files::LoadError{files::load_error::NoGames{}}),
                   std::nullopt, std::nullopt, std::nullopt});
    // What the read leaves (a large record's parse tree above all) is freed after the hand-over,
    // not before it.
    files::RecordLeftovers leftovers;
    read_record_for_load(path, *result, leftovers);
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

void Documents::open_handed_over(const fs::path& path, const Needs& needs) {
  open_path(path, needs);
  state_.handed_over.insert(state_.loads.latest());
}

void Documents::offer_waiting(const Needs& needs) {
  while (!state_.pending && !state_.waiting.empty()) {
    auto next = std::move(state_.waiting.front());
    state_.waiting.pop_front();
    offer_game(std::move(next.record), std::move(next.incoming), needs);
  }
}

void Documents::open_command_line_record(const fs::path& path, const Needs& needs) {
  open_path(path, needs);
  if (state_.command_line) state_.command_line->ticket = state_.loads.latest();
}

void Documents::loaded(ue::RecordLoaded& loaded, const Needs& needs) {
  if (!loaded.outcome) {
    needs.notices.error(notices::words(loaded.outcome.error()));
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(DOCUMENTS_TARGET, "a record load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  // The command line's record is no longer awaited once its load ends, whatever came of it;
  // without it the game the window started on gets its first analysis after all.
  const bool command_line = state_.command_line && state_.command_line->ticket == r.ticket;
  const auto start_without_record = [&] {
    if (!command_line || !state_.command_line) return;
    state_.command_line.reset();
    needs.start_analysis();
  };
  const bool handed_over = state_.handed_over.erase(r.ticket) > 0;
  if (!handed_over && !state_.loads.is_current(r.ticket)) {
    base::log::debug(DOCUMENTS_TARGET, "a load finished after a newer one was started; dropped",
                     {{"path", r.path.string()}});
    start_without_record();
    return;
  }
  if (!r.record) {
    base::log::info(DOCUMENTS_TARGET, fmt::format("could not load {}: {}", r.path.string(),
                                                  files::to_string(r.record.error())));
    post(needs.notices, load_failed_notice(r.record.error(), r.path));
    start_without_record();
    return;
  }
  // Handed over while the question asks about another record: this one waits its turn.
  if (handed_over && (state_.pending || !state_.waiting.empty())) {
    base::log::debug(DOCUMENTS_TARGET, "a record handed over waits for the question in front",
                     {{"path", r.path.string()}});
    state_.waiting.push_back(
        PendingOpen{std::make_shared<files::OpenedRecord>(std::move(*r.record)),
                    files::incoming::File{r.path}, std::nullopt});
    start_without_record();
    return;
  }
  // A record installed now takes the layout and the characters made beside it; one that waits
  // behind the question is laid out and looked through when it is shown.
  state_.installing_tree = std::move(r.tree);
  state_.installing_characters = std::move(r.characters);
  state_.installing_line = std::move(r.main_line);
  if (command_line) state_.installing_move = state_.command_line->move;
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::File{r.path}, needs);
  state_.installing_tree.reset();
  state_.installing_characters.reset();
  state_.installing_line.reset();
  state_.installing_move.reset();
  // Parked behind the question (the empty game was edited meanwhile; the record keeps the command
  // line's move): the edited game goes on being analysed until it is answered.
  start_without_record();
}

void Documents::offer_game(std::shared_ptr<files::OpenedRecord> record,
                           files::IncomingGame incoming, const Needs& needs) {
  if (!record) return;
  // Typed text counts as an edit, so it is committed before the question is decided.
  needs.refresh();
  // Unsaved analysis counts as unsaved work here as it does for the quit question.
  const bool unsaved = needs.document.modified || needs.document.unsaved_analysis();
  if (files::offer_game(unsaved, incoming, !record->warnings.empty()) == files::Offer::ApplyNow) {
    needs.apply_opened(std::move(*record), incoming);
    return;
  }
  state_.pending = PendingOpen{std::move(record), std::move(incoming), state_.installing_move};
  state_.save_first = false;
}

void Documents::replace_pending(const Needs& needs) {
  if (!state_.pending) return;
  auto pending = std::move(*state_.pending);
  state_.pending.reset();
  state_.save_first = false;
  state_.installing_move = pending.move;
  if (pending.record) needs.apply_opened(std::move(*pending.record), pending.incoming);
  state_.installing_move.reset();
}

void Documents::cancel_pending() {
  state_.pending.reset();
  state_.save_first = false;
}

bool Documents::save_first(const Needs& needs) {
  if (!state_.pending) return false;
  needs.commit_edits();
  state_.save_first = true;
  bool started = true;
  if (needs.document.path) {
    write_record(*needs.document.path, needs);
  } else {
    started = save_as(needs);
  }
  if (!started) state_.save_first = false;
  return started;
}

// ---- Replace this game? ------------------------------------------------------------------------

void Documents::answer_replace(forms::ReplaceAnswer answer, const Needs& needs) {
  if (!state_.pending) return;
  switch (answer) {
    case forms::ReplaceAnswer::Cancel: {
      const auto notice = forms::cancel_notice(state_.pending->incoming);
      cancel_pending();
      if (notice.verb.empty()) {
        needs.notices.show_info(notices::message(std::string(notice.id)));
      } else {
        needs.notices.show_info(
            notices::message(std::string(notice.id), {{"verb", std::string(notice.verb)}}));
      }
      offer_waiting(needs);
      break;
    }
    case forms::ReplaceAnswer::Replace:
      if (std::holds_alternative<files::incoming::New>(state_.pending->incoming))
        needs.new_game_installed();
      replace_pending(needs);
      offer_waiting(needs);
      break;
    case forms::ReplaceAnswer::SaveFirst:
      needs.refresh();
      // A save dialog that is cancelled leaves the question as it was.
      if (save_first(needs)) needs.repaint();
      break;
    case forms::ReplaceAnswer::None:
      break;
  }
}

void Documents::abandon_pending_open() {
  // A game parked behind the Replace this game? question goes without being applied.
  cancel_pending();
  // A record or link load still running: its result no longer matches and is dropped.
  state_.loads.start();
  if (state_.url.downloading) {
    state_.url.ticket += 1;
    state_.url.downloading = false;
  }
}

// ---- Saving ------------------------------------------------------------------------------------

bool Documents::save(const Needs& needs) {
  needs.commit_edits();
  if (!needs.document.path) return save_as(needs);
  write_record(*needs.document.path, needs);
  return true;
}

bool Documents::save_as(const Needs& needs) {
  needs.commit_edits();
  return ask_save_dialog(SaveDialogAnswers::Kind::WithAnalysis, needs);
}

void Documents::save_without_analysis(const Needs& needs) {
  needs.commit_edits();
  ask_save_dialog(SaveDialogAnswers::Kind::WithoutAnalysis, needs);
}

bool Documents::ask_save_dialog(SaveDialogAnswers::Kind kind, const Needs& needs) {
  if (!needs.dialogs) {
    needs.notices.warn(notices::message("files-no-file-dialog"));
    return false;
  }
  if (state_.save_dialog_shown) return false;  // one dialog at a time
  bool plain = kind == SaveDialogAnswers::Kind::WithoutAnalysis;
  base::dialogs::DialogRequest request;
  request.filters = {base::dialogs::FileFilter{"SGF", {"sgf"}}};
  request.default_name =
      fmt::format("{}{}.sgf", files::suggested_name(needs.document, needs.game().info()),
                  plain ? "-no-analysis" : "");
  request.start_folder = dialog_start_folder(needs.document, needs.settings);
  state_.save_dialog_shown = true;
  auto answers = state_.save_answers;
  auto wake = needs.wake;
  needs.dialogs->save_file(std::move(request), [answers, wake, kind](std::optional<fs::path> path) {
    answers->put(kind, std::move(path));
    if (wake) wake();
  });
  // A dialog that answered before returning is taken up at once; a cancel then starts nothing.
  return !take_save_answers(needs);
}

bool Documents::take_save_answers(const Needs& needs) {
  bool cancelled = false;
  auto taken = state_.save_answers->take();
  for (auto& [kind, path] : taken) {
    state_.save_dialog_shown = false;
    if (!path) {
      // Cancelled: nothing changes, and a record waiting behind Save first keeps waiting.
      state_.save_first = false;
      cancelled = true;
      // Save and quit without a path: the quit question asks again.
      needs.save_dialog_cancelled();
      continue;
    }
    if (path->has_parent_path() && base::text::is_valid_utf8(path->parent_path().native()))
      needs.settings.ui.last_directory = path->parent_path();
    if (kind == SaveDialogAnswers::Kind::WithAnalysis) {
      write_record(*path, needs);
    } else {
      save_to(*path, false, needs);
    }
  }
  return cancelled;
}

std::optional<fs::path> Documents::dialog_start_folder(const files::Document& document,
                                                       const settings::Settings& settings) const {
  if (document.path) {
    if (auto parent = document.path->parent_path(); is_folder(parent)) return parent;
  } else if (document.origin) {
    if (const auto* imported = std::get_if<files::origin::Imported>(&*document.origin)) {
      if (auto parent = imported->path.parent_path(); is_folder(parent)) return parent;
    }
  }
  if (state_.start_folder_hint && is_folder(*state_.start_folder_hint))
    return state_.start_folder_hint;
  if (settings.ui.last_directory && is_folder(*settings.ui.last_directory))
    return settings.ui.last_directory;
  return std::nullopt;
}

void Documents::write_record(const fs::path& path, const Needs& needs) {
  needs.commit_edits();
  base::log::debug(DOCUMENTS_TARGET, "writing the record", {{"path", path.string()}});
  // Everything the job needs is copied here, so the game can be edited while it writes.
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(needs.game(), &needs.store(), needs.document));
  state_.saves.push_back(files::SaveRequestInfo{path, snapshot->document_id,
                                                snapshot->analysis_revision, snapshot->plain_text});
  state_.start_folder_hint.reset();
  auto sender = needs.sender;
  auto maps = maps_of(needs.settings);
  needs.runtime.spawn_file_job("save", [sender, snapshot, path, maps] {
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

void Documents::save_to(const fs::path& path, bool with_analysis, const Needs& needs) {
  if (with_analysis) {
    write_record(path, needs);
    return;
  }
  needs.commit_edits();
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(needs.game(), nullptr, needs.document));
  auto sender = needs.sender;
  needs.runtime.spawn_file_job("save", [sender, snapshot, path] {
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

void Documents::saved(const ue::RecordSaved& saved, const Needs& needs) {
  files::SaveRequestInfo request{saved.path, saved.document_id, saved.analysis_count, {}};
  auto& inflight = state_.saves;
  auto it = std::find_if(inflight.begin(), inflight.end(), [&](const files::SaveRequestInfo& s) {
    return s.path == saved.path && s.document_id == saved.document_id &&
           s.analysis_revision == saved.analysis_count;
  });
  if (it != inflight.end()) {
    request = std::move(*it);
    inflight.erase(it);
  } else {
    // Without its stamp the save cannot tell what it holds: the game stays marked unsaved.
    base::log::warn(DOCUMENTS_TARGET, "a save result arrived that no save started",
                    {{"path", saved.path.string()}});
  }
  std::expected<void, files::SaveFailure> result;
  if (!saved.outcome) result = std::unexpected(failure_of(saved.outcome.error()));
  // Recent files learn the saved path even when the document was replaced meanwhile.
  if (result) needs.remember_record(absolute_or_same(saved.path));
  std::string now_text;
  if (result && request.document_id == needs.document.id)
    now_text = files::plain_text(needs.game());
  if (result && request.plain_text.empty() && request.document_id == needs.document.id)
    now_text.push_back(' ');
  auto outcome = files::apply_save_result(needs.document, request, result, now_text);
  auto shown = files::display_path(saved.path);
  switch (outcome.notice) {
    case files::SaveNotice::Failed:
      needs.notices.error_with(
          notices::message("files-save-failed",
                           {{"path", shown},
                            {"error", files::save_failure_text(result.error())},
                            {"action", "save_as"}}),
          i18n::tr("files-save-as"), keymap::Action::SaveAs);
      break;
    case files::SaveNotice::Saved:
      if (!outcome.document_changed) {
        base::log::debug(DOCUMENTS_TARGET,
                         fmt::format("a save of a replaced document finished at {}; ignored",
                                     saved.path.string()));
      }
      needs.notices.show_info(notices::message("files-saved", {{"path", shown}}));
      break;
    case files::SaveNotice::SavedMissedEdits:
      needs.notices.warn_with(
          notices::message("files-saved-missed",
                           {{"path", shown}, {"missed", "edits"}, {"action", "save"}}),
          i18n::tr("files-save-again"), notices::notice_target::Command{keymap::Action::Save});
      break;
    case files::SaveNotice::SavedMissedAnalysis:
      needs.notices.warn_with(
          notices::message("files-saved-missed",
                           {{"path", shown}, {"missed", "analysis"}, {"action", "save"}}),
          i18n::tr("files-save-again"), notices::notice_target::Command{keymap::Action::Save});
      break;
  }
  if (outcome.document_changed) needs.document_view_changed = true;
  // Saved as SGF: what the imported file said is no longer what the game's file says.
  if (outcome.document_changed && result) needs.source_record = {};
  // A record waiting behind Save first opens once the save holds the edits.
  bool save_first = std::exchange(state_.save_first, false);
  bool complete =
      outcome.document_changed && (outcome.notice == files::SaveNotice::Saved ||
                                   outcome.notice == files::SaveNotice::SavedMissedAnalysis);
  // Save and quit closes once the file holds every edit, and asks again otherwise.
  needs.save_finished(complete);
  if (save_first && complete && state_.pending) {
    auto pending = std::move(*state_.pending);
    state_.pending.reset();
    if (pending.record) needs.apply_opened(std::move(*pending.record), pending.incoming);
    offer_waiting(needs);
  }
}

void Documents::saved_without_analysis(const ue::SavedWithoutAnalysis& saved, const Needs& needs) {
  if (saved.outcome) {
    needs.notices.show_info(notices::message("files-saved-without-analysis",
                                             {{"path", files::display_path(*saved.outcome)}}));
  } else {
    needs.notices.error(
        notices::message("files-save-without-analysis-failed",
                         {{"error", files::save_failure_text(failure_of(saved.outcome.error()))}}));
  }
}

}  // namespace tavro::app::documents
