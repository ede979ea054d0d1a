#pragma once
// app/settings_form/candidate_text.h: the seven places of text on a candidate marker and the
// figures each can show, in the order the menus and the grid list them.
//
//   for (auto field : settings_window::FIELD_ORDER) ... field_label(field) ...
//   settings_window::slot(text, 0) = settings::TextField::None;
#include <array>
#include <cstdint>
#include <string_view>

#include "settings/settings.h"

namespace tavro::app::settings_form {

inline constexpr std::size_t SLOT_COUNT = 7;
inline constexpr std::array<std::string_view, SLOT_COUNT> SLOT_LABELS{
    "settings-board-slot-line-1",      "settings-board-slot-line-2",
    "settings-board-slot-line-3",      "settings-board-slot-top-left",
    "settings-board-slot-top-right",   "settings-board-slot-bottom-left",
    "settings-board-slot-bottom-right"};
// Every figure by value from 1 to 10, then None.
inline constexpr std::array<settings::TextField, 11> FIELD_ORDER{
    settings::TextField::ScoreDelta, settings::TextField::WinrateDelta,
    settings::TextField::Score,      settings::TextField::Winrate,
    settings::TextField::Visits,     settings::TextField::VisitShare,
    settings::TextField::BehindBest, settings::TextField::Prior,
    settings::TextField::Rank,       settings::TextField::Order,
    settings::TextField::None};

// The message of a slot; a slot past the seven gives Line 1's.
std::string_view slot_label(std::size_t slot);
// The message of a figure; a value outside the list gives None's.
std::string_view field_label(settings::TextField field);
// The slot's figure; a slot past the seven is Line 1.
settings::TextField& slot(settings::CandidateText& text, std::size_t index);
settings::TextField slot(const settings::CandidateText& text, std::size_t index);

}  // namespace tavro::app::settings_form
