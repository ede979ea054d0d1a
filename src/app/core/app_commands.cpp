// The App's commands: the board context (moves through the tree, view switches, node edits,
// document undo and redo) and run_command for everything else.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/board/count_score.h"
#include "app/board/edit_join.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/panels/find_bar.h"
#include "app/panels/tree_cache.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "contribute/training.h"
#include "describe/describe_errors.h"
#include "docking/commands.h"
#include "goscorer/count.h"
#include "review/sgf/tavro.h"
#include "sgf/writer.h"

namespace tavro::app::core {

using keymap::Action;

namespace {
constexpr std::string_view TARGET = "tavro_app::app";
constexpr std::uint32_t DEAD_STONE_VISITS = 40;
constexpr float DEAD_STONE_THRESHOLD = 0.55F;

// Asks the windowing layer for the clipboard's text. It comes back on a later frame as a Pasted
// event holding the text and the command it is for, so the App decides what it becomes.
void request_clipboard_text(const std::shared_ptr<platform::clipboard::Clipboard>& clipboard,
                            const runtime::UiEventSender& sender,
                            documents::ClipboardText::Use use) {
  if (!clipboard) {
    base::log::debug(TARGET, "no clipboard to paste from");
    return;
  }
  clipboard->request_paste([sender, use](std::string text) {
    auto held =
        std::make_shared<documents::ClipboardText>(documents::ClipboardText{std::move(text), use});
    runtime::post_ui_event(
        sender, runtime::ui_event::Pasted{runtime::ui_event::Pasted::Payload(std::move(held))});
  });
}

bool has_markup(const game::Node& n) {
  for (const char* id : {"TR", "SQ", "CR", "MA", "LB"}) {
    if (n.has(id)) return true;
  }
  return false;
}

// The edits that take the node's marks off.
std::vector<game::Command> mark_removals(const game::Node& n, game::NodeKey key) {
  std::vector<game::Command> steps;
  for (const char* id : {"TR", "SQ", "CR", "MA", "LB"}) {
    if (n.has(id)) steps.emplace_back(game::RemoveProperty{key, id});
  }
  return steps;
}

// The stamp of the newest of an undo list's steps (the one Undo or Redo would take next).
template <class Steps>
std::optional<std::uint64_t> newest_stamp(const Steps& steps) {
  return steps.empty() ? std::nullopt : std::optional(steps.back().stamp);
}

// Where a move through the tree goes from `cur`, `followed` being the end of the line the board
// last showed; none when there is no such node (the board stays).
std::optional<game::NodeKey> navigation_target(const game::Game& g, game::NodeKey cur,
                                               std::optional<game::NodeKey> followed,
                                               Action action) {
  auto step_forward = [&](game::NodeKey from) { return g.step_toward(from, followed); };
  switch (action) {
    case Action::StepForward:
      return step_forward(cur);
    case Action::StepBack:
      return g.parent(cur);
    case Action::StepForward10:
    case Action::StepBack10: {
      auto k = cur;
      for (int i = 0; i < 10; ++i) {
        auto next = action == Action::StepForward10 ? step_forward(k) : g.parent(k);
        if (!next) break;
        k = *next;
      }
      return k;
    }
    case Action::GoStart:
      return g.root();
    case Action::GoEnd:
      return g.line_end_via(cur, followed);
    case Action::NextSibling:
      return g.next_sibling(cur);
    case Action::PrevSibling:
      return g.prev_sibling(cur);
    case Action::PrevFork:
      return g.fork_above(cur);
    case Action::NextFork:
      if (auto next = step_forward(cur)) return g.fork_below(*next);
      return std::nullopt;
    case Action::NextComment:
      return g.next_commented(cur);
    case Action::PrevComment:
      return g.prev_commented(cur);
    case Action::ReturnToMainLine: {
      if (g.is_main_line(cur)) return std::nullopt;
      auto main = g.main_line();
      auto number = g.node(cur).move_number;
      game::NodeKey target = main.back();
      for (auto k : main) {
        if (g.node(k).move_number == number) {
          target = k;
          break;
        }
      }
      return target;
    }
    default:
      return std::nullopt;
  }
}

// An overlay switch or a turn of the board's view; true when the switch changes what the
// engine is asked for (ownership, policy, dead stones).
bool change_view(docking::BoardView& view, Action action) {
  switch (action) {
    case Action::ToggleCandidates:
      view.candidates = !view.candidates;
      return false;
    case Action::ToggleEvalDots:
      view.eval_dots = !view.eval_dots;
      return false;
    case Action::ToggleCoordinates:
      view.coordinates = !view.coordinates;
      return false;
    case Action::ToggleVariationLetters:
      view.variation_letters = !view.variation_letters;
      return false;
    case Action::ToggleOwnership:
      view.ownership = !view.ownership;
      return true;
    case Action::TogglePolicy:
      view.policy = !view.policy;
      return true;
    case Action::ToggleDeathMarks:
      view.death_marks = !view.death_marks;
      return true;
    case Action::ToggleMoveNumbers:
      view.numbers = view.numbers == docking::MoveNumbers::Off    ? docking::MoveNumbers::Last
                     : view.numbers == docking::MoveNumbers::Last ? docking::MoveNumbers::All
                                                                  : docking::MoveNumbers::Off;
      return false;
    case Action::RotateView:
      view.orientation.turns = static_cast<std::uint8_t>((view.orientation.turns + 1) % 4);
      return false;
    case Action::FlipView:
      view.orientation.mirrored = !view.orientation.mirrored;
      view.orientation.turns = static_cast<std::uint8_t>((4 - view.orientation.turns % 4) % 4);
      return false;
    case Action::ResetView:
      view.orientation = {};
      return false;
    default:
      return false;
  }
}
}  // namespace

void Core::perform(Action action) {
  if (auto c = apply_board_action(action)) run_command(*c);
}

void Core::set_result_from_count() {
  const auto& g = session().game();
  auto cur = current_node();
  const auto score = board::count_score(g, cur, board_.states().count_tool.choice);
  if (!score) return;
  auto text = score->result_text();
  game::SetGameInfo info;
  info.texts[8] = game::TextChange::set(text);  // RE
  std::vector<game::Command> steps{game::Command(std::move(info))};
  if (!g.has_territory(cur))
    steps.emplace_back(game::SetTerritory{cur, std::vector<game::Point>{}});
  if (session_room_.apply_edit(game::Batch{std::move(steps)}, session_needs())) {
    // The result lives on the root; the board stays on the counted position.
    session_room_.select_node(cur, session_needs());
    notices_.show_info(notices::message("files-result-set", {{"result", text}}));
  }
}

void Core::guess_dead_stones() {
  const auto& g = session().game();
  auto cur = current_node();
  auto it = session().store().analyses.find(cur);
  const auto& w = g.width();
  const auto& h = g.height();
  if (it == session().store().analyses.end() || !it->second.root ||
      it->second.root->visits < DEAD_STONE_VISITS || !it->second.ownership ||
      it->second.ownership->size() != static_cast<std::size_t>(w) * h) {
    notices_.warn(notices::message("board-notice-too-little-for-dead"));
    return;
  }
  auto board = g.board_at(cur);
  auto dead = board::dead_guess(*board, *it->second.ownership, DEAD_STONE_THRESHOLD).points;
  session_room_.apply_edit(game::SetTerritory{cur, dead}, session_needs());
}

std::optional<actions::AppCommand> Core::apply_board_action(Action action) {
  auto& g = session().game();
  auto cur = current_node();
  if (!g.is_attached(cur)) {
    // Never leave the board on a node that left the tree.
    session_room_.select_node(g.root(), session_needs());
    cur = current_node();
  }
  // The overlay switches and turns act on the key board's view.
  docking::BoardView& view = key_board_view();
  switch (action) {
    case Action::StepForward:
    case Action::StepBack:
    case Action::StepForward10:
    case Action::StepBack10:
    case Action::GoStart:
    case Action::GoEnd:
    case Action::NextSibling:
    case Action::PrevSibling:
    case Action::PrevFork:
    case Action::NextFork:
    case Action::NextComment:
    case Action::PrevComment:
    case Action::ReturnToMainLine:
      if (auto k = navigation_target(g, cur, session_room_.viewed_line_end(), action))
        session_room_.select_node(*k, session_needs());
      return std::nullopt;
    case Action::ToggleCandidates:
    case Action::ToggleEvalDots:
    case Action::ToggleCoordinates:
    case Action::ToggleVariationLetters:
    case Action::ToggleOwnership:
    case Action::TogglePolicy:
    case Action::ToggleDeathMarks:
    case Action::ToggleMoveNumbers:
    case Action::RotateView:
    case Action::FlipView:
    case Action::ResetView:
      if (change_view(view, action)) document().view_changed = true;
      return std::nullopt;
    case Action::Undo: {
      auto layout = layout_.history_mut().newest_undo_stamp();
      auto doc = newest_stamp(history().undo_steps());
      if (layout && (!doc || *doc < *layout)) return actions::Plain{actions::PlainCommand::Undo};
      session_room_.undo(session_needs());
      return std::nullopt;
    }
    case Action::Redo: {
      auto layout = layout_.history_mut().newest_redo_stamp();
      auto doc = newest_stamp(history().redo_steps());
      if (layout && (!doc || *layout < *doc)) return actions::Plain{actions::PlainCommand::Redo};
      session_room_.redo(session_needs());
      return std::nullopt;
    }
    case Action::ClearMarks:
      if (has_markup(g.node(cur)))
        session_room_.apply_edit(game::Batch{mark_removals(g.node(cur), cur)}, session_needs());
      return std::nullopt;
    case Action::ClearDrawings:
      if (!g.node(cur).drawings().empty())
        session_room_.apply_edit(game::SetDrawings{cur, {}}, session_needs());
      return std::nullopt;
    case Action::ClearRegions:
      if (!g.regions().empty() || !g.exclusions().empty()) {
        auto r = history().apply(g, cur, game::SetRegions{{}, {}, cur});
        if (!r)
          notices_.warn(notices::words(describe::command_error(r.error())));
        else
          session_room_.mark_game_changed(session_needs());
      }
      return std::nullopt;
    case Action::Pass:
      session_room_.play_at(std::nullopt, session_needs());
      return std::nullopt;
    case Action::DeleteNode:
      session_room_.apply_structure_edit(game::DeleteNode{cur}, session_needs());
      return std::nullopt;
    case Action::PruneSiblings:
      session_room_.apply_structure_edit(game::DeleteSiblings{cur}, session_needs());
      return std::nullopt;
    case Action::PromoteToMain:
      session_room_.apply_structure_edit(game::PromoteLine{cur}, session_needs());
      return std::nullopt;
    case Action::ClearDead:
      session_room_.apply_edit(game::SetTerritory{cur, std::nullopt}, session_needs());
      return std::nullopt;
    case Action::SetResult:
      set_result_from_count();
      return std::nullopt;
    case Action::PasteSgf:
      // Not a command of its own: the clipboard's text arrives later and opens as a pasted game
      // (or a link), like any other paste.
      request_clipboard_text(services_.clipboard, sender_, documents::ClipboardText::Use::Record);
      return std::nullopt;
    default:
      return actions::app_command_for(action);
  }
}

void Core::set_guess_mode(bool on) {
  if (modes_.guess_mode() == on) return;
  modes_.set_guess_mode(on, modes_needs());
  if (on) board_.take_play_tool();
}

void Core::run_command(const actions::AppCommand& c) {
  base::log::debug(TARGET, "command", {{"command", actions::describe(c)}});
  std::visit(base::overloaded{
                 [&](const actions::Plain& p) { run_plain(p.kind); },
                 [&](const actions::Zoom& z) {
                   settings_.display.interface_scale =
                       actions::zoom_scale(settings_.display.interface_scale, z.step);
                 },
                 [&](const actions::PlayAs& p) {
                   set_guess_mode(false);
                   if (modes_.vs_engine().color == p.color) {
                     modes_.set_vs_engine(modes::VsEngine{});
                     return;
                   }
                   // Without an engine no game against it starts: said at once, not waited on.
                   if (!engine_room_.has_engine()) {
                     engine_room::say_no_engine(notices_, p.color == game::Color::White
                                                              ? keymap::Action::PlayAsWhite
                                                              : keymap::Action::PlayAsBlack);
                     return;
                   }
                   modes_.set_vs_engine(modes::VsEngine{p.color, current_node()});
                   board_.end_interaction();
                   modes_.stop_autoplay();
                   modes_.reset_mode(modes_needs());
                   repaint();
                 },
                 [&](const actions::StandardLayout& s) {
                   layout_.standard_layout(s.experience, layout_needs());
                 },
                 [&](const board::SelectTool& t) { board_.apply(t, board_needs()); },
                 [&](const actions::Area& a) {
                   // The gesture a command arms (or a Close or Reset disarms) is the dock's: it
                   // follows the pointer from the next frame on.
                   layout::AreaGestureState& gesture = layout_.states_mut().area_gesture;
                   docking::LayoutCommandContext ctx;
                   ctx.experience = layout_.experience();
                   ctx.armed = gesture.gesture.armed;
                   ctx.last_window_rects =
                       [this](const docking::WindowRef& w) -> std::optional<docking::TreeRects> {
                     const docking::DockTree* tree = windows().tree_of(w);
                     if (tree == nullptr) return std::nullopt;
                     for (const auto& [window, rect] : layout_.states().area_frame.laid_out)
                       if (window == w) return tree->leaf_rects(rect);
                     return std::nullopt;
                   };
                   const auto before = ctx.armed;
                   docking::run_layout_command(windows(), layout_.history_mut(),
                                               actions::to_layout_command(a.command), ctx);
                   const auto same = [](const std::optional<docking::AreaGesture>& x,
                                        const std::optional<docking::AreaGesture>& y) {
                     if (!x || !y) return x.has_value() == y.has_value();
                     return x->window == y->window && x->key == y->key && x->mode == y->mode &&
                            x->pointer_drag == y->pointer_drag;
                   };
                   if (!same(before, ctx.armed)) {
                     gesture.gesture.armed = ctx.armed;
                     gesture.gesture.press_origin.reset();
                     gesture.preview.reset();
                     repaint();
                   }
                 },
                 [&](const actions::EngineSetup& e) {
                   if (questions_.open_engine_setup(e.tab)) engine_setup_opened();
                 },
             },
             c);
}

// The File menu's commands; false for a command of another group.
bool Core::run_file_command(actions::PlainCommand c) {
  using P = actions::PlainCommand;
  switch (c) {
    case P::NewGame:
      questions_.set_window_open(WindowId::NewGame, true);
      return true;
    case P::Open:
      questions_.ask(questions::Questions::Ask::OpenRecord);
      return true;
    case P::OpenFromServer:
      servers_.prepare(servers_needs());
      return true;
    case P::OpenFromUrl:
      documents_.open_url_window(documents_needs());
      return true;
    case P::Save:
      apply_documents(documents::Save{});
      return true;
    case P::SaveAs:
      apply_documents(documents::SaveAs{});
      return true;
    case P::SaveWithoutAnalysis:
      apply_documents(documents::SaveWithoutAnalysis{});
      return true;
    case P::CopySgf:
      copy_game();
      return true;
    default:
      return false;
  }
}

// The analysis modes, findings, autoplay and the guessing game; false for another group's.
bool Core::run_analysis_command(actions::PlainCommand c) {
  using P = actions::PlainCommand;
  switch (c) {
    case P::Deeper:
      apply_modes(modes::ToggleMode{AnalysisMode::Deeper});
      return true;
    case P::Equalize:
      apply_modes(modes::ToggleMode{AnalysisMode::Equalize});
      return true;
    case P::Sweep:
      apply_modes(modes::ToggleMode{AnalysisMode::Sweep});
      return true;
    case P::Alternatives:
      apply_modes(modes::ToggleMode{AnalysisMode::Alternatives});
      return true;
    case P::Region:
      board_.toggle_interaction(board::BoardInteraction::Region);
      return true;
    case P::ExcludeRegion:
      board_.toggle_interaction(board::BoardInteraction::Exclude);
      return true;
    case P::StopAll:
      apply_modes(modes::StopAll{});
      // The command stops contribution too while the user wants it running.
      training_.stop_all(training_needs());
      return true;
    case P::NextFinding:
      apply_findings(findings::JumpToFinding{true});
      return true;
    case P::PrevFinding:
      apply_findings(findings::JumpToFinding{false});
      return true;
    case P::VerifyFindings:
      apply_modes(modes::VerifyFindings{});
      return true;
    case P::ToggleAutoplay:
      apply_modes(modes::ToggleAutoplay{});
      return true;
    case P::ToggleGuess:
      modes_.set_vs_engine(modes::VsEngine{});
      set_guess_mode(!modes_.guess_mode());
      return true;
    case P::ModeAnalysis:
      modes_.set_vs_engine(modes::VsEngine{});
      set_guess_mode(false);
      return true;
    case P::RecomputeAnalysis:
      if (!session().store().analyses.empty()) {
        questions_.flags_mut().discard_question = true;
      } else {
        apply_modes(modes::RequestCurrent{});
      }
      return true;
    case P::GuessDeadStones:
      guess_dead_stones();
      return true;
    default:
      return false;
  }
}

void Core::run_plain(actions::PlainCommand c) {
  // The windows, the layout's files, feedback and leaving are the questions room's rows.
  if (run_file_command(c) || run_analysis_command(c) ||
      questions_.run_window_command(c, questions_needs()))
    return;
  // The search, moves between branches, branch copies and the layout's undo and redo.
  using P = actions::PlainCommand;
  switch (c) {
    case P::Search:
      panels::open_find(panels_.find, panels_needs());
      break;
    case P::SearchNext:
      panels::find_step(panels_.find, panels_.tree, 1, panels_needs());
      break;
    case P::SearchPrev:
      panels::find_step(panels_.find, panels_.tree, -1, panels_needs());
      break;
    case P::TreeUp:
    case P::TreeDown:
      // The previous or next variation in the order the tree shows them.
      panels::switch_branch(
          panels_.tree,
          c == P::TreeUp ? tree_layout::Direction::Back : tree_layout::Direction::Forward,
          panels_needs());
      break;
    case P::CutBranch:
      copy_branch();
      session_room_.delete_current_node(session_needs());
      break;
    case P::CopyBranch:
      copy_branch();
      break;
    case P::PasteBranch:
      questions_.requests_mut().paste_frame = frame_;
      FrameInputHandler::request_branch_paste(*this);
      request_clipboard_text(services_.clipboard, sender_, documents::ClipboardText::Use::Branch);
      break;
    case P::Undo: {
      auto current = docking::snapshot(windows());
      if (auto snap = layout_.history_mut().undo(std::move(current)))
        docking::apply_snapshot(windows(), std::move(*snap));
      break;
    }
    case P::Redo: {
      auto current = docking::snapshot(windows());
      if (auto snap = layout_.history_mut().redo(std::move(current)))
        docking::apply_snapshot(windows(), std::move(*snap));
      break;
    }
    default:
      break;
  }
}

}  // namespace tavro::app::core
