// The App's recovery copy of unsaved work: the per-frame decision of when to write or delete this
// instance's copy, the write job, the copies of earlier runs offered at start, and the clean-up at
// a normal exit.
#include <fmt/format.h>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/documents/record_room.h"
#include "base/log.h"

namespace tavro::app::core {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
// Each tick compares the document's state with the recovery schedule, then deletes the copy,
// writes it or asks for a later frame. Writes run as file jobs on a snapshot, and their failures
// come back through a shared holder that a later tick reads. A copy found at start is loaded in
// the background and returns as an event that ends in an offer of the game. After the release, no
// tick schedules, writes or deletes a copy.
constexpr std::string_view TARGET = "tavro_app::recovery";

// Condenses the state into values that can be compared cheaply. The heads are the stamps of the
// last undo and redo steps, so with steps 4 and 5 undo_head is 5, and undoing one makes it 4. An
// empty list leaves its head at the default.
files::RecoveryStamp stamp_of(const game::History& history, const Document& document) {
  files::RecoveryStamp s;
  if (!history.undo_steps().empty()) s.undo_head = history.undo_steps().back().stamp;
  if (!history.redo_steps().empty()) s.redo_head = history.redo_steps().back().stamp;
  s.document_id = document.id;
  s.edits[0] = document.revision;
  s.analysis_revision = document.analysis_revision;
  return s;
}
}  // namespace

void Core::recovery_tick() {
  // Told before the early return below, so a failure is still shown after the copy has been
  // released.
  if (auto failed = documents_.state().recovery_failures->take_untold()) {
    notices_.warn(notices::message("files-recovery-write-failed", {{"error", *failed}}));
  }
  // Cleared on each tick and set again only if the schedule still wants a later frame.
  documents_.state().repaint_at.reset();
  if (!documents_.state().recovery || documents_.state().recovery_released) return;
  bool needs_protection = document_.modified || document_.unsaved_analysis();
  auto t = now();
  auto decision =
      documents_.state().recovery_schedule.tick(needs_protection, stamp_of(history_, document_), t);
  if (decision.remove_own_copy) {
    // The job gets its own folder and name, so it does not touch the Core's state from another
    // thread.
    auto folder = documents_.state().recovery->folder();
    auto name = documents_.state().recovery->name();
    runtime_->spawn_file_job("recovery",
                             [folder, name] { files::RecoveryStore::remove_copy(folder, name); });
  }
  if (decision.write_now) {
    write_recovery();
  } else if (decision.repaint_after) {
    // Ticks come with frames, so an idle window must be woken for a write that falls due later. At
    // t = 10 s with a wait of 5 s, a frame is asked for at 15 s.
    documents_.state().repaint_at = t + *decision.repaint_after;
    ask_repaint_at(*documents_.state().repaint_at);
  }
}

void Core::write_recovery() {
  if (!documents_.state().recovery || documents_.state().recovery_released) return;
  // Taken here rather than in the job, which then never reads the live game while it is being
  // edited.
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(session_->game(), &session_->store(), document_));
  // The time is kept in whole seconds, so 12999 ms gives 12. A clock before the epoch is raised to
  // 0 first, since a negative value would wrap to a huge unsigned one.
  files::Meta meta{files::DocumentSource::of_document(document_),
                   static_cast<std::uint64_t>(std::max<std::int64_t>(unix_ms(), 0) / 1000)};
  auto store = *documents_.state().recovery;
  auto failures = documents_.state().recovery_failures;
  auto maps = settings_.save.include_maps ? review::payload::IncludeMaps::Yes
                                          : review::payload::IncludeMaps::No;
  runtime_->spawn_file_job("recovery", [store, snapshot, meta = std::move(meta), failures, maps] {
    auto r = store.write_copy(*snapshot, meta, maps);
    if (!r) {
      auto why = files::to_string(r.error());
      base::log::warn(TARGET, fmt::format("could not write the recovery copy: {}", why));
      failures->report(why);
    }
  });
  // Noted when the job is queued, not when it ends, so the stamp matches the snapshot just taken
  // and not later edits.
  documents_.state().recovery_schedule.written(stamp_of(history_, document_));
}

void Core::restore_recovery() {
  if (documents_.state().found.empty()) return;
  // Moved out before the erase, which destroys the front entry. The next call then deals with the
  // next copy.
  auto copy = std::move(documents_.state().found.front());
  documents_.state().found.erase(documents_.state().found.begin());
  auto sender = sender_;
  runtime_->spawn_blocking([sender, copy = std::move(copy)] {
    // The record starts as an error, so the result is well formed before the load has run.
    auto result = std::make_shared<RecoveryLoadResult>(
        RecoveryLoadResult{copy, std::unexpected(std::string())});
    auto r = runtime::run_guarded("load", [&]() -> std::expected<files::OpenedRecord, std::string> {
      auto bytes = files::read_record_file(copy.sgf);
      if (!bytes) return std::unexpected(files::load_error_clause(bytes.error()));
      // Read as SGF whatever the copy's name.
      auto opened = files::read_record(*bytes, std::string_view("recovery.sgf"), record_room_ahead);
      if (!opened) return std::unexpected(files::load_error_clause(opened.error()));
      return std::move(*opened);
    });
    if (r) {
      result->record = std::move(*r);
    } else {
      result->record = std::unexpected(runtime::report_task_failure(r.error()));
    }
    // Posted after success and failure alike, so the handler hears of either.
    runtime::post_ui_event(sender, ue::RecoveryLoaded{std::move(result)});
  });
}

void Core::discard_recovery() {
  if (documents_.state().found.empty()) return;
  auto name = std::move(documents_.state().found.front().name);
  documents_.state().found.erase(documents_.state().found.begin());
  // Built from the data root, so an earlier run's copy can be deleted even if this instance has no
  // recovery store.
  auto folder = data_root_ / "recovery";
  runtime_->spawn_file_job("recovery",
                           [folder, name] { files::RecoveryStore::remove_all(folder, name); });
}

void Core::handle_recovery_loaded(ue::RecoveryLoaded& loaded) {
  if (!loaded.outcome) {
    notices_.error(notices::message("files-recovery-failed", {{"error", loaded.outcome.error()}}));
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(TARGET, "a recovery load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  if (!r.record) {
    // The copy stays on disk and is offered again at the next start.
    notices_.error(notices::message("files-recovery-failed", {{"error", r.record.error()}}));
    return;
  }
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::Recovery{r.copy.name, r.copy.meta.source});
}

void Core::release_recovery() {
  if (!documents_.state().recovery || documents_.state().recovery_released) return;
  // Set before the wait, so that no tick queues another write meanwhile; a second call returns at
  // once.
  documents_.state().recovery_released = true;
  // A late write must not bring the copy back after it was deleted.
  if (runtime_) (void)runtime::runtime_block_on(*runtime_, std::chrono::seconds(5));
  documents_.state().recovery->release();
}

}  // namespace tavro::app::core
