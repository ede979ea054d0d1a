/*
 * Builds the hover text from translated messages: first a line for the point's status, then up to
 * two lines about the click.
 */
#include "ui/board_area/hover_text.h"

#include <string_view>

#include "i18n/localizer.h"

namespace tavro::ui::board_area {
namespace {

std::string_view owner_word(Owner o) {
  switch (o) {
    case Owner::Black:
      return "black";
    case Owner::White:
      return "white";
    case Owner::None:
      break;
  }
  return "none";
}

}  // namespace

std::string count_hover_text(const CountHover& h) {
  std::string out;
  // Empty messages are dropped and the line feed is added only between lines, so the text never
  // starts or ends with a stray one from here.
  auto add = [&out](std::string line) {
    if (line.empty()) return;
    if (!out.empty()) out += '\n';
    out += line;
  };
  switch (h.status) {
    case PointStatus::Territory:
      add(i18n::tr("board-score-hover-territory",
                   {{"owner", std::string(h.owner == Owner::White ? "white" : "black")}}));
      break;
    case PointStatus::Dead:
      add(i18n::tr("board-score-hover-dead",
                   {{"owner", std::string(owner_word(h.owner))},
                    {"scoring", std::string(h.territory_scoring ? "territory" : "area")}}));
      break;
    case PointStatus::Neutral:
      add(i18n::tr("board-score-hover-neutral"));
      break;
    case PointStatus::Seki:
      add(i18n::tr("board-score-hover-seki"));
      break;
    case PointStatus::Nothing:
      break;
  }
  if (h.click) {
    add(i18n::tr("board-score-hover-click", {{"kill", std::string(h.click->kill ? "yes" : "no")},
                                             {"stones", h.click->stones}}));
    // The Shift hint appears only where Shift would narrow the click: a chain of 3 in a change of
    // 5 stones shows it, a chain of 5 does not.
    if (!h.click->shift && h.click->chain < h.click->stones) {
      add(i18n::tr("board-score-hover-shift", {{"chain", h.click->chain}}));
    }
  }
  return out;
}

}  // namespace tavro::ui::board_area
