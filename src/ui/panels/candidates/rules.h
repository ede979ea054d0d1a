#pragma once
// ui/panels/candidates/rules.h: the Candidates panel without the toolkit: what it shows
// in place of the table, the turn line, the rows' texts, the headings and their tooltips, and
// the column layout (which optional columns fit, where each sits and how wide the Move column
// is once it takes the slack).
//
// Not here: the drawing (candidates.h), which candidates a board marks
// (ui/board_area/analysis_view.h).
//
//   auto cols = move_info::lay_out_columns(widths, floor, name_widths, table_width);
//   for (const auto& c : cols.columns) ...;   // anchor from the row's left edge, right-aligned
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "i18n/units.h"
#include "review/analysis.h"
#include "ui/review_panels/labels.h"
#include "ui/review_panels/shape_help_rules.h"

namespace tavro::ui::panels::candidates {

enum class CandidateColumn : std::uint8_t {
  Move = 0,
  Change = 1,
  WinRate = 2,
  Lead = 3,
  VisitShare = 4,
  Visits = 5,
  Prior = 6,
};
inline constexpr std::size_t COLUMN_COUNT = 7;

// One candidate as the table shows it: its seven texts indexed by column, its class (for the
// dot), its move, whether it is the engine's first choice and its shape's name when it has one.
struct CandidateRow {
  std::array<std::string, COLUMN_COUNT> texts;
  std::size_t class_index = 0;
  review::Vertex move;
  bool first = false;
  std::optional<std::string> shape;                    // its display name
  std::optional<review_panels::ShapeInfo> shape_info;  // what the shapes dictionary found
  std::optional<std::string> note;  // the row's tooltip: where its figures come from
};

// The row of one candidate: the figures from the side to play's view, the visit share over
// `total_visits` (every candidate of the position), the coordinate text as given.
CandidateRow make_row(const i18n::units::CandidateRecord& record, review::Vertex move,
                      std::uint64_t total_visits, std::string move_text, bool first);

// Where the row's figures come from. A move the position's newest search did not name has no
// share of it ("—"). A move whose win rate and score are those of the search of the position
// after it has them marked with "*" and says so in its note; its visits and share stay those of
// this position's search.
void mark_source(CandidateRow& row, bool in_search, std::optional<std::uint32_t> after_move_visits);

// The heading and its tooltip; WinRate and Lead name the side to play.
std::string column_heading(CandidateColumn column, game::Color to_play);
std::optional<std::string> column_tooltip(CandidateColumn column, game::Color to_play);

// What the panel shows under its top lines: the first that applies.
enum class PanelState : std::uint8_t {
  Hidden,        // a note takes the table's place while the engine's moves are hidden
  RowsAbsent,    // the first board's candidates are off
  Table,         // one row or more
  EmptyNote,     // no row, and a reason with its button
  NoCandidates,  // no row and no reason: "No candidates yet"
};
PanelState panel_state(bool hidden_note, bool rows_present, std::size_t rows, bool empty_state);

// "Black to play", "White to play", or how many of the free handicap stones Black has placed.
std::string turn_line(const game::Game& game, game::NodeKey node);

// The widest coordinate a board of this size can produce: its widest column name (on row 0)
// with its widest row name (on column 0), measured; 0 for a board without columns or rows.
float widest_coordinate(std::uint32_t width, std::uint32_t height,
                        const std::function<std::string(std::uint32_t, std::uint32_t)>& name,
                        const std::function<float(const std::string&)>& measure);

// ---- the column layout (points, from the row's left edge) ----

inline constexpr float TEXT_LEFT = 16;    // the Move text's left edge
inline constexpr float COLUMN_GAP = 12;   // between two columns
inline constexpr float NAME_GAP = 6;      // between the coordinate and the shape name
inline constexpr float NAME_LIMIT = 130;  // the most the name adds to the Move column
inline constexpr float TABLE_INSET = 6;   // the table is the panel's width less this

struct ColumnSpan {
  CandidateColumn column = CandidateColumn::Move;
  float anchor = 0;  // the left edge (Move) or the right edge (the others)
  float width = 0;
  bool right = true;
  // The span the column covers.
  [[nodiscard]] float left_edge() const { return right ? anchor - width : anchor; }
  [[nodiscard]] float right_edge() const { return right ? anchor : anchor + width; }
};

struct TableColumns {
  std::vector<ColumnSpan> columns;  // the visible ones, in order
  float floor = 0;                  // P: the Move column is never narrower
  float move_width = 0;             // w0 before the slack
  float move_final = 0;             // w0' once it took the slack
  // Where a row's shape name may go, from the row's left edge; none when there is no room.
  [[nodiscard]] std::optional<std::pair<float, float>> name_span() const;
  [[nodiscard]] bool shows(CandidateColumn column) const;
};

// `widths` holds each column's width (heading or widest text, whichever is larger; the Move
// entry is ignored), `floor` is P, `names` the widths of the rows' shape names (none for a row
// without one). Visits is added when it fits with 16 points to spare, and Prior only after it.
TableColumns lay_out_columns(const std::array<float, COLUMN_COUNT>& widths, float floor,
                             std::span<const std::optional<float>> names, float table_width);

// P: the Move heading, the widest Move text and the board's widest coordinate.
float move_floor(float heading, std::span<const CandidateRow> rows, float widest_coordinate,
                 const std::function<float(const std::string&)>& body);

// Which column a pointer x (from the row's left edge) lies in, none between columns.
std::optional<CandidateColumn> column_at(const TableColumns& layout, float x);

// The row background's accent: every channel × 0.28, rounded, clamped.
std::array<std::uint8_t, 4> first_row_tint(std::array<std::uint8_t, 4> accent);

// A shape name cut to its column's width.
using review_panels::fit_with_ellipsis;

}  // namespace tavro::ui::panels::candidates
