// The panels chapter's eight record pages (Comment, Tree, Tools, SGF Properties, Game Info,
// Engine Stats, Move Controls, Players), CPU time of building them from the messages:
//
//   RECORD_PAGES/lang   all eight pages, one after the other, with the KaTrain keys (goal: the
//                       chapter's and the settings' eighteen pages under 2 ms together, so these
//                       eight well under 1 ms); lang 0 English, 1 German, 2 Japanese.
//   RECORD_PAGE/id      one page in English, the worst of them the one to watch.
//
// Usage: tavro_help_pages_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <array>

#include "help/page.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

using namespace tavro;

namespace {

constexpr std::array<help::PageId, 8> PAGES{40, 41, 44, 46, 47, 48, 49, 50};
constexpr std::array<const char*, 3> LANGUAGES{"en", "de", "ja"};

void BM_RecordPages(benchmark::State& state) {
  i18n::set_languages({*i18n::LanguageId::parse(LANGUAGES[state.range(0)])});
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const help::PageContext ctx{keys.bindings, false};
  for (auto _ : state) {
    for (help::PageId page : PAGES) benchmark::DoNotOptimize(help::page_content(page, ctx));
  }
  state.SetLabel(LANGUAGES[state.range(0)]);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}
BENCHMARK(BM_RecordPages)->Name("RECORD_PAGES")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RecordPage(benchmark::State& state) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const help::PageContext ctx{keys.bindings, false};
  const auto page = static_cast<help::PageId>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(help::page_content(page, ctx));
}
BENCHMARK(BM_RecordPage)
    ->Name("RECORD_PAGE")
    ->Arg(40)
    ->Arg(41)
    ->Arg(44)
    ->Arg(46)
    ->Arg(47)
    ->Arg(48)
    ->Arg(49)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
