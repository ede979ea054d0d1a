/*
 * Wraps finished text, actions and page ids into the HelpBlock and TableRow values that page
 * builders list one after another. heading and joined_terms take message ids and look them up
 * themselves, while paragraph, tip, warning, steps and bullets take text as it is, so callers run
 * ids through t first. Strings and vectors come in by value and are moved into the block.
 */
#include "help/pages/compose.h"

#include <fmt/format.h>

namespace tavro::help::pages {

std::string t(std::string_view id, std::initializer_list<i18n::Arg> args) {
  return i18n::tr(id, args);
}

HelpBlock heading(std::string_view id) { return block::Heading{i18n::tr(id)}; }
HelpBlock paragraph(std::string text) { return block::Paragraph{std::move(text)}; }
HelpBlock steps(std::vector<std::string> items) { return block::Steps{std::move(items)}; }
HelpBlock bullets(std::vector<std::string> items) { return block::Bullets{std::move(items)}; }
HelpBlock table(std::vector<TableRow> rows) { return block::Table{std::move(rows)}; }
HelpBlock key_table(std::vector<keymap::Action> actions) {
  return block::KeyTable{std::move(actions)};
}
HelpBlock tip(std::string text) { return block::Tip{std::move(text)}; }
HelpBlock warning(std::string text) { return block::Warning{std::move(text)}; }
HelpBlock figure(FigureChapter chapter, std::uint8_t number) {
  return block::Figure{FigureId{chapter, number}};
}
std::uint8_t place_figure_number(const docking::Editor& editor) {
  // A graph editor's layout value is the number itself. Other kinds add 4 to stay clear of those,
  // so kind 1 gives 5. A fifth graph layout would get 4 and collide with the board.
  if (editor.kind == docking::EditorKind::graph) return static_cast<std::uint8_t>(editor.graph);
  return static_cast<std::uint8_t>(static_cast<unsigned>(editor.kind) + 4);
}
HelpBlock buttons(std::vector<keymap::Action> actions) {
  return block::CommandButtons{std::move(actions)};
}
HelpBlock see_also(std::vector<PageId> pages) { return block::SeeAlso{std::move(pages)}; }

std::string numbered(int n, std::string_view name) { return fmt::format("{}  {}", n, name); }

std::string joined_terms(std::initializer_list<std::string_view> messages) {
  std::string out;
  for (std::string_view m : messages) {
    if (!out.empty()) out += " / ";
    out += i18n::tr(m);
  }
  return out;
}

TableRow icon_row(std::string term, std::string text, std::string_view icon) {
  return TableRow{std::move(term), std::move(text), std::nullopt, icon};
}

TableRow swatch_row(std::string term, std::string text, Swatch swatch) {
  return TableRow{std::move(term), std::move(text), swatch, {}};
}

}  // namespace tavro::help::pages
