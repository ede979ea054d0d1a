// The engine chapter's sample material and the texts its figures add to the search.
#include "help/figures_engine.h"

#include <charconv>

#include "help/figures.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"

namespace tavro::help::examples::engine {

namespace {

// A whole number of decimal digits only, within 64 bits.
std::optional<std::uint64_t> number_of(std::string_view digits) {
  // An empty part, such as the middle of "4..2", is not a number.
  if (digits.empty()) return std::nullopt;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // Parsing stops at the first character that is not a digit, so "15x" would read as 15; comparing
  // the end position rejects it. A value too large for 64 bits is reported through ec, and a sign
  // or a leading space fails as well.
  if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return v;
}

}  // namespace

// The build number is turned into text first, so the message receives its plain digits.
std::string build_label(std::uint32_t build) {
  return i18n::tr("wizard-build-label", {{"version", std::string(SAMPLE_KATAGO_VERSION)},
                                         {"build", std::to_string(build)}});
}

// Sample rows for the build list, newest build number first: 3, 2, 1. The closing flag is true in
// the two rows whose status is the downloaded text and false in the row that shows a size instead.
// Only the first row has a note.
std::vector<SampleBuildRow> backend_card_mock() {
  const std::string downloaded = i18n::tr("wizard-downloaded");
  std::vector<SampleBuildRow> rows;
  rows.push_back({i18n::tr("wizard-backend-cuda"), i18n::tr("wizard-backend-desc-cuda"),
                  build_label(3), downloaded,
                  i18n::tr("wizard-recommended-for", {{"device", std::string(SAMPLE_DEVICE)}}),
                  true});
  rows.push_back(
      {i18n::tr("wizard-backend-opencl"), i18n::tr("wizard-backend-desc-opencl"), build_label(2),
       i18n::tr("wizard-plan-size",
                {{"has_model", "no"}, {"engine", i18n::units::size(46'000'000)}, {"model", ""}}),
       std::nullopt, false});
  rows.push_back({i18n::tr("wizard-backend-eigen-avx2"), i18n::tr("wizard-backend-desc-cpu"),
                  build_label(1), downloaded, std::nullopt, true});
  return rows;
}

// Flattens the rows into one list: name, description, version and status for each, then the note
// if there is one. With the sample rows that makes 5 + 4 + 4 = 13 texts. The rows are a temporary
// owned by this loop, so their strings are moved out.
std::vector<std::string> build_row_texts() {
  std::vector<std::string> out;
  for (SampleBuildRow& r : backend_card_mock()) {
    out.push_back(std::move(r.name));
    out.push_back(std::move(r.description));
    out.push_back(std::move(r.version));
    out.push_back(std::move(r.status));
    if (r.note) out.push_back(std::move(*r.note));
  }
  return out;
}

std::vector<std::string> install_captions() {
  return {caption("help-engine-fig-install-engine"), caption("help-engine-fig-install-model"),
          caption("help-engine-fig-install-unpack"), caption("help-engine-fig-install-test"),
          caption("help-engine-fig-install-done")};
}

std::string install_engine_name() {
  return i18n::tr("wizard-engine-name",
                  {{"version", std::string(SAMPLE_KATAGO_VERSION)}, {"backend", "cuda"}});
}

// Only the stage "download" gives the downloading heading; every other value gives the installing
// one. When model is true the engine argument is ignored and the sample model's name is used.
std::string install_heading(std::string_view engine, std::string_view stage, bool model) {
  return i18n::tr(stage == "download" ? "wizard-downloading" : "wizard-installing",
                  {{"kind", model ? "model" : "engine"},
                   {"named", "yes"},
                   {"name", std::string(model ? SAMPLE_MODEL : engine)}});
}

// Adds three texts per option, in the order of OPTION_KEYS: the display name, the key as it is
// written, and the summary. The key is not translated, so it reads the same in every language.
std::vector<std::string> option_texts() {
  std::vector<std::string> out;
  for (const std::string_view key : OPTION_KEYS) {
    i18n::render::KatagoOptionText t = i18n::render::katago_option(key);
    out.push_back(std::move(t.name));
    out.emplace_back(key);
    out.push_back(std::move(t.summary));
  }
  return out;
}

// The reason is a fixed text set into a translated message, unlike status_failure_message of the
// analysis chapter, which takes its reason from the messages too.
std::string failed_message() {
  return i18n::tr("wizard-banner-failed", {{"message", std::string(FAILED_REASON)}});
}

// Three sample output lines, put together from fixed text and the sample constants without any
// translation.
std::vector<std::string> failed_output() {
  const std::string v(SAMPLE_KATAGO_VERSION);
  return {"2026-09-25 09:41:06+0000: KataGo v" + v,
          "Cuda backend thread 0: Found GPU " + std::string(FAILED_DEVICE) +
              " memory 2147483648 compute capability major 6 minor 1",
          "2026-09-25 09:41:08+0000: Uncaught exception: CUDA Error, for cudaMalloc failed: out of "
          "memory"};
}

// Raises the minor number by one and sets the patch to 0, dropping any suffix: "4.7.2-x" gives
// "4.8.0". Text that is not three numbers comes back whole, suffix included, so the caller gets a
// string in every case.
std::string offered_version(std::string_view running) {
  // MAJOR.MINOR.PATCH, with a pre-release or build part after it allowed.
  std::string_view core = running.substr(0, running.find_first_of("-+"));
  // Finds the two dots and demands that there is no third. For "4.7.2" a is 1 and b is 3, which
  // cuts the parts "4", "7" and "2"; "4.7" leaves b at npos and is returned as given.
  const std::size_t a = core.find('.');
  const std::size_t b = a == std::string_view::npos ? a : core.find('.', a + 1);
  if (b == std::string_view::npos || core.find('.', b + 1) != std::string_view::npos)
    return std::string(running);
  const auto major = number_of(core.substr(0, a));
  const auto minor = number_of(core.substr(a + 1, b - a - 1));
  const auto patch = number_of(core.substr(b + 1));
  // The patch is parsed only to check the form, since its value is not used. The largest 64-bit
  // minor is refused because adding one would wrap it to 0.
  if (!major || !minor || !patch || *minor == UINT64_MAX) return std::string(running);
  return std::to_string(*major) + "." + std::to_string(*minor + 1) + ".0";
}

// Figure 0 has no case of its own: it takes the default, as does any number above 6, and gives the
// build rows' texts. Figure 5 lists its caption and the failure message, but not the lines of
// failed_output.
std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 1:
      return install_captions();
    case 2:
      return {caption("help-engine-fig-models")};
    case 3:
      return option_texts();
    case 4:
      return {caption("help-engine-fig-logs")};
    case 5:
      return {caption("help-engine-fig-failed"), failed_message()};
    case 6:
      return {caption("help-engine-fig-updates")};
    default:
      return build_row_texts();
  }
}

}  // namespace tavro::help::examples::engine
