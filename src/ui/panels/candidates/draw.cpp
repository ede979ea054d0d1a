// The Candidates area: whose turn it is and the candidates the first board marks, as a table.
// The rows (with their shape names and widths) are kept between frames and rebuilt on a change;
// the row under the pointer and the pinned row go to the App for the boards, and a double click
// plays the candidate.
#include "ui/panels/candidates/draw.h"

#include "app/analysis/quiz_text.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/board_area/marked_candidates.h"
#include "ui/panels/candidates/candidates.h"
#include "ui/panels/candidates/state.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/review_panels/shape_help_rules.h"
#include "ui/status/app_status.h"
#include "ui/status/engine_status.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::candidates {

namespace {
using candidates::CandidateRowsKey;
using candidates::CandidateRowsState;

// A pass is answered first, so vertex_name is only handed the x and y of a real point.
std::string move_text(i18n::coordinates::CoordinateStyle style, const review::Vertex& v,
                      std::uint32_t height) {
  if (v.is_pass()) return i18n::tr("units-pass");
  return i18n::coordinates::vertex_name(style, v.x, v.y, height);
}

// Refills the kept state in place: the key is stored, the old rows are dropped, and the rows are
// made in the order candidates_for_node returns them. Widths come last because they are measured
// from the finished rows. With the layer off or the node detached the rows stay empty, yet the
// widths and the widest coordinate are still refreshed.
void rebuild(kit::BodyContext& body, CandidateRowsState& s, const CandidateRowsKey& key) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  s.key = key;
  s.rows.clear();
  ++s.builds;
  const auto style = i18n::coordinates::label_script();
  // Dividing by the zoom gives points, the unit of the layout constants: a text 50 wide at zoom 2
  // is kept as 25. The zoom and the fonts are in the key for the same reason.
  auto measure = [&](const std::string& t) {
    return body.ui.measure_text(toolkit::FontRole::Body, t).x / body.ui.zoom();
  };
  s.widest_coordinate = candidates::widest_coordinate(
      g.width(), g.height(),
      [&](std::uint32_t x, std::uint32_t y) {
        return i18n::coordinates::vertex_name(style, x, y, g.height());
      },
      measure);
  if (key.layer && g.is_attached(key.node)) {
    const auto marked = board_area::candidates_for_node(app, key.node, app.board_view());
    const auto& analyses = app.session().store().analyses;
    // Stays 0 when the node has no analysis, and make_row then writes a dash as the visit share
    // instead of dividing by zero.
    std::uint64_t total = 0;
    if (auto it = analyses.find(key.node); it != analyses.end())
      total = board_area::total_visits(it->second);
    const auto board = g.board_at(key.node);
    const auto player = g.to_play(key.node);
    s.rows.reserve(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i) {
      const auto& c = marked[i];
      // Being first is purely a matter of position, so the order of `marked` must not be changed
      // before this loop.
      auto row = candidates::make_row(c.record, c.move, total, move_text(style, c.move, g.height()),
                                      i == 0);
      // Has to follow make_row, since it overwrites or extends the texts that call has just
      // written.
      candidates::mark_source(row, c.in_search, c.after_move_visits);
      // A pass has no point to look a shape up at, and board_at may give no board; such rows
      // simply keep no name.
      if (key.shape_names && !c.move.is_pass() && board) {
        if (auto shape = review_panels::shape_info(*board, player, game::Point{c.move.x, c.move.y},
                                                   g.rules())) {
          // The name is read before the next line moves the shape's contents into the row;
          // swapping the two would read a moved-from value.
          row.shape = review_panels::shape_point_text(shape->name).name;
          row.shape_info = std::move(*shape);
        }
      }
      s.rows.push_back(std::move(row));
    }
  }
  s.widths = candidates::measure_rows(body.ui, s.rows, g.to_play(key.node), s.widest_coordinate);
}
// What the kept rows must have been built for to stand.
CandidateRowsKey rows_key(const kit::BodyContext& body) {
  // Everything the rows or their widths depend on belongs in this key. An input left out of it
  // would leave stale rows on screen until some other field changed.
  const app::core::View& app = body.app;
  const auto& g = app.game();
  const auto& display = app.settings().display;
  CandidateRowsKey key;
  key.document = app.document().id;
  key.changes = g.change_count();
  // The rows read the node's own analysis only: answers for other positions leave them standing.
  key.analysis =
      app.document().analysis_changes.of(app.current_node(), app.document().analysis_revision);
  key.node = app.current_node();
  key.layer = app.board_view().candidates;
  // rebuild does not read this field itself; it is here so that showing or hiding the engine's
  // moves makes the keys differ and forces new rows.
  key.visible =
      board_area::engine_moves_visible(app) && app.modes().active_tool != app::board::Tool::Score;
  key.shape_names = display.shape_names;
  key.count = display.candidate_count;
  key.min_visits = display.candidate_min_visits;
  key.threshold = display.candidate_threshold;
  key.thresholds = app.session().config().classes.thresholds;
  // Samples of translated text and one coordinate label, so a new coordinate script triggers a
  // rebuild just as a new language does.
  key.language = i18n::tr("units-pass") + "|" + i18n::tr("board-column-move") + "|" +
                 i18n::coordinates::vertex_name(i18n::coordinates::label_script(), 0, 0, 19);
  key.zoom = body.ui.zoom();
  key.fonts = body.ui.fonts_generation();
  return key;
}

// What the panel is handed: the guess's lines or the note that the moves are hidden, the
// empty-analysis note, the kept widths and the options (the palette the caller keeps).
candidates::CandidatesInput candidates_input(const kit::BodyContext& body,
                                             const CandidateRowsState& kept,
                                             std::span<const toolkit::Color> palette,
                                             const std::optional<review::Vertex>& board_hovered) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  const auto& quiz = app.modes().quiz;
  const auto* answered = std::get_if<app::analysis::quiz::state::Answered>(&quiz.state());
  candidates::CandidatesInput in;
  in.area_id = body.id;
  // Guess mode is tested before a game against the engine. Once the guess is answered no hidden
  // note is set, so the table can appear beside the outcome line; until then the note covers it.
  // The tally line is given in both cases.
  if (app.modes().guess_mode) {
    if (answered != nullptr) {
      in.guess_line = app::analysis::quiz_text::outcome_line(
          answered->verdict, app.session().config().classes, g.height());
    } else {
      in.guess_line =
          i18n::tr(std::holds_alternative<app::analysis::quiz::state::Thinking>(quiz.state())
                       ? "review-guess-thinking"
                       : "review-guess-prompt");
      in.hidden_note = i18n::tr("report-hidden");
    }
    in.tally_line = app::analysis::quiz_text::tally_line(quiz.tally());
  } else if (app.modes().vs_engine.color.has_value()) {
    in.hidden_note = i18n::tr("report-hidden-play");
  }
  // A reason is looked up only when the layer is on, no rows were built and no hidden note takes
  // the table's place.
  if (app.board_view().candidates && kept.rows.empty() && !in.hidden_note) {
    if (auto note = status::empty_analysis_note(app, 0)) {
      candidates::EmptyState e;
      e.text = note->text;
      // The label and the action are set together, so the button never appears without something
      // to run.
      if (note->action) {
        e.button = status::action_label(*note->action);
        e.action = note->action;
      }
      in.empty_state = std::move(e);
    }
  }
  in.game = &g;
  in.node = app.current_node();
  in.class_palette = palette;
  in.board_hovered = board_hovered;
  in.widest_coordinate = kept.widest_coordinate;
  // A pointer into the kept state, like the palette's span over the caller's colours: the input
  // must be used before either one changes or goes away.
  in.widths = &kept.widths;
  // Options already changed during this frame win over those stored in the view.
  in.shape_help =
      (body.outcome.candidates_options ? *body.outcome.candidates_options : body.view.candidates)
          .shape_help;
  return in;
}

// The shape under the pointer: its stones on the position once the candidate is played.
void outline_hovered_shape(kit::BodyContext& body, const CandidateRowsState& kept,
                           const review::Vertex& hovered) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  const game::NodeKey node = app.current_node();
  const std::uint64_t frame = app.clock().frame;
  for (const auto& row : kept.rows) {
    if (!(row.move == hovered) || !row.shape_info || row.move.is_pass()) continue;
    if (const auto board = g.board_at(node)) {
      const game::Point p{row.move.x, row.move.y};
      // When the move cannot be played, the stones are outlined on the unplayed position instead.
      const auto played = board->play(g.to_play(node), p, g.rules(), {});
      auto stones = review_panels::outlined_stones(*row.shape_info, played ? *played : *board);
      {
        kit::ShapeOutlineState& s = body.hints.shape_outline;
        s.show(std::move(stones), frame);
      }
    }
    break;
  }
}
}  // namespace

void candidates_body(kit::BodyContext& body, CandidateRowsState& rows,
                     const std::optional<review::Vertex>& board_hovered) {
  // The order matters: the rows are brought up to date, the panel is drawn from them, and only
  // then are its reports turned into shared hints and commands.
  const app::core::View& app = body.app;
  const game::NodeKey node = app.current_node();
  const auto& view = app.board_view();
  const auto& display = app.settings().display;
  const bool guessing = app.modes().guess_mode;
  const bool playing = app.modes().vs_engine.color.has_value();

  const CandidateRowsKey key = rows_key(body);
  // The build count forces the first build whatever the fresh key happens to hold.
  if (!(rows.key == key) || rows.builds == 0) {
    {
      CandidateRowsState& s = rows;
      rebuild(body, s, key);
    }
  }
  const auto& kept = rows;
  // Held in a local because the input keeps only a span over it, which must stay valid until the
  // panel is drawn.
  const auto palette = ui::board::class_colours(app.settings().analysis.class_colors);
  const candidates::CandidatesInput in = candidates_input(body, kept, palette, board_hovered);

  const float pad = 4.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  // Taken before the id push and the child below, so neither can influence it; the menu is then
  // opened from inside the child.
  const unsigned menu = kit::area_menu_id();
  toolkit::push_id("candidates_body");
  // The padding comes off both sides: at zoom 1 a body 100 wide gives a child 92 wide. The minimum
  // of 1 keeps the size positive when the area is smaller than its padding.
  toolkit::begin_child(
      "candidates_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar);
  // Null means the layer is off, which the panel tells apart from an empty list of rows.
  const auto out =
      candidates::candidates_panel_ui(body.ui, in, view.candidates ? &kept.rows : nullptr);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  // A preview is drawn like the real panel but stops here: it changes no focus, outlines no shape
  // and pushes no command.
  if (body.preview) return;

  const docking::CandidatesOptions options =
      body.outcome.candidates_options ? *body.outcome.candidates_options : body.view.candidates;
  const std::uint64_t frame = app.clock().frame;
  bool play = false;
  const auto follow_pointer = [&](kit::CandidateFocusState& s) {
    s.alone = options.hover_moves;
    // A pin lasts until the board moves.
    if (s.pinned && s.pinned_node != node) s.pinned.reset();
    // Playing clears both marks and returns at once, so a pin reported in the same frame is not
    // recorded again.
    if (out.played) {
      s.hovered.reset();
      s.pinned.reset();
      play = true;
      return;
    }
    // The node is stored with the pin because the check above compares it to decide when the pin
    // has expired.
    if (out.pinned) {
      s.pinned = out.pinned;
      s.pinned_node = node;
    }
    if (out.hovered) {
      s.hovered = out.hovered;
      // The frame stamp protects a hover already recorded during this frame: a panel without a
      // hovered row clears only one left from another frame.
      s.hovered_frame = frame;
    } else if (s.hovered_frame != frame) {
      s.hovered.reset();
    }
  };
  follow_pointer(body.hints.candidate_focus);
  if (out.name_hovered && display.shape_outlines)
    outline_hovered_shape(body, kept, *out.name_hovered);
  if (out.action) body.commands.push(app::engine_room::RunStatusAction{*out.action});
  // While guessing or playing the engine, a double click still clears the pin and hover above but
  // places no stone. For a pass, PlayAt gets no point.
  if (play && out.played && !guessing && !playing) {
    const auto& v = *out.played;
    body.commands.push(app::session::PlayAt{
        v.is_pass() ? std::nullopt : std::optional<game::Point>(game::Point{v.x, v.y})});
  }
}

void candidates_menu_rows(kit::MenuCall& call) {
  toolkit::Context& ui = call.ui;
  const docking::AreaView& view = call.view;
  app::layout::AreaOutcome& outcome = call.outcome;
  // The menu edits a copy that starts from this frame's pending options if there are any. It is
  // written back only when it differs from the view, so an untouched menu reports no change.
  docking::CandidatesOptions options =
      outcome.candidates_options ? *outcome.candidates_options : view.candidates;
  candidates::candidates_menu(ui, options);
  toolkit::separator();
  if (!(options == view.candidates)) outcome.candidates_options = options;
}

}  // namespace tavro::ui::panels::candidates
