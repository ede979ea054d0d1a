// The pages of the panels chapter on the panels that read the analysis, CPU time of one build of
// a page (the help window builds the page it shows on every frame):
//
//   PAGE/<id>/<language>   one page, 37 to 45, in English (0), German (1) or Japanese (2).
//   ALL/<language>         the six pages one after the other.
//
// Goal: every page of the panels and settings chapters under 2 ms.
//
// Usage: tavro_help_panels_analysis_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <array>

#include "help/page.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

using namespace tavro;

namespace {

constexpr std::array<const char*, 3> LANGUAGES{"en", "de", "ja"};
constexpr std::array<help::PageId, 6> PAGES{37, 38, 39, 42, 43, 45};

const keymap::Keymap& bindings() {
  static const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  return katrain;
}

void use_language(std::int64_t index) {
  i18n::set_languages({*i18n::LanguageId::parse(LANGUAGES[static_cast<std::size_t>(index)])});
}

void BM_Page(benchmark::State& state) {
  use_language(state.range(1));
  const help::PageContext ctx{bindings().bindings, false};
  const auto page = static_cast<help::PageId>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(help::page_content(page, ctx));
}
BENCHMARK(BM_Page)
    ->Name("PAGE")
    ->ArgsProduct({{37, 38, 39, 42, 43, 45}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

void BM_All(benchmark::State& state) {
  use_language(state.range(0));
  const help::PageContext ctx{bindings().bindings, false};
  for (auto _ : state)
    for (help::PageId page : PAGES) benchmark::DoNotOptimize(help::page_content(page, ctx));
}
BENCHMARK(BM_All)->Name("ALL")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
