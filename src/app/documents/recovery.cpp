// The documents room's recovery copy of unsaved work: the per-frame decision of when to write or
// delete this instance's copy, the write job, the copies of earlier runs offered at start, and the
// clean-up at a normal exit.
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "app/documents/documents.h"
#include "app/files/save.h"
#include "base/log.h"

namespace tavro::app::documents {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view RECOVERY_TARGET = "tavro_app::recovery";
}  // namespace

// Copies are kept in the order given, and restore_recovery and discard_recovery both take the
// front one. Without a store nothing is written or cleaned up at exit, yet found copies can still
// be restored or discarded.
void Documents::start_recovery(std::optional<files::RecoveryStore> store,
                               std::vector<files::FoundCopy> found) {
  if (!found.empty()) {
    base::log::info(RECOVERY_TARGET, "unsaved games left by an earlier run are offered",
                    {base::log::field("copies", static_cast<std::uint64_t>(found.size()))});
  }
  state_.found = std::move(found);
  state_.recovery = std::move(store);
}

void Documents::recovery_tick(const Needs& needs) {
  // The write job runs in the background, so its failure is picked up here at a later tick. This
  // comes before the early return, so a failure is still told after recovery was released.
  // RecoveryFailures hands out one failure in its life: a disk that stays full warns once.
  if (auto failed = state_.recovery_failures->take_untold()) {
    needs.notices.warn(notices::message("files-recovery-write-failed", {{"error", *failed}}));
  }
  // Cleared before the early return, so no time from an earlier tick outlives its reason.
  state_.repaint_at.reset();
  if (!state_.recovery || state_.recovery_released) return;
  const auto& document = needs.document;
  bool needs_protection = document.modified || document.unsaved_analysis();
  auto t = needs.now();
  auto decision = state_.recovery_schedule.tick(needs_protection, needs.recovery_stamp(), t);
  if (decision.remove_own_copy) {
    auto folder = state_.recovery->folder();
    auto name = state_.recovery->name();
    needs.runtime.spawn_file_job(
        "recovery", [folder, name] { files::RecoveryStore::remove_copy(folder, name); });
  }
  if (decision.write_now) {
    write_recovery(needs);
  } else if (decision.repaint_after) {
    // No write is due yet: with t at 10 s and a wait of 3 s, a frame is asked for at 13 s.
    state_.repaint_at = t + *decision.repaint_after;
    needs.repaint_at(*state_.repaint_at);
  }
}

void Documents::write_recovery(const Needs& needs) {
  if (!state_.recovery || state_.recovery_released) return;
  // Taken at this call and given to the job, which holds no reference to `needs` or `state_` and
  // so may run after this returns.
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(needs.game(), &needs.store(), needs.document));
  // Milliseconds become whole seconds, 1999 giving 1. A negative time is raised to 0 first: -5000
  // would become -5 and wrap to a huge number in the unsigned cast.
  files::Meta meta{files::DocumentSource::of_document(needs.document),
                   static_cast<std::uint64_t>(std::max<std::int64_t>(needs.unix_ms(), 0) / 1000)};
  auto store = *state_.recovery;
  auto failures = state_.recovery_failures;
  auto maps = needs.settings.save.include_maps ? review::payload::IncludeMaps::Yes
                                               : review::payload::IncludeMaps::No;
  needs.runtime.spawn_file_job("recovery", [store, snapshot, meta = std::move(meta), failures,
                                            maps] {
    auto r = store.write_copy(*snapshot, meta, maps);
    if (!r) {
      auto why = files::to_string(r.error());
      base::log::warn(RECOVERY_TARGET, fmt::format("could not write the recovery copy: {}", why));
      failures->report(why);
    }
  });
  // Marked as soon as the job is handed over, before its result is known; a failed write goes to
  // the user through `failures`, not to the schedule.
  state_.recovery_schedule.written(needs.recovery_stamp());
}

void Documents::restore_recovery(const Needs& needs) {
  if (state_.found.empty()) return;
  // The copy leaves the list before it is read, so a second call takes the next one.
  auto copy = std::move(state_.found.front());
  state_.found.erase(state_.found.begin());
  auto sender = needs.sender;
  needs.runtime.spawn_blocking([sender, copy = std::move(copy)] {
    auto result = std::make_shared<RecoveryLoadResult>(
        RecoveryLoadResult{copy, std::unexpected(std::string())});
    // Failures come in two layers: the outer result tells of a task that broke off, the inner one
    // of a file that could not be read or parsed. A good outer result may still carry an error
    // into `result->record`.
    auto r = runtime::run_guarded("load", [&]() -> std::expected<files::OpenedRecord, std::string> {
      auto bytes = files::read_record_file(copy.sgf);
      if (!bytes) return std::unexpected(files::load_error_clause(bytes.error()));
      // Read as SGF whatever the copy's name.
      auto opened = files::read_record(*bytes, std::string_view("recovery.sgf"));
      if (!opened) return std::unexpected(files::load_error_clause(opened.error()));
      return std::move(*opened);
    });
    if (r) {
      result->record = std::move(*r);
    } else {
      result->record = std::unexpected(runtime::report_task_failure(r.error()));
    }
    runtime::post_ui_event(sender, ue::RecoveryLoaded{std::move(result)});
  });
}

void Documents::discard_recovery(const Needs& needs) {
  if (state_.found.empty()) return;
  auto name = std::move(state_.found.front().name);
  state_.found.erase(state_.found.begin());
  // Built from the data root and not asked of the store, so discarding works without a store.
  auto folder = needs.data_root / "recovery";
  needs.runtime.spawn_file_job("recovery",
                               [folder, name] { files::RecoveryStore::remove_all(folder, name); });
}

void Documents::recovery_loaded(ue::RecoveryLoaded& loaded, const Needs& needs) {
  if (!loaded.outcome) {
    needs.notices.error(
        notices::message("files-recovery-failed", {{"error", loaded.outcome.error()}}));
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(RECOVERY_TARGET, "a recovery load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  if (!r.record) {
    // The copy stays on disk and is offered again at the next start.
    needs.notices.error(notices::message("files-recovery-failed", {{"error", r.record.error()}}));
    return;
  }
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::Recovery{r.copy.name, r.copy.meta.source}, needs);
}

bool Documents::keep_for_next_start(const Needs& needs) {
  if (!state_.recovery || state_.recovery_released) return false;
  if (!needs.document.modified && !needs.document.unsaved_analysis()) return false;
  // Must come before the flag is set, as write_recovery does nothing once recovery is released.
  // True means the write was queued, not finished.
  write_recovery(needs);
  // Neither a later write nor the exit's clean-up touches the copy now.
  state_.recovery_released = true;
  return true;
}

// Does nothing after keep_for_next_start, whose copy must survive the exit. Otherwise the flag
// goes up before the wait, so recovery_tick starts no further write.
void Documents::release_recovery(runtime::BackgroundRuntime* runtime) {
  if (!state_.recovery || state_.recovery_released) return;
  state_.recovery_released = true;
  // A late write must not bring the copy back after it was deleted.
  if (runtime) (void)runtime::runtime_block_on(*runtime, std::chrono::seconds(5));
  state_.recovery->release();
}

}  // namespace tavro::app::documents
