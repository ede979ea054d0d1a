/*
 * Draws the help figures of the record panels, one per call to scene, which hands numbers below 20
 * to place_figure and the others to a live figure. A live figure fetches its state from
 * ExampleStates, which outlasts the frame, draws inside a panel, applies what its widgets answer
 * and ends with a caption. The tree strip or the controls run before the board or boxes under
 * them, so a move chosen there is followed in the same frame. The comment figure relies on a fixed
 * order: commit_comment saves the boxes to their node before load_comment refills them.
 */
#include "ui/help_examples/panels/record.h"

#include <algorithm>
#include <cmath>

#include "app/files/matching.h"
#include "app/panels/comment_text.h"
#include "base/text.h"
#include "i18n/localizer.h"
#include "sgf/writer.h"
#include "ui/board_area/help_board.h"
#include "ui/fields/game_info_fields.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/help_examples/kit/tree_toolbar.h"
#include "ui/help_examples/panels/place.h"
#include "ui/help_examples/panels/record_more.h"
#include "ui/panels/comment/draw.h"
#include "ui/panels/move_controls/move_controls.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::panels::record {

namespace {

// A theme may leave its border unset; the weak text colour scaled by 0.6 then stands in, so the
// outline still shows.
toolkit::Color border_colour(const toolkit::Context& ui) {
  return toolkit::theme_chrome(ui).border.value_or(
      toolkit::scaled(toolkit::theme_colors(ui).weak_text, 0.6F));
}

// A child region over the rectangle, under an id of the figure's; false (and nothing drawn) when
// the rectangle is empty or off the page.
template <class Body>
void child_region(Region& region, const toolkit::Rect& r, std::string_view salt, Body&& body) {
  // The negated test refuses a NaN size too. The return must stay ahead of push_id and
  // begin_child, or their closing calls would be skipped.
  if (!(r.width() > 1 && r.height() > 1) || !region.visible(r)) return;
  toolkit::set_cursor_screen_pos(r.min);
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, salt)));
  toolkit::begin_child(std::string(salt).c_str(), {r.width(), r.height()}, false,
                       toolkit::WindowFlags::NoBackground);
  body();
  toolkit::end_child();
  toolkit::pop_id();
}

// The board of the example's current node under the strip.
void example_board(Region& region, const FigureContext& context, const kit::TreeFigureState& tree,
                   const toolkit::Rect& r) {
  if (!(r.width() > 1 && r.height() > 1)) return;
  board_area::Example ex;
  ex.game = &tree.doc.game;
  ex.node = tree.doc.current;
  ex.analyses = &tree.analyses;
  ex.coordinates = true;
  ex.candidates = true;
  ex.variation_letters = true;
  ex.next_move = true;
  (void)board_area::paint_example_board(region.painter, r, ex,
                                        kit::board_context(region.ui, context));
}

// The strip of the real tree at the top of the inner rectangle, outlined; the rest under it.
toolkit::Rect tree_strip(Region& region, const FigureContext& context, kit::TreeFigureState& tree,
                         const toolkit::Rect& inner, kit::TreeFind find) {
  const float z = region.zoom;
  // The strip takes STRIP_HEIGHT times the zoom but stops at the panel's bottom: from a top of 100
  // at zoom 1.5 it ends at 100 + 69 = 169, or at inner.max.y if that is less. Callers place their
  // content from its bottom edge, whether or not the tree was drawn.
  const toolkit::Rect strip{inner.min,
                            {inner.max.x, std::min(inner.max.y, inner.min.y + STRIP_HEIGHT * z)}};
  region.painter.rect_stroke(strip, 4, 1, border_colour(region.ui));
  if (strip.width() > 2 && strip.height() > 2 && region.visible(strip))
    kit::tree_panel_figure(tree, region, strip, context, find);
  return strip;
}

// ---- 20: the live tree with the find box --------------------------------------------------

void tree_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<TreeLiveState>(states, region.key(TREE_LIVE_KEY));
  (void)demo;
  ensure_example(state.example);
  const float z = region.zoom;
  const float h = toolkit::frame_height();
  const toolkit::Rect row = region.allocate(h);
  if (region.visible(row) && row.width() > 1) {
    toolkit::set_cursor_screen_pos(row.min);
    tree_toolbar(region, state.example.tree, state.query);
  }
  region.space(4 * z);
  kit::TreeFigureState& tree = *state.example.tree;
  // Searched in each frame and after the toolbar, so a query typed just now already marks its
  // matches. The vector is a named local because it must live until tree_strip returns.
  const std::vector<game::NodeKey> hits =
      app::files::search::find_matches(tree.doc.game, tree.doc.game.all_nodes(), state.query);
  {
    const kit::FigurePanel panel(region, TREE_LIVE_HEIGHT * z);
    const toolkit::Rect inner = panel.inner();
    const toolkit::Rect strip = tree_strip(region, context, tree, inner, {hits, 0});
    example_board(region, context, tree, {{inner.min.x, strip.max.y + 8 * z}, inner.max});
  }
  kit::caption_label(region, i18n::tr("help-panels-tree-live-caption"));
}

// ---- 22: the comment --------------------------------------------------------------------

void comment_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<CommentLiveState>(states, region.key(COMMENT_KEY));
  (void)demo;
  // A new example brings a new game. The editor's node key and text belong to the old one, so it
  // is dropped without being saved.
  if (ensure_example(state.example)) state.editor.reset();
  kit::TreeFigureState& tree = *state.example.tree;
  if (!state.editor) {
    state.editor.emplace();
    load_comment(*state.editor, tree.doc.game, tree.doc.current);
  }
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, COMMENT_HEIGHT * z);
    const toolkit::Rect inner = panel.inner();
    const toolkit::Rect strip = tree_strip(region, context, tree, inner, {});
    app::panels::CommentEditorState& editor = *state.editor;
    // Checked after the strip, which may have changed doc.current, and before the boxes are drawn.
    // The commit must precede the load, because load_comment overwrites the text, title and node
    // that commit_comment reads.
    if (editor.node != tree.doc.current) {
      // The reader went to another disc: what the boxes hold goes to the node it was typed on.
      commit_comment(tree.doc, editor);
      tree.relayout();
      load_comment(editor, tree.doc.game, tree.doc.current);
    }
    const toolkit::Rect body{{inner.min.x, strip.max.y + 6 * z}, inner.max};
    if (body.width() > 1 && body.height() > 1 && region.visible(body)) {
      const game::Node* n = editor.node ? tree.doc.game.attached_node(*editor.node) : nullptr;
      const std::string words =
          n != nullptr ? app::panels::comment_text::review_words(n->comment().value_or(""))
                       : std::string();
      toolkit::push_id(static_cast<int>(toolkit::id(region.id, "comment")));
      const ui::panels::comment::CommentBoxesAnswer answer =
          ui::panels::comment::comment_boxes(region.ui, editor, words, body);
      toolkit::pop_id();
      editor.title_focused = answer.title_focused;
      editor.note_focused = answer.note_focused;
      // The note is written as soon as it changes, the title only when its box is left, so
      // half-typed titles do not fill the history. A title still open when the reader picks
      // another disc is saved by the commit above.
      if (answer.note_changed || answer.title_left) {
        commit_comment(tree.doc, editor);
        tree.relayout();
      }
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-comment-live-caption"));
}

// ---- 25: Game Info ----------------------------------------------------------------------

void info_live(Region& region, const FigureContext& /*context*/, ExampleStates& states) {
  auto [demo, state] = state_for<InfoLiveState>(states, region.key(INFO_KEY));
  const std::string language = i18n::current_language().to_string();
  // Built on the first frame and again after a language change, since the event's name is
  // translated text inside the record. Game, history and form are replaced together, so edits made
  // in the figure end with the old game.
  if (!state.game || state.language != language) {
    const game::GameInfo players = demo.game.info();
    state.game =
        kit::figure_game(info_sample_text(players.black.value_or(""), players.white.value_or(""),
                                          i18n::tr("help-panels-game-info-sample-event")));
    state.history = game::History([] { return std::chrono::steady_clock::time_point{}; });
    app::forms::game_info::load(state.form, state.game->info());
    state.language = language;
  }
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, INFO_HEIGHT * z);
    const game::GameInfo info = state.game->info();
    app::forms::game_info::sync(state.form, info);
    child_region(region, panel.inner(), "info", [&] {
      if (auto edit = fields::game_info_fields(region.ui, state.form, info)) {
        // The form is reloaded only when the history reports a change, and from the game, because
        // info was copied before the edit.
        if (state.history.apply(*state.game, state.game->root(), *edit))
          app::forms::game_info::load(state.form, state.game->info());
      }
    });
  }
  kit::caption_label(region, i18n::tr("help-panels-game-info-live-caption"));
}

// ---- 26: Engine Stats -------------------------------------------------------------------

void stats_live(Region& region, ExampleStates& states) {
  auto [demo, state] = state_for<StatsFigureState>(states, region.key(STATS_KEY));
  (void)demo;
  (void)stats_tick(state, region.now);
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, STATS_HEIGHT * z);
    const auto rows =
        ::tavro::app::analysis::engine_stats::panel_rows(state.stats.history(), stats_view());
    child_region(region, panel.inner(), "stats", [&] {
      status_draw::stats_panel(region.ui, rows, toolkit::theme_chrome(region.ui).accent);
    });
    // New frames are requested without any input, four a second, but only while the panel is on
    // the page.
    if (region.visible(panel.outer()))
      region.ui.request_repaint_after(std::chrono::milliseconds(250));
  }
  kit::caption_label(region, i18n::tr("help-panels-engine-stats-live-caption"));
}

// ---- 27: Move Controls ------------------------------------------------------------------

void controls_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ControlsLiveState>(states, region.key(CONTROLS_KEY));
  // The empty line is handled apart because 0 - 1 wraps to a huge unsigned number. A line of 60
  // nodes gives 59, and the index is held to that before autoplay compares the two.
  const std::uint64_t last = demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
  state.index = std::min(state.index, last);
  controls_autoplay(state, region.now, context.settings.ui.autoplay_interval_ms, last);
  // Autoplay advances only when a frame is drawn, so frames are requested while it runs. The test
  // follows controls_autoplay, which may just have switched it off.
  if (state.autoplay) region.ui.request_repaint_after(std::chrono::milliseconds(100));
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, CONTROLS_HEIGHT * z);
    const toolkit::Rect inner = panel.inner();
    const toolkit::Rect strip{inner.min,
                              {inner.max.x, std::min(inner.max.y, inner.min.y + 30 * z)}};
    region.painter.rect_stroke(strip, 4, 1, border_colour(region.ui));
    const game::Game& g = demo.game;
    // The controls get the position from before this frame's clicks, which controls_apply handles
    // after them. The board below looks the node up again and shows the new move at once; the
    // number in the strip follows a frame later.
    const game::NodeKey node = demo::node_at_step(demo, static_cast<std::size_t>(state.index));
    ui::panels::move_controls::MoveControlsInput in;
    in.move_number = g.node(node).move_number;
    in.last_move_number = g.node(demo::node_at_step(demo, demo.main_line.size())).move_number;
    in.classes = &context.classes;
    in.autoplay = state.autoplay;
    const ControlsFindings found = controls_findings(demo, context, state);
    in.finding_at = found.at;
    in.finding_total = found.total;
    in.findings_known = found.known;
    ui::panels::move_controls::MoveControlsOutput out;
    const toolkit::Id id = toolkit::id(region.id, "controls");
    const float remembered =
        region.ui.memory().copy<float>(ui::panels::move_controls::width_id(id)).value_or(0);
    child_region(region, strip, "controls", [&] {
      // Centres the controls: in a strip of 30, a frame height of 20 starts at 5. A frame taller
      // than the strip starts at 0, not above it.
      toolkit::set_cursor_pos_y(std::max(0.0F, (strip.height() - toolkit::frame_height()) * 0.5F));
      ui::panels::move_controls::move_controls_ui(region.ui, toolkit::content_region_avail().x,
                                                  remembered, in, out, state.filter, id,
                                                  context.keymap.bindings);
    });
    controls_apply(state, out, found, last, region.now);
    const toolkit::Rect board{{inner.min.x, strip.max.y + 8 * z}, inner.max};
    if (board.width() > 1 && board.height() > 1) {
      board_area::Example ex =
          kit::default_view(demo, demo::node_at_step(demo, static_cast<std::size_t>(state.index)));
      (void)board_area::paint_example_board(region.painter, board, ex,
                                            kit::board_context(region.ui, context));
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-move-controls-live-caption"));
}

}  // namespace

// Call this before using example.tree, which is empty in a fresh state. On true, the caller must
// drop whatever refers to the old game, such as node keys and unsaved text.
bool ensure_example(RecordExample& example) {
  const std::string language = i18n::current_language().to_string();
  if (example.tree && example.language == language) return false;
  example.tree = kit::tree_figure_from(demo::sample_game());
  example.language = language;
  return true;
}

// The three arguments are free text, so each is escaped: a ] in a player's name would otherwise
// end its property early and break the record.
std::string info_sample_text(std::string_view black, std::string_view white,
                             std::string_view event) {
  std::string text = "(;GM[1]FF[4]SZ[9]KM[7]RU[Japanese]PB[";
  text += sgf::escape_value(black);
  text += "]BR[3k]PW[";
  text += sgf::escape_value(white);
  text += "]WR[2k]RE[B+10.5]DT[2026-09-20]EV[";
  text += sgf::escape_value(event);
  text += "])";
  return text;
}

// A mark whose side is 2 counts as no finding. Sides 2, 0, 1, 2 over the range 0 to 4 give indices
// 1 and 2. An empty range gives an empty list, and end must not exceed the number of marks.
std::vector<std::size_t> finding_indices(const chart::LineData& line, std::size_t first,
                                         std::size_t end) {
  std::vector<std::size_t> out;
  for (std::size_t i = first; i < end; ++i) {
    if (line.marks.at(i).side != 2) out.push_back(i);
  }
  return out;
}

void controls_autoplay(ControlsLiveState& state, double now, double interval_ms,
                       std::uint64_t last) {
  if (!state.autoplay) return;
  // The times are in seconds, so 1500 ms becomes 1.5. An interval of 0 lets a step through in each
  // frame.
  const double interval = interval_ms > 0 && std::isfinite(interval_ms) ? interval_ms / 1000 : 0;
  // One call makes at most one step and the wait restarts from now, so a long gap between frames
  // is not made up by a run of steps. With last at 20, the step from 19 to 20 leaves autoplay on;
  // the next interval switches it off.
  if (!(now - state.last_step >= interval)) return;
  state.last_step = now;
  if (state.index < last) {
    ++state.index;
  } else {
    state.autoplay = false;
  }
}

// Replaces what the boxes held, so unsaved text must be committed first. The node is remembered
// even when it is not in the game; commit_comment then finds no such node and writes nothing.
void load_comment(app::panels::CommentEditorState& editor, const game::Game& game,
                  game::NodeKey node) {
  const game::Node* n = game.attached_node(node);
  editor.node = node;
  editor.typing_step.reset();
  ++editor.generation;
  editor.comment =
      n != nullptr ? app::panels::comment_text::note(n->comment().value_or("")) : std::string();
  editor.name = n != nullptr ? n->name().value_or("") : std::string();
}

// Writes to the editor's own node, which differs from doc.current once the reader has moved on.
// Comment and title are applied as separate edits, and an unchanged one is not applied at all.
void commit_comment(kit::FigureDoc& doc, const app::panels::CommentEditorState& editor) {
  if (!editor.node) return;
  const game::NodeKey node = *editor.node;
  const game::Node* n = doc.game.attached_node(node);
  if (n == nullptr) return;
  const std::string stored = n->comment().value_or("");
  const std::optional<std::string> merged =
      app::panels::comment_text::merge(stored, editor.comment);
  // A missing comment and an empty one count as equal, so visiting a node without a comment
  // records nothing.
  if (merged.value_or("") != stored)
    (void)doc.history.apply(doc.game, doc.current, game::SetComment{node, merged});
  // Looked up again because the edit above may have changed the game's nodes and left n stale.
  const game::Node* again = doc.game.attached_node(node);
  if (again == nullptr) return;
  // Outer blanks are dropped before the comparison: "  Opening " is stored as "Opening". A title
  // of blanks alone becomes empty and removes the N property instead of storing an empty value.
  const std::string title = std::string(tavro::base::text::trim(editor.name, " \t\n\r"));
  if (title == again->name().value_or("")) return;
  if (title.empty()) {
    (void)doc.history.apply(doc.game, doc.current, game::RemoveProperty{node, "N"});
  } else {
    (void)doc.history.apply(doc.game, doc.current, game::SetProperty{node, "N", {title}});
  }
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  if (number < 20) {
    (void)place_figure(region, number, RECORD_PLACE);
    return;
  }
  switch (number) {
    case 20:
      tree_live(region, context, states);
      return;
    case 21:
      tree_story(region, context, states);
      return;
    case 22:
      comment_live(region, context, states);
      return;
    case 23:
      shelf_live(region, context, states);
      return;
    case 24:
      props_live(region, context, states);
      return;
    case 25:
      info_live(region, context, states);
      return;
    case 26:
      stats_live(region, states);
      return;
    case 27:
      controls_live(region, context, states);
      return;
    default:
      return;
  }
}

}  // namespace tavro::ui::help_examples::panels::record
