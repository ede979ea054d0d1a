#pragma once
// ui/help_examples/board/anatomy.h: the candidate figures of the board chapter: a candidate
// marker taken apart with numbered badges (2), and the candidate-text slots the reader tries on a
// copy of their own (3); the candidate board both draw on.
//
//   board_figures::AnatomyInput in = board_figures::anatomy_input(demo, context);
//   board_figures::anatomy_figure(region, in);
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "ui/board/candidates.h"
#include "ui/board_area/analysis_view.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::board_figures {

// The candidate board: the position after the node, the markers of the candidates with their
// halos, the next move ringed.
struct CandidateBoardOptions {
  std::span<const board_area::BoardCandidate> candidates;
  std::span<const board::Halo> halos;
  std::uint32_t low_visit_cutoff = 10;
  board::CandidateSlots slots;
};
void candidate_board(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                     const Demo& demo, game::NodeKey node, const CandidateBoardOptions& options,
                     const FigureContext& context, const toolkit::Context& ui);

// ---- the anatomy (2) -------------------------------------------------------------------------

inline constexpr float ANATOMY_HEIGHT = 360;
enum class AnatomyKind : std::uint8_t { Best, Figure, Visits, Other, Next, Low, Halo };
struct AnatomyLabel {
  AnatomyKind kind;
  std::string text;
};
// The seven labels in the order the list numbers them.
std::vector<AnatomyLabel> anatomy_labels();
// Where each label's badge sits from its point, in cells.
inline constexpr std::array<toolkit::Vec2, 7> BADGE_OFFSETS{{{0, 0.72F},
                                                             {0.62F, -0.42F},
                                                             {0.72F, 0.2F},
                                                             {0, 0.72F},
                                                             {0.74F, 0},
                                                             {0.36F, -0.36F},
                                                             {-0.62F, -0.5F}}};

struct ExtraCandidate {
  game::Point point;
  std::uint32_t visits;
};
inline constexpr std::array<ExtraCandidate, 2> EXTRA_CANDIDATES{{{{5, 7}, 6}, {{1, 7}, 8}}};
// The extras made from the list's last candidate, skipping a point that holds a stone or a
// candidate; none for an empty list.
std::vector<board_area::BoardCandidate> extra_candidates(
    std::span<const ExtraCandidate> extras, const game::Board& position,
    std::span<const board_area::BoardCandidate> candidates);

struct AnatomyInput {
  game::NodeKey node;
  std::vector<board_area::BoardCandidate> candidates;  // the extras last
  std::optional<game::Point> best, other, next, low, halo;
  std::uint8_t progress_style = 0;
  // The point each of the seven labels marks.
  [[nodiscard]] std::array<std::optional<game::Point>, 7> points() const {
    return {best, best, best, other, next, low, halo};
  }
};
AnatomyInput anatomy_input(const Demo& demo, const FigureContext& context,
                           std::span<const double> thresholds);
void anatomy_figure(Region& region, const FigureContext& context, ExampleStates& states);

// ---- the candidate text (3) ------------------------------------------------------------------

inline constexpr float MARKER_TEXT_HEIGHT = 300;
struct MarkerTextState {
  std::optional<::tavro::settings::CandidateText> text;  // none until copied from the settings
};
board::CandidateSlots slots_of(const ::tavro::settings::CandidateText& text);
void marker_text_figure(Region& region, const FigureContext& context, ExampleStates& states);

}  // namespace tavro::ui::help_examples::board_figures
