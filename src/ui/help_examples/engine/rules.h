#pragma once
// ui/help_examples/engine/rules.h: what the engine chapter's figures keep and decide, without
// drawing: the builds figure's choice, row in use and numbered parts; the install story's steps;
// the measured heights of the popover and update strip figures; the update strip's download. No
// toolkit beyond its geometry.
//
//   BuildsState s;                                  // CUDA chosen and in use
//   choose_build(s, 2, rows);                       // Eigen AVX2 chosen and in use
//   auto rows = build_option_rows(backend_card_mock(), s);
//   bool carries = badge_carries(rows, 0, engine_setup::RowPart::Remove);   // true

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/engine_setup/build_rows.h"
#include "help/figures_engine.h"
#include "ui/status/engine_status.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::help_examples::engine {

// ---- the builds figure ---------------------------------------------------------------------

// A numbered badge placed in a frame: its number and its centre.
struct PartBadge {
  std::uint64_t number = 0;
  toolkit::Vec2 at;
  bool operator==(const PartBadge&) const = default;
};
struct BuildsState {
  std::size_t chosen = 0;
  std::size_t in_use = 0;
  std::uint8_t channel = 0;       // 0 Stable, 1 Beta
  std::vector<PartBadge> badges;  // the last frame's, in the order placed
};
// A click on row `row`'s name: it becomes the chosen row, and the row in use when it is on this
// computer. A row past the list changes nothing.
void choose_build(BuildsState& state, std::size_t row,
                  std::span<const tavro::help::examples::engine::SampleBuildRow> rows);
// The sample rows as the Engine tab's row drawing takes them, with the figure's choice.
std::vector<app::engine_setup::OptionRow> build_option_rows(
    std::span<const tavro::help::examples::engine::SampleBuildRow> rows, const BuildsState& state);
// Whether row `row` carries the number of `part` in this frame: the name, note, description and
// version of the first row, the status of the second, In use where it shows and Remove on the
// first row that shows it.
bool badge_carries(std::span<const app::engine_setup::OptionRow> rows, std::size_t row,
                   app::engine_setup::RowPart part);

// ---- the install story ---------------------------------------------------------------------

inline constexpr std::uint64_t ENGINE_BYTES = 46'000'000;
inline constexpr std::uint64_t MODEL_BYTES = 97'000'000;
inline constexpr std::uint64_t RATE_BYTES = 11'800'000;
inline constexpr std::size_t INSTALL_STEPS = 5;
inline constexpr float INSTALL_HEIGHT = 176;
inline constexpr float INSTALL_BOX_WIDTH = 336;

// The eased progress of a step at phase `f`: none until 5 %, all from 90 %.
float install_ease(float f);
// What the install job reports in step `step` at eased progress `e`; none in the last step.
std::optional<status::InstallStep> install_step(std::size_t step, float e);

enum class BoxRowKind : std::uint8_t { Text, Spinner, Progress, Button };
enum class BoxTone : std::uint8_t { Strong, Normal, Weak };
struct BoxRow {
  BoxRowKind kind = BoxRowKind::Text;
  std::string text;
  float size = 13;  // px
  BoxTone tone = BoxTone::Normal;
  float fraction = 0;  // the progress bar's
  bool operator==(const BoxRow&) const = default;
};
// The install box's rows in step `step` at eased progress `e`, the last row included (the ready
// line in the last step, the not-ready note before it).
std::vector<BoxRow> install_box_rows(std::size_t step, float e);
// How much of the box shows in step `step` at phase `f`: whole until the last step's 70 %, gone
// from its 95 %.
float install_fade(std::size_t step, float f);
// The spinner's arc: for each index from `first` to `last`, centre + 6 (cos a, sin a) with
// a = k × 0.0625 × π × 1.5 + `start`.
std::vector<toolkit::Vec2> spinner_points(float start, toolkit::Vec2 centre, int first, int last);

// ---- the popover and update strip figures ----------------------------------------------------

struct PopoverState {
  std::optional<float> height;  // the popover body's last measured height
};
// The figure panel's height: the body's + 50, 240 until one is measured.
float popover_panel_height(const PopoverState& state);
// Keeps the frame's measurement; true when it changed, so one more frame must follow.
bool settle_height(std::optional<float>& kept, std::optional<float> measured);

enum class AppRow : std::uint8_t { Available = 0, Downloading = 1, Staged = 2, Hidden = 3 };
struct BannerState {
  AppRow app = AppRow::Available;
  double started = 0;           // the download's start, in the toolkit's input seconds
  std::optional<float> height;  // the strip's last measured content height
  bool engine_hidden = false;
};
inline constexpr double DOWNLOAD_SECONDS = 3.0;
inline constexpr float BANNER_FIRST_HEIGHT = 120;
// The download's percentage at `now`: 0 to 100, whole, 0 when not a number.
std::uint64_t download_percent(double now, double started);
// Moves a download that has run longer than DOWNLOAD_SECONDS on to staged.
void settle_download(BannerState& state, double now);

}  // namespace tavro::ui::help_examples::engine
