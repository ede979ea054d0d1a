/*
 * Turns entries, their facts and measured sizes into column widths, cell texts and tile
 * rectangles. The column tables fix the order after Name, and column_widths and cell_texts both
 * follow it, so a change to a table needs the same change in the cells. For the grid,
 * tile_geometry runs first and its result feeds the row, page and rectangle functions. A null
 * facts pointer stands for facts not there yet and shows as an ellipsis or a spinner. Only
 * apply_heading changes the browser's state.
 */
#include "app/files/views.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/files/browser.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::files {

namespace {
constexpr Column EXECUTABLE_COLUMNS[] = {{SortKey::Size, 80}, {SortKey::Modified, 90}};
constexpr Column MODEL_COLUMNS[] = {
    {SortKey::Network, 90}, {SortKey::Size, 80}, {SortKey::Modified, 90}};
constexpr Column RECORD_COLUMNS[] = {
    {SortKey::Black, 150}, {SortKey::White, 150}, {SortKey::Result, 80}, {SortKey::Date, 90}};
constexpr std::string_view ELLIPSIS = "\u2026";

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  // Counts from 1 March of year 0 instead, so a leap day falls at the end of a counted year. Day 0
  // becomes 719468, which is era 4, year 369 of it, day 306 of that year: 1 January 1970.
  z += 719468;
  // Division truncates toward zero, so a negative z is lowered first to round down to its 400-year
  // era of 146097 days.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // January and February end the March-based year, so they belong to the next calendar year.
  if (m <= 2) ++y;
}
}  // namespace

std::span<const Column> list_columns(PickerKind kind) {
  switch (kind) {
    case PickerKind::Executable:
      return EXECUTABLE_COLUMNS;
    case PickerKind::Model:
      return MODEL_COLUMNS;
    case PickerKind::Record:
      break;
  }
  return RECORD_COLUMNS;
}

std::string column_label(SortKey key) {
  switch (key) {
    case SortKey::Name:
      return i18n::tr("files-column-name");
    case SortKey::Size:
      return i18n::tr("files-column-size");
    case SortKey::Black:
      return i18n::tr("files-column-black");
    case SortKey::White:
      return i18n::tr("files-column-white");
    case SortKey::Result:
      return i18n::tr("files-column-result");
    case SortKey::Date:
      return i18n::tr("files-column-date");
    case SortKey::Network:
      return i18n::tr("files-column-network");
    case SortKey::Modified:
      return i18n::tr("files-column-modified");
  }
  return {};
}

std::string heading_text(SortKey key, SortKey current, bool ascending) {
  std::string text = column_label(key);
  if (key == current) text += ascending ? " \u25B4" : " \u25BE";
  return text;
}

std::vector<float> column_widths(PickerKind kind, std::span<const float> heading_widths,
                                 float row_width) {
  auto columns = list_columns(kind);
  std::vector<float> out(columns.size() + 1, 0.0F);
  float others = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Entry 0 of heading_widths is Name, hence the shift by one; a heading without a measured
    // width counts as 0 and leaves the fixed width.
    float measured = i + 1 < heading_widths.size() ? heading_widths[i + 1] + 16.0F : 0.0F;
    out[i + 1] = std::max(columns[i].width, measured);
    others += out[i + 1] + COLUMN_SPACING;
  }
  // The players' columns give way to a Name column too short for a typical file name, in
  // proportion to what each can give.
  const float short_by = NAME_COLUMN_WANTED - (row_width - others);
  // Example for records with narrow headings: the columns take 470 + 4 * 8 = 502. A 700 point row
  // leaves Name 198, 22 short; each player column can give 50, so the share is 0.22, each gives 11
  // and Name gets 220.
  if (short_by > 0) {
    std::vector<float> give(out.size(), 0.0F);
    float can_give = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].key != SortKey::Black && columns[i].key != SortKey::White) continue;
      const float heading = i + 1 < heading_widths.size() ? heading_widths[i + 1] + 16.0F : 0.0F;
      give[i + 1] = std::max(0.0F, out[i + 1] - std::max(PLAYER_COLUMN_LEAST, heading));
      can_give += give[i + 1];
    }
    // Pickers without player columns have nothing to give, and this check also keeps the division
    // below from dividing by zero.
    if (can_give > 0) {
      const float share = std::min(short_by, can_give) / can_give;
      for (std::size_t i = 1; i < out.size(); ++i) {
        out[i] -= give[i] * share;
        others -= give[i] * share;
      }
    }
  }
  // The minimum holds even when the row is too narrow, so the widths together can exceed
  // row_width.
  out[0] = std::max(row_width - others, NAME_COLUMN_MIN);
  return out;
}

void apply_heading(BrowserModel& b, SortKey key) {
  if (key == b.sort) {
    b.ascending = !b.ascending;
  } else {
    b.sort = key;
    b.ascending = true;
  }
  settings::Sort& stored = sort_of(b.prefs.sorts, b.purpose);
  // The cast carries over the bare number, so both enumerations must give a key the same value.
  stored.key = static_cast<settings::SortKey>(b.sort);
  stored.ascending = b.ascending;
}

std::uint32_t list_entries_per_page(float height, float row_height, float item_spacing_y) {
  float pitch = row_height + item_spacing_y;
  // Written as negated comparisons so that NaN also ends in one entry per page.
  if (!(pitch > 0) || !(height > 0)) return 1;
  return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::floor(height / pitch)));
}

float places_width(float width, float drag, float row) {
  float w = std::isfinite(width) ? width : PLACES_DEFAULT_WIDTH;
  if (std::isfinite(drag)) w += drag;
  const float widest = std::isfinite(row) ? row - LISTING_MIN_WIDTH : PLACES_DEFAULT_WIDTH;
  // The lower bound is applied last and wins: a row of 200 allows only 80 beside the listing, yet
  // the panel stays 110 wide.
  return std::max(PLACES_MIN_WIDTH, std::min(w, widest));
}

std::string player_cell(const std::optional<std::string>& name,
                        const std::optional<std::string>& rank) {
  if (!name || name->empty()) return {};
  if (rank && !rank->empty())
    return i18n::tr("files-browser-player", {{"name", *name}, {"rank", *rank}});
  return *name;
}

std::string modified_cell(std::optional<std::int64_t> modified) {
  // Negative times are refused here because the division below truncates toward zero and would put
  // one second before 1970 on 1 January 1970.
  if (!modified || *modified < 0) return {};
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  civil_from_days(*modified / 86400, y, m, d);
  return i18n::units::record_date(fmt::format("{:04}-{:02}-{:02}", y, m, d));
}

std::vector<std::string> cell_texts(PickerKind kind, const BrowserEntry& e, const EntryFacts* f) {
  auto columns = list_columns(kind);
  if (e.folder) return std::vector<std::string>(columns.size());
  std::vector<std::string> out;
  switch (kind) {
    case PickerKind::Model:
      if (!f) {
        out.emplace_back(ELLIPSIS);
      } else if (const auto* m = std::get_if<facts::Model>(f)) {
        out.push_back(i18n::tr(
            "files-browser-network",
            {{"blocks", std::to_string(m->blocks)}, {"channels", std::to_string(m->channels)}}));
      } else {
        out.push_back(i18n::tr("files-browser-cell-not-a-model"));
      }
      // A model row is its network text followed by the same size and date cells as an executable,
      // in the order of MODEL_COLUMNS.
      [[fallthrough]];
    case PickerKind::Executable:
      out.push_back(i18n::units::size(e.size));
      out.push_back(modified_cell(e.modified));
      return out;
    case PickerKind::Record:
      break;
  }
  // One cell for each of RECORD_COLUMNS. Cells not filled below stay empty, so a waiting or failed
  // record shows its note in the Black column alone.
  out.resize(4);
  if (!f) {
    out[0] = ELLIPSIS;
    return out;
  }
  std::visit(
      base::overloaded{
          [&](const facts::Record& r) {
            out[0] = player_cell(r.summary.black, r.summary.black_rank);
            out[1] = player_cell(r.summary.white, r.summary.white_rank);
            out[2] = r.summary.result.value_or("");
            if (r.summary.date) out[3] = i18n::units::record_date(*r.summary.date);
          },
          [&](const facts::Model&) {},
          [&](const facts::ErrorLine&) { out[0] = i18n::tr("files-browser-cell-unreadable"); },
          [&](const facts::TooLarge&) { out[0] = i18n::tr("files-browser-cell-too-large"); },
      },
      *f);
  return out;
}

std::uint16_t entry_icon(PickerKind kind, const BrowserEntry& e) {
  if (e.folder) return 120;
  switch (kind) {
    case PickerKind::Executable:
      return 122;
    case PickerKind::Model:
      return 123;
    case PickerKind::Record:
      break;
  }
  return 121;
}

TileGeometry tile_geometry(float s, float w, float l, float item_spacing_y) {
  TileGeometry g;
  float cell = s + 12.0F;
  // With s 128 and w 700 a cell is 140 and five fit. At w 760 there are still five, and each tile
  // widens to 152 to fill the row.
  auto t = cell > 0 && w > 0 ? static_cast<std::int64_t>(std::floor(w / cell)) : 0;
  g.per_row = static_cast<std::uint32_t>(std::max<std::int64_t>(1, t));
  // When not even one cell fits, the single tile keeps its full cell width and is wider than w.
  g.tile_width = std::max(w / static_cast<float>(g.per_row), cell);
  g.tile_height = s + l + 12.0F;
  g.row_pitch = g.tile_height + item_spacing_y;
  return g;
}

std::uint32_t tile_rows(const TileGeometry& g, std::size_t count) {
  // Rounds up: 11 entries at 5 per row give 3 rows, and no entries give 0. per_row must not be 0,
  // which tile_geometry ensures.
  return static_cast<std::uint32_t>((count + g.per_row - 1) / g.per_row);
}

std::uint32_t grid_entries_per_page(const TileGeometry& g, float height) {
  std::uint32_t rows = 1;
  if (g.row_pitch > 0 && height > 0)
    rows = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::floor(height / g.row_pitch)));
  return g.per_row * rows;
}

Rect board_square(const TileGeometry& g, float s, float x, float y) {
  return Rect{x + (g.tile_width - s) / 2.0F, y + 6.0F, s, s};
}

Rect tile_label_rect(const Rect& square, float s, float name_width, float line_height) {
  // A tile is at least s + 12 wide, so a label of at most s + 8 stays inside it.
  float w = std::min(name_width, s + 8.0F);
  return Rect{square.x + square.w / 2.0F - w / 2.0F, square.y + square.h, w, line_height};
}

float reveal_row_top(const TileGeometry& g, std::size_t index) {
  // The integer division comes first to give a whole row: index 7 at 5 per row is row 1, one pitch
  // down.
  return static_cast<float>(index / g.per_row) * g.row_pitch;
}

std::pair<std::size_t, std::size_t> entries_in_rows(const TileGeometry& g, std::uint32_t first_row,
                                                    std::uint32_t last_row, std::size_t count) {
  // Widened before multiplying, so the product is not limited to 32 bits where size_t is larger.
  // Rows 1 to 3 of 11 entries at 5 per row give [5, 11).
  std::size_t begin = std::min<std::size_t>(static_cast<std::size_t>(first_row) * g.per_row, count);
  std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(last_row) * g.per_row, count);
  // A last row before the first gives an empty range, not a reversed one.
  return {begin, std::max(begin, end)};
}

TileContent tile_content(PickerKind kind, const BrowserEntry& e, const EntryFacts* f,
                         const Rect& sq) {
  auto inset = [&](float k) {
    float d = k * sq.w;
    return Rect{sq.x + d, sq.y + d, sq.w - 2 * d, sq.h - 2 * d};
  };
  if (!e.folder && kind != PickerKind::Executable) {
    // Tested ahead of the record's facts, so a pending entry shows a spinner and not the icon that
    // a record without a position gets.
    if (!f) return tile::Spinner{inset(0.35F)};
    if (const auto* r = std::get_if<facts::Record>(f); r && r->position) return tile::Board{sq};
  }
  return tile::Icon{inset(0.15F), entry_icon(kind, e)};
}

std::string tile_label(const BrowserEntry& e) {
  return i18n::tr("files-browser-thumbnail", {{"name", e.name}});
}

}  // namespace tavro::app::files
