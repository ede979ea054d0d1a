#pragma once
// help/pages/compose.h: the few words every builder is written in: a message's text, and each
// kind of block.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "docking/tree.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/references.h"
#include "i18n/localizer.h"

namespace tavro::help::pages {

// The text of a help message with its arguments ("[id]" when no language has it).
std::string t(std::string_view id, std::initializer_list<i18n::Arg> args = {});

HelpBlock heading(std::string_view id);
HelpBlock paragraph(std::string text);
HelpBlock steps(std::vector<std::string> items);
HelpBlock bullets(std::vector<std::string> items);
HelpBlock table(std::vector<TableRow> rows);
HelpBlock key_table(std::vector<keymap::Action> actions);
HelpBlock tip(std::string text);
HelpBlock warning(std::string text);
HelpBlock figure(FigureChapter chapter, std::uint8_t number);
// The number of a panel's place figure (the built-in layout in miniature, the panel's areas picked
// out) in either panels chapter: the four graph layouts take 0 to 3, every other kind its editor
// byte plus 4 (board 4, moves 5, ..., blank 19).
std::uint8_t place_figure_number(const docking::Editor& editor);
HelpBlock buttons(std::vector<keymap::Action> actions);
HelpBlock see_also(std::vector<PageId> pages);

// Row n (from 1) of a numbered parts table: the number, two spaces and the part's name.
std::string numbered(int n, std::string_view name);
// A table row with the icon its term stands for, or with a colour swatch.
TableRow icon_row(std::string term, std::string text, std::string_view icon);
TableRow swatch_row(std::string term, std::string text, Swatch swatch);
// "A / B" of message texts.
std::string joined_terms(std::initializer_list<std::string_view> messages);

}  // namespace tavro::help::pages
