/*
 * Turns candidate records into display texts and decides how the table's columns share the width,
 * without drawing anything. A row is made by make_row and then corrected by mark_source, which
 * relies on the texts already being there. For the layout, widest_coordinate feeds move_floor,
 * whose result is the minimum Move width given to lay_out_columns; name_span and column_at then
 * read the finished layout. Nothing is kept between calls, and text measuring comes in as a
 * callback, so the caller must use one unit throughout.
 */
#include "ui/panels/candidates/rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"

namespace tavro::ui::panels::candidates {

namespace {
const char* const EM_DASH = "\u2014";

// These words go to the translations as the `player` argument. Every value other than White gives
// "black".
const char* side(game::Color c) { return c == game::Color::White ? "white" : "black"; }

struct ColumnMessages {
  const char* heading;
  const char* tooltip;
};
// Indexed by the numeric value of CandidateColumn, so the entries must keep the enum's order. A
// null tooltip makes column_tooltip return none.
constexpr std::array<ColumnMessages, COLUMN_COUNT> MESSAGES{{
    {"board-column-move", nullptr},
    {"board-column-loss", "board-column-loss.tooltip"},
    {"board-column-winrate", "board-column-winrate.tooltip"},
    {"board-column-score", "board-column-score.tooltip"},
    {"board-column-visits", "board-column-visits.tooltip"},
    {"board-column-visit-count", "board-column-visit-count.tooltip"},
    {"board-column-prior", nullptr},
}};

// Guards the layout sums: one NaN or infinite width would otherwise spread to every column placed
// after it. Negative widths become 0 too.
float finite_or_zero(float v) { return std::isfinite(v) ? std::max(v, 0.0F) : 0.0F; }
}  // namespace

CandidateRow make_row(const i18n::units::CandidateRecord& record, review::Vertex move,
                      std::uint64_t total_visits, std::string move_text, bool first) {
  namespace units = i18n::units;
  CandidateRow row;
  auto text = [&](CandidateColumn c) -> std::string& {
    return row.texts[static_cast<std::size_t>(c)];
  };
  auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
  text(CandidateColumn::Move) = std::move(move_text);
  // The sign is flipped, so a score_delta of 2.5 is handed on as -2.5. A value that is not finite
  // counts as 0.
  text(CandidateColumn::Change) = i18n::units::delta(-finite(record.score_delta));
  // Clamped before scaling, so 0.534 becomes 53.4 and nothing falls outside 0 to 100.
  text(CandidateColumn::WinRate) =
      i18n::units::decimal(std::clamp(finite(record.winrate), 0.0, 1.0) * 100.0, 1);
  text(CandidateColumn::Lead) = i18n::units::delta(finite(record.score));
  // Converted to double before dividing, since whole numbers would lose the fraction: 250 visits
  // of 1000 give 25.
  text(CandidateColumn::VisitShare) =
      total_visits > 0 ? i18n::units::percent(1, static_cast<double>(record.visits) * 100.0 /
                                                     static_cast<double>(total_visits))
                       : std::string(EM_DASH);
  text(CandidateColumn::Visits) = i18n::units::visits_short(record.visits, 10'000);
  // A missing prior shows a dash, which keeps it distinct from a real prior of 0.
  text(CandidateColumn::Prior) = record.has_prior && std::isfinite(record.prior)
                                     ? i18n::units::decimal(record.prior * 100.0, 1)
                                     : std::string(EM_DASH);
  row.class_index = record.class_index;
  row.move = move;
  row.first = first;
  return row;
}

void mark_source(CandidateRow& row, bool in_search,
                 std::optional<std::uint32_t> after_move_visits) {
  auto text = [&](CandidateColumn c) -> std::string& {
    return row.texts[static_cast<std::size_t>(c)];
  };
  if (!in_search) text(CandidateColumn::VisitShare) = std::string(EM_DASH);
  // Without visits from the position after the move, the figures stay unmarked and the row gets no
  // note. The stars below are appended, so this must run only once per row.
  if (!after_move_visits) return;
  text(CandidateColumn::WinRate) += "*";
  text(CandidateColumn::Lead) += "*";
  row.note = i18n::tr("board-candidates-after-move",
                      {{"visits", i18n::units::visits_short(*after_move_visits, 10'000)}});
}

std::string column_heading(CandidateColumn column, game::Color to_play) {
  const auto i = static_cast<std::size_t>(column);
  if (i >= COLUMN_COUNT) return {};
  return i18n::tr(MESSAGES[i].heading, {{"player", side(to_play)}});
}

std::optional<std::string> column_tooltip(CandidateColumn column, game::Color to_play) {
  const auto i = static_cast<std::size_t>(column);
  if (i >= COLUMN_COUNT || MESSAGES[i].tooltip == nullptr) return std::nullopt;
  return i18n::tr(MESSAGES[i].tooltip, {{"player", side(to_play)}});
}

// The order of the tests is the priority: a hidden note wins even when rows exist, and the empty
// state counts only with a present but empty list.
PanelState panel_state(bool hidden_note, bool rows_present, std::size_t rows, bool empty_state) {
  if (hidden_note) return PanelState::Hidden;
  if (!rows_present) return PanelState::RowsAbsent;
  if (rows > 0) return PanelState::Table;
  return empty_state ? PanelState::EmptyNote : PanelState::NoCandidates;
}

std::string turn_line(const game::Game& game, game::NodeKey node) {
  const std::uint32_t handicap = game.handicap();
  const std::uint32_t remaining = handicap >= 2 ? game.to_play_at_root(node) : 0;
  // The upper bound keeps the unsigned subtraction from wrapping. With a handicap of 4 and 3
  // remaining, the line says 1 of 4 placed.
  if (remaining > 0 && remaining <= handicap) {
    return i18n::tr("board-placing-handicap",
                    {{"placed", handicap - remaining}, {"total", handicap}});
  }
  return i18n::tr("board-to-play", {{"player", side(game.to_play(node))}});
}

// Columns and rows are searched separately, then the widest of each is measured as one name: 39
// measurements on a 19 by 19 board instead of 361. Ties keep the earlier index, and starting from
// -1 lets even a zero width be chosen.
float widest_coordinate(std::uint32_t width, std::uint32_t height,
                        const std::function<std::string(std::uint32_t, std::uint32_t)>& name,
                        const std::function<float(const std::string&)>& measure) {
  if (width == 0 || height == 0) return 0;
  std::uint32_t col = 0, row = 0;
  float best = -1;
  for (std::uint32_t x = 0; x < width; ++x) {
    const float w = measure(name(x, 0));
    if (w > best) best = w, col = x;
  }
  best = -1;
  for (std::uint32_t y = 0; y < height; ++y) {
    const float w = measure(name(0, y));
    if (w > best) best = w, row = y;
  }
  return finite_or_zero(measure(name(col, row)));
}

// With a floor of 30 and a final Move width of 100, a name may run from 52 to 116. There is no
// span unless the final width exceeds the floor by more than NAME_GAP.
std::optional<std::pair<float, float>> TableColumns::name_span() const {
  const float from = TEXT_LEFT + NAME_GAP + floor;
  const float to = TEXT_LEFT + move_final;
  if (!(to > from)) return std::nullopt;
  return std::pair{from, to};
}

bool TableColumns::shows(CandidateColumn column) const {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const ColumnSpan& c) { return c.column == column; });
}

// Example: every width 40, floor 30, no names, table 300. Move and the four fixed columns need 30
// + 4 × 52 = 238; Visits would bring that to 306 with the left margin, so it is dropped. Move
// grows to 76, and the last right edge lands on 16 + 76 + 208 = 300.
TableColumns lay_out_columns(const std::array<float, COLUMN_COUNT>& widths, float floor,
                             std::span<const std::optional<float>> names, float table_width) {
  TableColumns out;
  out.floor = finite_or_zero(floor);
  float w0 = out.floor;
  for (const auto& n : names) {
    if (n) w0 = std::max(w0, NAME_GAP + out.floor + std::min(finite_or_zero(*n), NAME_LIMIT));
  }
  out.move_width = w0;
  auto width_of = [&](CandidateColumn c) {
    return finite_or_zero(widths[static_cast<std::size_t>(c)]);
  };
  std::vector<CandidateColumn> shown{CandidateColumn::Change, CandidateColumn::WinRate,
                                     CandidateColumn::Lead, CandidateColumn::VisitShare};
  float total = w0;
  for (auto c : shown) total += width_of(c) + COLUMN_GAP;
  const float room = std::isfinite(table_width) ? table_width : 0.0F;
  for (auto c : {CandidateColumn::Visits, CandidateColumn::Prior}) {
    // Stops at the first column that does not fit, so a narrow Prior cannot slip in where Visits
    // was refused.
    if (total + width_of(c) + COLUMN_GAP + TEXT_LEFT > room) break;
    shown.push_back(c);
    total += width_of(c) + COLUMN_GAP;
  }
  // Move takes whatever is left but never goes below the floor. In the example above, a table of
  // 200 would leave -24, so Move stays at 30 and the last column ends at 254, past the table's
  // edge.
  out.move_final = std::max(w0 + room - (total + TEXT_LEFT), out.floor);
  out.columns.push_back({CandidateColumn::Move, TEXT_LEFT, out.move_final, false});
  float right = TEXT_LEFT + out.move_final;
  for (auto c : shown) {
    right += width_of(c) + COLUMN_GAP;
    out.columns.push_back({c, right, width_of(c), true});
  }
  return out;
}

// `body` must measure in the same unit as the two widths passed in, because the largest of them
// all wins.
float move_floor(float heading, std::span<const CandidateRow> rows, float widest_coordinate,
                 const std::function<float(const std::string&)>& body) {
  float p = std::max(finite_or_zero(heading), finite_or_zero(widest_coordinate));
  for (const auto& r : rows)
    p = std::max(p, finite_or_zero(body(r.texts[static_cast<std::size_t>(CandidateColumn::Move)])));
  return p;
}

std::optional<CandidateColumn> column_at(const TableColumns& layout, float x) {
  for (const auto& c : layout.columns) {
    // Both edges count as inside, while the gap between two columns belongs to neither. Move's
    // span is its final width, so it includes the shape names.
    if (x >= c.left_edge() && x <= c.right_edge()) return c.column;
  }
  return std::nullopt;
}

std::array<std::uint8_t, 4> first_row_tint(std::array<std::uint8_t, 4> accent) {
  std::array<std::uint8_t, 4> out{};
  // All four channels are scaled, the last one included: 255 becomes 71.
  for (std::size_t i = 0; i < 4; ++i)
    out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(accent[i] * 0.28), 0L, 255L));
  return out;
}

}  // namespace tavro::ui::panels::candidates
