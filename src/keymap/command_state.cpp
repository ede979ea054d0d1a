/*
 * Decides from a state passed in by the caller whether a command is available, whether it is on,
 * and whether it needs the engine; nothing is remembered between calls. enabled() works in a fixed
 * order: the engine gate, then the rules on mode and area, then document_rule() for the rest.
 * checked() supplies the exception to the gate, so changing its answers can also change what is
 * enabled.
 */
#include "keymap/command_state.h"

namespace tavro::keymap {
namespace {

bool document_rule(const std::optional<DocumentPart>& document, Action action) {
  // With no document part supplied, the document rules hold nothing back: StepBack, for one,
  // passes here.
  if (!document) return true;
  const DocumentPart& d = *document;
  switch (action) {
    case Action::StepBack:
    case Action::StepBack10:
    case Action::GoStart:
    case Action::DeleteNode:
    case Action::CutSubtree:
      return d.can_go_back;
    case Action::StepForward:
    case Action::StepForward10:
    case Action::GoEnd:
    case Action::ToggleAutoplay:
      return d.has_next_move;
    case Action::NextSibling:
      return d.has_next_sibling;
    case Action::PrevSibling:
      return d.has_prev_sibling;
    case Action::PruneSiblings:
      return d.has_next_sibling || d.has_prev_sibling;
    case Action::TreeUp:
      return d.can_go_prev_branch;
    case Action::TreeDown:
      return d.can_go_next_branch;
    case Action::NextFork:
      return d.has_next_fork;
    case Action::PrevFork:
      return d.has_prev_fork;
    case Action::NextComment:
      return d.has_next_comment;
    case Action::PrevComment:
      return d.has_prev_comment;
    case Action::ReturnToMainLine:
    case Action::PromoteToMain:
      return d.off_main_line;
    case Action::NextMistake:
      return d.has_next_finding;
    case Action::PrevMistake:
      return d.has_prev_finding;
    case Action::VerifyFindings:
      return d.has_findings_to_verify;
    case Action::SearchNext:
    case Action::SearchPrev:
      return d.search_has_matches;
    case Action::ClearMarks:
      return d.has_marks;
    case Action::ClearDrawings:
      return d.has_drawings;
    case Action::ClearDead:
      return d.has_dead_marks;
    case Action::AutoMarkDead:
      return d.dead_stones_guessable;
    case Action::ClearRegions:
      return d.has_regions;
    case Action::ZoomIn:
      return d.can_zoom_in;
    case Action::ZoomOut:
      return d.can_zoom_out;
    case Action::ActualSize:
      return d.scale_not_100;
    default:
      // A command without a case is allowed, so a new one stays available until it is given a
      // rule.
      return true;
  }
}

}  // namespace

bool is_tool(Action action) {
  // Relies on the tools filling one unbroken run of numbers, ToolPlay (81) to ToolScore (97), both
  // included. A tool numbered 124 would be missed.
  return index_of(action) >= index_of(Action::ToolPlay) &&
         index_of(action) <= index_of(Action::ToolScore);
}

bool enabled(const CommandState& state, Action action) {
  // Without the engine, a gated command stays available only while it is on, so a running Deeper
  // can still be switched off. Comparing with true matters: RecomputeAnalysis has no on state, and
  // its empty optional must count as no.
  if (!state.mode.engine_ready && engine_gated(action)) return checked(state, action) == true;

  const std::optional<TargetedArea>& target = state.area.targeted;
  switch (action) {
    case Action::ToggleAutoplay:
      // Running comes first so that autoplay can still be stopped where there is no next move.
      return state.mode.autoplay_running || document_rule(state.document, action);
    case Action::ModeAnalysis:
      return state.mode.guessing || state.mode.playing_as.has_value();
    case Action::Undo:
      return state.mode.can_undo;
    case Action::Redo:
      return state.mode.can_redo;
    case Action::MaximizeArea:
    case Action::MoveSplitArea:
    case Action::SplitAreaHorizontal:
    case Action::SplitAreaVertical:
    case Action::DuplicateArea:
      return target.has_value();
    case Action::FocusMode:
      return state.area.board_to_focus || (target && target->shows_board);
    case Action::CloseArea:
      // One area in a window that is not a popout fails this test; two areas pass, unless the
      // target is maximized.
      return target && !target->maximized &&
             (target->alone_in_popout || target->areas_in_window >= 2);
    case Action::ToggleFixedSize:
      // Only the presence of fixed_size counts here; checked() reads its value.
      return target && target->fixed_size.has_value() && !target->maximized;
    default:
      return document_rule(state.document, action);
  }
}

std::optional<bool> checked(const CommandState& state, Action action) {
  const ModePart& m = state.mode;
  const std::optional<TargetedArea>& target = state.area.targeted;
  // Must come before the switch, which has no tool cases and would answer that tools have no on
  // state.
  if (is_tool(action)) return m.active_tool == action;
  switch (action) {
    case Action::ToggleAutoplay:
      return m.autoplay_running;
    case Action::ToggleGuessMode:
      return m.guessing;
    case Action::ModeAnalysis:
      return !m.guessing && !m.playing_as.has_value();
    case Action::PlayAsWhite:
      return m.playing_as == PlayerColor::White;
    case Action::PlayAsBlack:
      return m.playing_as == PlayerColor::Black;
    case Action::Deeper:
      return m.running == AnalysisMode::Deeper;
    case Action::Equalize:
      return m.running == AnalysisMode::Equalize;
    case Action::Sweep:
      return m.running == AnalysisMode::Sweep;
    case Action::Alternatives:
      return m.running == AnalysisMode::Alternatives;
    case Action::Region:
      return m.region_mode;
    case Action::ExcludeRegion:
      return m.exclude_region_mode;
    case Action::MaximizeArea:
      // The && yields a plain bool, so without a target the answer is off, not the empty optional
      // that marks a command with no on state.
      return target && target->maximized;
    case Action::FocusMode:
      return target && target->focus;
    case Action::ToggleFixedSize:
      return target && target->fixed_size == true;
    default:
      return std::nullopt;
  }
}

bool engine_gated(Action action) {
  switch (action) {
    case Action::ToggleGuessMode:
    case Action::PlayAsWhite:
    case Action::PlayAsBlack:
    case Action::VerifyFindings:
    case Action::Deeper:
    case Action::Equalize:
    case Action::Sweep:
    case Action::Alternatives:
    case Action::ShowReanalyze:
    case Action::RecomputeAnalysis:
      return true;
    default:
      return false;
  }
}

}  // namespace tavro::keymap
