/*
 * Decides whether a background result still belongs to what the interface shows. guard_result
 * applies one rule per result kind, comparing a generation, a document, a selection or an open or
 * busy flag, and a mismatch yields the verdict that says how to discard the result. It changes no
 * state itself, so the caller has to act on the verdict. The to_string functions give both enums
 * fixed names.
 */
#include "app/analysis/result_guard.h"

namespace tavro::app::analysis {

// The switch has no default, so compiler switch warnings can point out a kind added without a
// name; "?" covers values outside the enumerators.
std::string_view to_string(ResultKind k) {
  switch (k) {
    case ResultKind::EngineBootFailed:
      return "EngineBootFailed";
    case ResultKind::EngineResolved:
      return "EngineResolved";
    case ResultKind::EngineCatalog:
      return "EngineCatalog";
    case ResultKind::ModelCatalog:
      return "ModelCatalog";
    case ResultKind::InstallReport:
      return "InstallReport";
    case ResultKind::Saved:
      return "Saved";
    case ResultKind::UpdateProgress:
      return "UpdateProgress";
    case ResultKind::FolderListed:
      return "FolderListed";
    case ResultKind::TranslationsSubmitted:
      return "TranslationsSubmitted";
    case ResultKind::CoachAnswered:
      return "CoachAnswered";
    case ResultKind::ServerSourceResult:
      return "ServerSourceResult";
    case ResultKind::ServerFormResult:
      return "ServerFormResult";
    case ResultKind::AnalysisAnswer:
      return "AnalysisAnswer";
  }
  return "?";
}

std::string_view to_string(GuardVerdict v) {
  switch (v) {
    case GuardVerdict::Current:
      return "Current";
    case GuardVerdict::Dropped:
      return "Dropped";
    case GuardVerdict::DebugLogged:
      return "DebugLogged";
    case GuardVerdict::SourceForgotten:
      return "SourceForgotten";
    case GuardVerdict::StatusKept:
      return "StatusKept";
  }
  return "?";
}

GuardVerdict guard_result(const ResultStamp& s, const CurrentState& now) {
  auto when = [](bool current, GuardVerdict otherwise) {
    return current ? GuardVerdict::Current : otherwise;
  };
  switch (s.kind) {
    case ResultKind::EngineBootFailed:
      return when(s.generation == now.boot_generation, GuardVerdict::DebugLogged);
    case ResultKind::EngineResolved:
      return when(s.generation == now.resolution_generation, GuardVerdict::Dropped);
    case ResultKind::EngineCatalog:
      // The generation alone is not enough: with the fetch already over, a stamp of 4 against a
      // current 4 is still dropped.
      return when(now.engine_catalog_fetching && s.generation == now.engine_catalog_generation,
                  GuardVerdict::Dropped);
    case ResultKind::ModelCatalog:
      return when(now.model_catalog_fetching && s.generation == now.model_catalog_generation,
                  GuardVerdict::Dropped);
    case ResultKind::InstallReport:
      return when(!now.install_idle && s.generation == now.setup_job, GuardVerdict::Dropped);
    case ResultKind::Saved:
      // Compares the document, not the generation.
      return when(s.document == now.document, GuardVerdict::DebugLogged);
    case ResultKind::UpdateProgress:
      // No stamp field is compared here: any progress counts as current while a download runs.
      return when(now.self_update_downloading, GuardVerdict::Dropped);
    case ResultKind::FolderListed:
      return when(now.file_browser_open, GuardVerdict::Dropped);
    case ResultKind::TranslationsSubmitted:
      // The optional is tested before it is dereferenced; a closed window and a different language
      // both give StatusKept.
      return when(now.translation_window_language && *now.translation_window_language == s.language,
                  GuardVerdict::StatusKept);
    case ResultKind::CoachAnswered:
      return when(s.generation == now.coach_request, GuardVerdict::Dropped);
    case ResultKind::ServerSourceResult:
      // The answer comes from the stamp, not from `now`, so the caller must fill it in; left at
      // its default of true, the result passes as current.
      return when(s.source_exists, GuardVerdict::SourceForgotten);
    case ResultKind::ServerFormResult:
      // An empty player means the form generation decides alone. Otherwise the selected player
      // must match too, and no selection never equals a name.
      return when(s.generation == now.server_form_generation &&
                      (s.player.empty() || now.server_form_selected_player == s.player),
                  GuardVerdict::Dropped);
    case ResultKind::AnalysisAnswer: {
      // Checked before the node, so the callback is asked only about nodes of the current
      // document.
      if (s.document != now.document || s.generation != now.engine_generation)
        return GuardVerdict::Dropped;
      // Calling an empty std::function throws, hence the test first.
      if (now.node_exists && !now.node_exists(s.node)) return GuardVerdict::Dropped;
      return GuardVerdict::Current;
    }
  }
  return GuardVerdict::Dropped;
}

}  // namespace tavro::app::analysis
