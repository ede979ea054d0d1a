/*
 * Maps an editor kind to plain function pointers through one constant table, whose captureless
 * lambdas pick out of the shared PanelStates just the members a body needs. Some state crosses
 * kinds: the board and chart rows both pass `s.chart`, and the candidates row also takes the
 * board's `dwell.candidate`. Drawing, menu rows and the body query all look the kind up with the
 * same search, and each has a form that takes the rows from the caller and one that uses the table
 * here.
 */
#include "ui/panels/registry/registry.h"

#include <array>

#include "ui/panels/blank/draw.h"
#include "ui/panels/board/draw.h"
#include "ui/panels/candidates/draw.h"
#include "ui/panels/chart/draw.h"
#include "ui/panels/coach/draw.h"
#include "ui/panels/comment/draw.h"
#include "ui/panels/engine_stats/draw.h"
#include "ui/panels/game_info/draw.h"
#include "ui/panels/graph/draw.h"
#include "ui/panels/move_controls/draw.h"
#include "ui/panels/moves/draw.h"
#include "ui/panels/players/draw.h"
#include "ui/panels/properties/draw.h"
#include "ui/panels/summary/draw.h"
#include "ui/panels/tools/draw.h"
#include "ui/panels/tree/draw.h"

namespace tavro::ui::panels::registry {
namespace {
using K = docking::EditorKind;
using S = PanelStates;
using B = kit::BodyContext;

// One row per kind: its body with the state it keeps, and its own menu rows.
constexpr std::array REGISTERED{
    BodyEntry{K::blank, [](B& b, S&) { blank::blank_body(b); }},
    BodyEntry{K::board, [](B& b, S& s) { board::board_body(b, s.board, s.board_pointer, s.chart); },
              &board::board_menu_rows},
    BodyEntry{K::engine_stats, [](B& b, S&) { engine_stats::engine_stats_body(b); }},
    BodyEntry{K::chart, [](B& b, S& s) { chart::chart_body(b, s.chart); }, &chart::chart_menu_rows},
    BodyEntry{K::move_controls,
              [](B& b, S& s) { move_controls::move_controls_body(b, s.move_controls); }},
    BodyEntry{K::summary, [](B& b, S& s) { summary::summary_body(b, s.summary); }},
    BodyEntry{K::moves, [](B& b, S& s) { moves::moves_body(b, s.moves); }, &moves::moves_menu_rows},
    BodyEntry{
        K::candidates,
        [](B& b, S& s) { candidates::candidates_body(b, s.candidates, s.board.dwell.candidate); },
        &candidates::candidates_menu_rows},
    BodyEntry{K::game_info, [](B& b, S&) { game_info::game_info_body(b); }},
    BodyEntry{K::tree, [](B& b, S&) { tree::tree_body(b); }},
    BodyEntry{K::tools, [](B& b, S&) { tools::tools_body(b); }},
    BodyEntry{K::comment, [](B& b, S&) { comment::comment_body(b); }},
    BodyEntry{K::players, [](B& b, S& s) { players::players_body(b, s.players); }},
    BodyEntry{K::properties, [](B& b, S&) { properties::properties_body(b); }},
    BodyEntry{K::coach, [](B& b, S&) { coach::coach_body(b); }},
    BodyEntry{K::graph, [](B& b, S& s) { graph::graph_body(b, s.graph); }},
};

// The first matching row wins, so a later duplicate of a kind is never reached. The result points
// into the caller's rows and lives no longer than they do.
const BodyEntry* row_of(std::span<const BodyEntry> rows, docking::EditorKind kind) {
  for (const auto& e : rows)
    if (e.kind == kind) return &e;
  return nullptr;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const BodyEntry> registered_bodies() { return REGISTERED; }

void draw_body(std::span<const BodyEntry> rows, kit::BodyContext& body, PanelStates& states) {
  // A row may exist with a null `draw`, for instance one that only brings menu rows; it falls
  // through to the stub just as a missing row does.
  if (const BodyEntry* e = row_of(rows, body.view.editor.kind);
      e != nullptr && e->draw != nullptr) {
    e->draw(body, states);
    return;
  }
  blank::stub_body(body);
}

void draw_body(kit::BodyContext& body, PanelStates& states) { draw_body(REGISTERED, body, states); }

// Keeps the same condition as draw_body, so false means that drawing this kind from these rows
// gives the stub.
bool has_body(std::span<const BodyEntry> rows, docking::EditorKind kind) {
  const BodyEntry* e = row_of(rows, kind);
  return e != nullptr && e->draw != nullptr;
}

bool has_body(docking::EditorKind kind) { return has_body(REGISTERED, kind); }

void draw_menu_rows(std::span<const BodyEntry> rows, kit::MenuCall& call) {
  if (const BodyEntry* e = row_of(rows, call.view.editor.kind); e != nullptr && e->menu)
    e->menu(call);
}

void draw_menu_rows(kit::MenuCall& call) { draw_menu_rows(REGISTERED, call); }

}  // namespace tavro::ui::panels::registry
