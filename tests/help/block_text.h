#pragma once
// The text of one block of a help page, as the pages' tests read it: a paragraph's, a tip's or a
// warning's text, one item of a list, one table row's description; nothing for the other kinds.

#include <string>
#include <variant>

#include "base/overloaded.h"
#include "help/page.h"

namespace tavro::help::page_testing {

inline std::string block_text(const HelpPage& page, std::size_t block, std::size_t item = 0) {
  return std::visit(base::overloaded{
                        [](const block::Paragraph& p) { return p.text; },
                        [](const block::Tip& p) { return p.text; },
                        [](const block::Warning& p) { return p.text; },
                        [&](const block::Steps& s) { return s.items.at(item); },
                        [&](const block::Bullets& s) { return s.items.at(item); },
                        [&](const block::Table& t) { return t.rows.at(item).description; },
                        [](const auto&) { return std::string(); },
                    },
                    page.blocks.at(block));
}

}  // namespace tavro::help::page_testing
