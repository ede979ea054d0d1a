#pragma once
// app/files/views.h: what the file browser's list and thumbnail views compute before they draw:
// the columns of each picker, the text of every cell, the sortable headings, the tile grid's
// geometry and what a tile's board square shows. Pure functions over the browser's state, the
// entries and their facts; nothing here reads a file.
//   auto widths = files::column_widths(PickerKind::Record, heading_widths, row_width);
//   auto cells = files::cell_texts(PickerKind::Record, entry, cache.get(entry));
//   auto grid = files::tile_geometry(128, 700, 17);   // tiles per row, tile size
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/files/listing.h"

namespace tavro::app::files {

// ---- list view ----------------------------------------------------------------------------------

struct Column {
  SortKey key;
  float width;  // fixed width in points
};
// The columns after Name for a picker: two for executables, three for models, four for records.
std::span<const Column> list_columns(PickerKind kind);

inline constexpr float COLUMN_SPACING = 8.0F;
inline constexpr float NAME_COLUMN_MIN = 120.0F;
// The Name width a typical record's file name needs whole ("2016-03-09 Lee Sedol vs AlphaGo.sgf"),
// and the least the players' columns keep while they give way to it.
inline constexpr float NAME_COLUMN_WANTED = 220.0F;
inline constexpr float PLAYER_COLUMN_LEAST = 100.0F;

// The heading of a column in the interface language.
std::string column_label(SortKey key);
// A heading with the sort direction after it on the current column (" ▴" ascending, " ▾").
std::string heading_text(SortKey key, SortKey current, bool ascending);

// Widths of Name and then the picker's columns: each at least its heading's measured width + 16,
// Name taking what the row leaves and never less than 120. While Name would have less than 220,
// the Black and White columns give way to it, each down to 100 (or its heading's width + 16); a
// name cut there shows whole in its tooltip. `heading_widths` holds the measured width of each
// heading text, Name first.
std::vector<float> column_widths(PickerKind kind, std::span<const float> heading_widths,
                                 float row_width);

// A heading activated: the same column flips the direction, another one sorts ascending by it.
// The choice is also stored for the picker kind in the browser's preferences.
void apply_heading(BrowserModel& browser, SortKey key);

// Entries per page of the list: how many rows fit under the header, at least 1.
std::uint32_t list_entries_per_page(float height, float row_height, float item_spacing_y);

// The places panel at the browser's left: 160 points wide until the user drags its edge, never
// narrower than 110, and never so wide that the listing beside it keeps less than 120 points of
// the `row` the two share (where the row is too narrow for both, 110).
inline constexpr float PLACES_DEFAULT_WIDTH = 160.0F;
inline constexpr float PLACES_MIN_WIDTH = 110.0F;
inline constexpr float LISTING_MIN_WIDTH = 120.0F;
// The width after dragging the edge by `drag` points from `width` (a width that is no number:
// the default).
float places_width(float width, float drag, float row);

// "Name (rank)" with both, the name alone without a rank, nothing without a name.
std::string player_cell(const std::optional<std::string>& name,
                        const std::optional<std::string>& rank);
// The calendar date of a modification time (seconds since 1970, UTC days) in the interface
// language; empty before 1970 or without a time.
std::string modified_cell(std::optional<std::int64_t> modified);
// The texts of the columns after Name, one per column of the picker.
std::vector<std::string> cell_texts(PickerKind kind, const BrowserEntry& entry,
                                    const EntryFacts* facts);

// The icon of an entry's row or tile: folder 120, record 121, executable 122, model 123.
std::uint16_t entry_icon(PickerKind kind, const BrowserEntry& entry);

// ---- thumbnail view -----------------------------------------------------------------------------

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct TileGeometry {
  std::uint32_t per_row = 1;  // tiles per row
  float tile_width = 0, tile_height = 0;
  float row_pitch = 0;  // tile height + vertical item spacing
  friend bool operator==(const TileGeometry&, const TileGeometry&) = default;
};
// For thumbnail size s, available width w, body line height l and vertical item spacing.
TileGeometry tile_geometry(float thumb_size, float available_width, float line_height,
                           float item_spacing_y = 0);
// Rows for `count` entries.
std::uint32_t tile_rows(const TileGeometry& g, std::size_t count);
// Entries per page of the grid: whole rows that fit, times tiles per row.
std::uint32_t grid_entries_per_page(const TileGeometry& g, float height);
// The board square of a tile at (x, y): side s, centred, 6 below the tile's top.
Rect board_square(const TileGeometry& g, float thumb_size, float tile_x, float tile_y);
// The label under the square: the name's width but at most s + 8, centred on the square.
Rect tile_label_rect(const Rect& square, float thumb_size, float name_width, float line_height);
// The row to bring into view, centred, for the entry at `index`: its top relative to the first
// row of the grid.
float reveal_row_top(const TileGeometry& g, std::size_t index);
// The entries of the rows first_row … last_row (exclusive) in view: [begin, end).
std::pair<std::size_t, std::size_t> entries_in_rows(const TileGeometry& g, std::uint32_t first_row,
                                                    std::uint32_t last_row, std::size_t count);

// What a tile's board square shows.
namespace tile {
struct Spinner {  // facts not read yet: the spinner inset by 0.35 s
  Rect area;
};
struct Board {  // the record's final position
  Rect area;
};
struct Icon {  // folders, other facts, executables: the entry's icon inset by 0.15 s
  Rect area;
  std::uint16_t icon = 0;
};
}  // namespace tile
using TileContent = std::variant<tile::Spinner, tile::Board, tile::Icon>;
TileContent tile_content(PickerKind kind, const BrowserEntry& entry, const EntryFacts* facts,
                         const Rect& square);

// The accessible name of a tile's board picture.
std::string tile_label(const BrowserEntry& entry);

}  // namespace tavro::app::files
