#pragma once
// help/page.h: the manual's pages: their ids, the twelve chapters and the order of the contents,
// and the page model every page builder fills and the renderer draws.
//
//   help::HelpPage page = help::page_content(help::PageId{61}, ctx);
//   std::string title = help::page_title(61);
//
// A page is built from the interface language's messages each time it is asked for and never
// kept. Its title and chapter come from the tables here, not from the page, so the contents and
// the search results name a page without building it.
//
// Not here: the markup inside the texts (markup.h), the command references (references.h), the
// drawing (ui/help).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "keymap/action.h"
#include "keymap/keymap.h"

namespace tavro::help {

// 0 to 81, in contents order. A byte from outside (a stored page, a request) goes through
// page_from_byte once; every table below takes only valid ids.
using PageId = std::uint8_t;
inline constexpr std::size_t PAGE_COUNT = 82;
inline constexpr PageId LAST_PAGE = 81;

// The one rule for a byte that is no page: the welcome page.
constexpr PageId page_from_byte(unsigned value) {
  return value < PAGE_COUNT ? static_cast<PageId>(value) : PageId{0};
}

enum class Chapter : std::uint8_t {
  Start = 0,
  Board = 1,
  Navigate = 2,
  Analysis = 3,
  Review = 4,
  Panels = 5,
  Editing = 6,
  Layout = 7,
  Files = 8,
  Settings = 9,
  Engine = 10,
  Support = 11,
};
inline constexpr std::size_t CHAPTER_COUNT = 12;

// One row of the contents: a chapter and its pages in display order.
struct ContentsRow {
  Chapter chapter;
  PageId first;
  PageId last;  // inclusive
};
// Twelve rows; the layout chapter comes second. Their pages, run together, are 0 to 81.
extern const std::array<ContentsRow, CHAPTER_COUNT> CONTENTS;

Chapter chapter_of_page(PageId page);
// The title of the page in the interface language ("[id]" when no language has it).
std::string page_title(PageId page);
std::string_view page_title_message(PageId page);
std::string chapter_title(Chapter chapter);
// The page whose title is that message ("help-title-opening" gives 61); none for another text.
std::optional<PageId> page_of_title_message(std::string_view message);
std::string_view chapter_message(Chapter chapter);

// The figures of the example runtime: a chapter byte of their own numbering (the panels chapter
// split into the analysis and the record panels; 7 unused) and a number within it.
enum class FigureChapter : std::uint8_t {
  AnalysisPanels = 0,
  RecordPanels = 1,
  Start = 2,
  Board = 3,
  Navigate = 4,
  Analysis = 5,
  Review = 6,
  Editing = 8,
  Layout = 9,
  Files = 10,
  Settings = 11,
  Engine = 12,
  Support = 13,
};
struct FigureId {
  FigureChapter chapter = FigureChapter::Start;
  std::uint8_t number = 0;
  bool operator==(const FigureId&) const = default;
};

// An opaque RGBA colour, 8 bits a channel.
struct Swatch {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Swatch&) const = default;
};

// A row of a two-column table. Texts may carry markup.
struct TableRow {
  std::string term;
  std::string description;
  std::optional<Swatch> swatch;
  // The interface icon drawn before the term, by its name in the icon set ("Copy"); empty: none.
  std::string_view icon;
  bool operator==(const TableRow&) const = default;
};

namespace block {
struct Heading {
  std::string text;  // plain
};
struct Paragraph {
  std::string text;
};
struct Steps {
  std::vector<std::string> items;
};
struct Bullets {
  std::vector<std::string> items;
};
struct Table {
  std::vector<TableRow> rows;
};
struct KeyTable {
  std::vector<keymap::Action> actions;
};
struct Tip {
  std::string text;
};
struct Warning {
  std::string text;
};
struct Figure {
  FigureId id;
};
struct CommandButtons {
  std::vector<keymap::Action> actions;
};
struct SeeAlso {
  std::vector<PageId> pages;
};
}  // namespace block

// The eleven kinds, in the order of their tag bytes (0 heading … 10 see-also).
using HelpBlock = std::variant<block::Heading, block::Paragraph, block::Steps, block::Bullets,
                               block::Table, block::KeyTable, block::Tip, block::Warning,
                               block::Figure, block::CommandButtons, block::SeeAlso>;
enum class BlockKind : std::uint8_t {
  Heading,
  Paragraph,
  Steps,
  Bullets,
  Table,
  KeyTable,
  Tip,
  Warning,
  Figure,
  CommandButtons,
  SeeAlso
};
inline BlockKind kind_of(const HelpBlock& b) { return static_cast<BlockKind>(b.index()); }

struct HelpPage {
  std::string lead;
  std::vector<HelpBlock> blocks;
};

// What a builder may read of the world: the bindings in force (in the keymap's order; a record
// without a chord names a command without giving it a key) and whether the interface runs on an
// Apple system (its modifier names).
struct PageContext {
  std::span<const keymap::KeyBinding> bindings;
  bool mac = false;
};

// The page, freshly built by its builder.
HelpPage page_content(PageId page, const PageContext& context);

// Whether the page has its own builder yet (the others are stubs: their title and nothing else).
bool page_written(PageId page);

}  // namespace tavro::help
