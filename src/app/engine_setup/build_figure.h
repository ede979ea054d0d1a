#pragma once
// app/engine_setup/build_figure.h: the manual's figure of the Engine tab's builds without drawing:
// a sample computer with an NVIDIA card, a sample catalogue of four builds (two of them on the
// computer, one in use), the rows the tab's own row builder makes of them, the parts of a row the
// figure numbers and the figure's own choice of row. Nothing here reaches the real catalogue,
// settings, downloads or engine.
//
//   auto rows = engine_setup::figure::build_rows(pick);        // CUDA, TensorRT, OpenCL, Eigen
//   auto at = engine_setup::figure::marked_row(rows, RowPart::Remove);   // 2: OpenCL
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/engine_setup/build_rows.h"
#include "provision/catalogue.h"
#include "provision/gpus.h"
#include "provision/records.h"

namespace tavro::app::engine_setup::figure {

// The sample computer: one NVIDIA GeForce RTX 3060 and a processor with AVX2, on Linux.
const provision::Machine& sample_machine();
// The sample catalogue, in catalogue order (the ranking orders the rows).
std::span<const provision::EngineAsset> sample_builds();
// The sample builds on the computer; the first is the one in use.
std::span<const provision::InstalledEngine> sample_installed();

// The figure's choice of row: none keeps the one the tab would choose (the recommended build).
struct BuildPick {
  std::optional<std::size_t> row;
};
// A click on a row's title: choosing it moves the figure's choice there, nothing else.
void click(BuildPick& pick, std::size_t row, std::size_t rows);

// The sample rows, best first, built by the Engine tab's own row builder in the interface
// language, with the figure's choice.
std::vector<OptionRow> build_rows(const BuildPick& pick);

// The row whose part carries the part's number in the figure: the first that shows it (for the
// status, the first that shows a download size rather than Downloaded); none when no row does.
std::optional<std::size_t> marked_row(std::span<const OptionRow> rows, RowPart part);

}  // namespace tavro::app::engine_setup::figure
