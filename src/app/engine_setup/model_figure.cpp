/*
 * Answers the figure's questions from a fixed table of five models, reading no file and keeping no
 * state of its own. Rows travel as indices into that table: the filter returns them and the pick
 * functions take them back. What changes is the caller's Pick, where an empty value stands for the
 * model in use.
 */
#include "app/engine_setup/model_figure.h"

#include <array>

#include "app/engine_setup/katago_tab.h"
#include "base/text.h"
#include "engine/model_info.h"
#include "i18n/units.h"

namespace tavro::app::engine_setup::figure {

namespace {
constexpr std::array<SampleModel, 5> SAMPLES{{
    {"kata1-b18c384nbt-s9996604416-d4316597426", 13600, 20, 97'000'000, "", true, true, true},
    {"kata1-b28c512nbt-s11101799168-d5061599206", 14050, 22, 265'000'000, "1.19.0", false, false,
     false},
    {"kata1-b18c384nbt-s9131461376-d4087399203", 13420, 20, 97'000'000, "", false, false, false},
    {"kata1-b15c192-s1672170752-d466197061", 12050, 25, 41'000'000, "", false, false, false},
    {"kata1-b10c128-s1141046784-d204142634", 11200, 30, 11'000'000, "", true, false, false},
}};
// The older network of the first one's size, hidden while the funnel is lit.
constexpr std::size_t OLDER_ROW = 2;
constexpr std::size_t IN_USE_ROW = 0;

// Blocks times channels squared: b15c192 gives 15 × 192 × 192 = 552,960. A zero counts as unknown,
// because the result also serves as a divisor.
std::optional<double> cost(std::string_view name) {
  const auto bc =
      engine::model_info::blocks_and_channels(engine::model_info::parse_model_name(name));
  if (!bc || bc->first == 0 || bc->second == 0) return std::nullopt;
  const double channels = bc->second;
  return static_cast<double>(bc->first) * channels * channels;
}
}  // namespace

std::span<const SampleModel> samples() { return SAMPLES; }

std::vector<std::size_t> shown_rows(bool funnel_lit, std::string_view search) {
  const std::string query = search_lower(base::text::trim(search, " \t\r\n"));
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < SAMPLES.size(); ++i) {
    // Indices stay those of the full table, so a hidden row leaves a gap instead of renumbering
    // the rest.
    if (funnel_lit && i == OLDER_ROW) continue;
    if (!query.empty() && search_lower(SAMPLES[i].name).find(query) == std::string::npos) continue;
    out.push_back(i);
  }
  return out;
}

std::optional<double> speed_against_reference(std::string_view name) {
  const auto reference = cost(SAMPLES[0].name);
  const auto mine = cost(name);
  if (!reference || !mine) return std::nullopt;
  // For b10c128 this is 2,654,208 / 163,840, about 16.2; the first sample itself gives 1.
  return *reference / *mine;
}

std::string speed_text(std::string_view name) {
  const auto speed = speed_against_reference(name);
  if (!speed) return "—";
  return i18n::units::decimal(*speed, 1);
}

bool pickable(std::size_t row) { return row < SAMPLES.size() && SAMPLES[row].on_computer; }

bool picked(const Pick& pick, std::size_t row) {
  return pick.row ? *pick.row == row : row == IN_USE_ROW;
}

void click(Pick& pick, std::size_t row) {
  if (!pickable(row) || picked(pick, row)) return;
  // Going back to the model in use empties the pick, so that state has one form.
  if (row == IN_USE_ROW)
    pick.row.reset();
  else
    pick.row = row;
}

bool use_lit(const Pick& pick) { return pick.row && *pick.row != IN_USE_ROW; }

void use_clicked(Pick& pick) { pick.row.reset(); }

}  // namespace tavro::app::engine_setup::figure
