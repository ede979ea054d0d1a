/*
 * Turns a board position into the nodes and sentences a screen reader speaks. describe_board adds
 * the grid, then the status line if asked, then each row followed by its cells, so a parent is in
 * the tree before its children. Cell names come from PointNames, which reuses message texts within
 * the pass and hands the special points to cell_name. Node ids are derived step by step from the
 * area's id, and the id functions must follow the same steps as the loops in describe_board.
 */
#include "ui/panels/board/board_access.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/render.h"

namespace tavro::ui::panels::board {
namespace {

const char* side(game::Color c) { return c == game::Color::White ? "white" : "black"; }

std::string point_name(const game::Board& board, game::Point p) {
  return i18n::coordinates::vertex_name(i18n::coordinates::label_script(), p.x, p.y,
                                        board.height());
}

const char* mark_kind(game::MarkKind kind) {
  switch (kind) {
    case game::MarkKind::Triangle:
      return "triangle";
    case game::MarkKind::Square:
      return "square";
    case game::MarkKind::Circle:
      return "circle";
    case game::MarkKind::Cross:
      return "cross";
    case game::MarkKind::Label:
      return "label";
  }
  return "triangle";
}

// The points' span on the screen, grown by half a cell on every side.
toolkit::Rect around(const game::BoardGeometry& geometry, game::Point a, game::Point b) {
  // A mirrored or turned board can put b left of or above a, hence the min and max. With a cell of
  // 30, a at (100, 50) and b at (40, 50) give x from 25 to 115 and y from 35 to 65.
  const auto p = geometry.to_screen(a.x, a.y);
  const auto q = geometry.to_screen(b.x, b.y);
  const float half = geometry.cell * 0.5F;
  return {{std::min(p.x, q.x) - half, std::min(p.y, q.y) - half},
          {std::max(p.x, q.x) + half, std::max(p.y, q.y) + half}};
}

toolkit::AccessNode node(toolkit::Id id, toolkit::Role role, std::string name,
                         toolkit::Rect bounds) {
  return toolkit::make_node(id, role, std::move(name), {}, bounds);
}

// The point names of one pass. A name with neither the last move nor a mark is the message said
// once for its stone with a stand-in for the coordinate, the coordinate then put in its place:
// 361 names cost three lookups rather than 361.
class PointNames {
 public:
  explicit PointNames(const BoardAccessInput& in)
      : in_(in), style_(i18n::coordinates::label_script()) {}

  // The point must be on the board, since the labels are indexed unchecked; the loop limits in
  // describe_board see to that.
  std::string operator()(game::Point p) {
    const bool last = in_.move && in_.move_at && *in_.move_at == p;
    const bool marked = std::any_of(in_.markup.begin(), in_.markup.end(),
                                    [&](const game::MarkupEntry& e) { return e.point == p; });
    const std::uint8_t cell = in_.board->at(p);
    // A cell value above 2 would index past the three slots of plain_. The last move and marked
    // points need wording of their own, so their names are built in full.
    if (last || marked || cell > 2) return cell_name(in_, p);
    auto& plain = plain_[cell];
    if (!plain) {
      plain = i18n::tr("board-access-point", {{"point", std::string(STAND_IN)},
                                              {"stone", cell == 1   ? "black"
                                                        : cell == 2 ? "white"
                                                                    : "empty"},
                                              {"last", "no"}});
    }
    const std::string point = vertex(p);
    const auto at = plain->find(STAND_IN);
    if (at == std::string::npos) return cell_name(in_, p);
    std::string out = *plain;
    out.replace(at, STAND_IN.size(), point);
    return out;
  }

 private:
  // The point's coordinate as vertex_name writes it, from the column and row labels made once.
  std::string vertex(game::Point p) {
    using i18n::coordinates::CoordinateStyle;
    // An empty columns_ means the labels are not made yet; the first plain point makes them for
    // the whole pass.
    if (columns_.empty()) {
      for (std::uint32_t x = 0; x < in_.board->width(); ++x)
        columns_.push_back(i18n::coordinates::column_letter(style_, x));
      for (std::uint32_t y = 0; y < in_.board->height(); ++y)
        rows_.push_back(i18n::coordinates::row_label(style_, in_.board->height(), y));
      if (style_ == CoordinateStyle::Kanji) {
        kanji_ = i18n::tr("board-vertex-kanji", {{"column", std::string(COLUMN_STAND_IN)},
                                                 {"row", std::string(ROW_STAND_IN)}});
      }
    }
    if (style_ != CoordinateStyle::Kanji) return columns_[p.x] + rows_[p.y];
    std::string out = kanji_;
    const auto c = out.find(COLUMN_STAND_IN);
    if (c == std::string::npos)
      return i18n::coordinates::vertex_name(style_, p.x, p.y, in_.board->height());
    out.replace(c, COLUMN_STAND_IN.size(), columns_[p.x]);
    const auto r = out.find(ROW_STAND_IN);
    if (r == std::string::npos)
      return i18n::coordinates::vertex_name(style_, p.x, p.y, in_.board->height());
    out.replace(r, ROW_STAND_IN.size(), rows_[p.y]);
    return out;
  }

  static constexpr std::string_view STAND_IN = "\x1f\x1f";
  static constexpr std::string_view COLUMN_STAND_IN = "\x1e\x1e";
  static constexpr std::string_view ROW_STAND_IN = "\x1d\x1d";
  const BoardAccessInput& in_;
  i18n::coordinates::CoordinateStyle style_;
  // Indexed by the board's cell value: 0 empty, 1 black, 2 white. A slot stays unset until the
  // first plain point of its kind.
  std::array<std::optional<std::string>, 3> plain_;
  std::vector<std::string> columns_, rows_;
  std::string kanji_;
};

}  // namespace

toolkit::Id grid_id(toolkit::Id area_id) { return toolkit::id(area_id, "access"); }
toolkit::Id status_id(toolkit::Id area_id) { return toolkit::id(area_id, "status"); }
toolkit::Id row_id(toolkit::Id area_id, std::uint32_t y) {
  return toolkit::id(toolkit::id(grid_id(area_id), "row"), std::uint64_t{y});
}
// The keyboard cursor's focus is set through this id, so its chain (access, row, y, point, x) must
// match the one describe_board builds; otherwise the focus would name no cell.
toolkit::Id cell_id(toolkit::Id area_id, std::uint32_t x, std::uint32_t y) {
  return toolkit::id(toolkit::id(row_id(area_id, y), "point"), std::uint64_t{x});
}

std::string summary(const BoardAccessInput& in) {
  const std::int64_t w = in.board != nullptr ? in.board->width() : 0;
  const std::int64_t h = in.board != nullptr ? in.board->height() : 0;
  return i18n::tr("board-access-summary",
                  {{"width", w}, {"height", h}, {"player", side(in.to_play)}});
}

std::string status_text(const BoardAccessInput& in) {
  std::vector<std::string> parts;
  const auto number = static_cast<std::int64_t>(in.move_number);
  if (!in.move) {
    parts.push_back(i18n::tr("board-access-no-move", {{"number", number}}));
  } else {
    std::string vertex;
    // Stays empty for a pass, which is_pass tells the message instead.
    if (in.move_at && in.board != nullptr) vertex = point_name(*in.board, *in.move_at);
    parts.push_back(i18n::tr("board-access-move", {{"number", number},
                                                   {"player", side(*in.move)},
                                                   {"is_pass", in.move_at ? "no" : "yes"},
                                                   {"vertex", vertex}}));
  }
  if (in.verdict) {
    parts.push_back(i18n::tr("board-access-verdict", {{"class", in.verdict->cls},
                                                      {"name", in.verdict->name},
                                                      {"n", in.verdict->n},
                                                      {"loss", in.verdict->loss}}));
  }
  // A single continuation goes unsaid; the count is spoken from 2 up.
  if (in.variations > 1) {
    parts.push_back(
        i18n::tr("board-access-branches", {{"count", static_cast<std::int64_t>(in.variations)}}));
  }
  return i18n::render::sentences(parts);
}

std::string cell_name(const BoardAccessInput& in, game::Point p) {
  if (in.board == nullptr || !in.board->contains(p)) return {};
  const std::uint8_t cell = in.board->at(p);
  const char* stone = cell == 1 ? "black" : cell == 2 ? "white" : "empty";
  const bool last = in.move && in.move_at && *in.move_at == p;
  std::string name = i18n::tr(
      "board-access-point",
      {{"point", point_name(*in.board, p)}, {"stone", stone}, {"last", last ? "yes" : "no"}});
  // Only the first entry on the point is spoken; later ones at the same point are not reached.
  const auto mark = std::find_if(in.markup.begin(), in.markup.end(),
                                 [&](const game::MarkupEntry& e) { return e.point == p; });
  if (mark == in.markup.end()) return name;
  // name can be moved from here because the unmarked case has already returned. Text accompanies a
  // label only; other kinds pass an empty one.
  const std::array<std::string, 2> clauses{
      std::move(name),
      i18n::tr("board-access-mark",
               {{"kind", mark_kind(mark->mark.kind)},
                {"text", mark->mark.kind == game::MarkKind::Label ? mark->mark.text : ""}})};
  return i18n::render::clauses(clauses);
}

std::optional<game::Point> describe_board(toolkit::AccessTree& reader, toolkit::Id area_id,
                                          toolkit::Rect area, const game::BoardGeometry& geometry,
                                          const BoardAccessInput& in) {
  if (in.board == nullptr) return std::nullopt;
  // The smaller of the two sizes, so that each cell has both a stone to read and a place on the
  // screen.
  const std::uint32_t width = std::min<std::uint32_t>(in.board->width(), geometry.columns);
  const std::uint32_t height = std::min<std::uint32_t>(in.board->height(), geometry.rows);
  const toolkit::Rect whole = area;
  auto grid = node(grid_id(area_id), toolkit::Role::Grid, i18n::tr("board-access-name"), whole);
  grid.description = summary(in);
  grid.row_count = height;
  grid.column_count = width;
  reader.add(std::move(grid));
  // Nobody listens: the rows and cells are not worth building.
  if (!reader.listening() || width == 0 || height == 0) return std::nullopt;

  if (in.announce) {
    auto status = node(status_id(area_id), toolkit::Role::Status, status_text(in), whole);
    status.parent = grid_id(area_id);
    // Polite: a reader speaks the changed text when it is idle rather than cutting itself off.
    status.live_polite = true;
    reader.add(std::move(status));
  }
  std::optional<game::Point> activated;
  PointNames names(in);
  // Ids shared by a row are made once outside the inner loop: a cell then costs one id call
  // instead of the five in cell_id.
  const toolkit::Id rows = toolkit::id(grid_id(area_id), "row");
  for (std::uint32_t y = 0; y < height; ++y) {
    const toolkit::Id row = toolkit::id(rows, std::uint64_t{y});
    const toolkit::Id cells = toolkit::id(row, "point");
    const auto yy = static_cast<std::uint8_t>(y);
    // width - 1 cannot wrap, as a width of 0 has returned above.
    auto row_node = node(row, toolkit::Role::Row, {},
                         around(geometry, {0, yy}, {static_cast<std::uint8_t>(width - 1), yy}));
    row_node.parent = grid_id(area_id);
    reader.add(std::move(row_node));
    for (std::uint32_t x = 0; x < width; ++x) {
      const game::Point p{static_cast<std::uint8_t>(x), yy};
      const toolkit::Id id = toolkit::id(cells, std::uint64_t{x});  // cell_id(area_id, x, y)
      auto cell = node(id, toolkit::Role::Cell, names(p), around(geometry, p, p));
      cell.parent = row;
      cell.row_index = y;
      cell.column_index = x;
      reader.add(std::move(cell));
      // After the first hit the tree is no longer asked, so with several requests the lowest row
      // wins, then the lowest column.
      if (!activated && reader.default_action_asked(id)) activated = p;
    }
  }
  return activated;
}

}  // namespace tavro::ui::panels::board
