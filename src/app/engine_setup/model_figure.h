#pragma once
// app/engine_setup/model_figure.h: the manual's figure of the Model tab without drawing: its five
// sample models, which of them the funnel and the search leave, each one's speed against the
// first, and the radio pick that lights Use selected model. The figure never touches the real
// catalogue, settings or engine.
//
//   auto rows = engine_setup::figure::shown_rows(true, "b15");   // {3}
//   engine_setup::figure::speed_text(figure::samples()[3].name)  // "4.8"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::app::engine_setup::figure {

struct SampleModel {
  std::string_view name;
  int elo = 0;
  int margin = 0;
  std::uint64_t size = 0;       // bytes
  std::string_view min_katago;  // empty: none
  bool on_computer = false;
  bool in_use = false;
  bool recommended = false;
};

// The five sample models, in the figure's order; the first is in use.
std::span<const SampleModel> samples();

// The rows the figure shows: the older network of the first one's size only with the funnel off,
// then only names containing the search (trimmed, lower case).
std::vector<std::size_t> shown_rows(bool funnel_lit, std::string_view search);

// The search cost of the first sample divided by the named model's (blocks × channels²); none
// when the name gives no network.
std::optional<double> speed_against_reference(std::string_view name);
// With one decimal in the interface language, as the figure writes it; the em dash when unknown.
std::string speed_text(std::string_view name);

// The figure's radio pick: none, or the index of a picked sample row.
struct Pick {
  std::optional<std::size_t> row;
};
// Whether the row's radio button can be clicked (a model on this computer).
bool pickable(std::size_t row);
// Whether the row's radio button shows selected.
bool picked(const Pick& pick, std::size_t row);
// A click on the row's radio button: picks it, or clears the pick when it is the model in use.
void click(Pick& pick, std::size_t row);
// Use selected model is lit while a model other than the one in use is picked; a click clears
// the pick and does nothing else.
bool use_lit(const Pick& pick);
void use_clicked(Pick& pick);

}  // namespace tavro::app::engine_setup::figure
