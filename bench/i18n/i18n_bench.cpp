// Message lookups as the interface does them thousands of times per frame, and building every
// bundle at start-up.
#include <benchmark/benchmark.h>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace {

using tavro::i18n::LanguageId;

void LookupPlain(benchmark::State& state) {
  // Set before the loop, so the time to build the bundle is not counted in the lookups. The parse
  // result is dereferenced unchecked, so the tag has to be one that parse accepts.
  tavro::i18n::set_languages({*LanguageId::parse("en")});
  for (auto _ : state) benchmark::DoNotOptimize(tavro::i18n::tr("units-lead-even"));
}
BENCHMARK(LookupPlain);

void LookupTwoArguments(benchmark::State& state) {
  tavro::i18n::set_languages({*LanguageId::parse("en")});
  for (auto _ : state) {
    benchmark::DoNotOptimize(tavro::i18n::tr("units-size", {{"unit", "mb"}, {"value", "12.5"}}));
  }
}
BENCHMARK(LookupTwoArguments);

void LookupTwoArgumentsFallback(benchmark::State& state) {
  tavro::i18n::set_languages({*LanguageId::parse("de")});
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tavro::i18n::tr("errors-settings-not-cleared", {{"path", "/a/b"}, {"error", "busy"}}));
  }
}
BENCHMARK(LookupTwoArgumentsFallback);

void LookupNumberArgument(benchmark::State& state) {
  tavro::i18n::set_languages({*LanguageId::parse("en")});
  // The count goes in as an integer, where the two-argument lookups above pass text such as
  // "12.5".
  for (auto _ : state) benchmark::DoNotOptimize(tavro::i18n::tr("units-moves", {{"count", 1234}}));
}
BENCHMARK(LookupNumberArgument);

void UnitsSize(benchmark::State& state) {
  tavro::i18n::set_languages({*LanguageId::parse("en")});
  for (auto _ : state) benchmark::DoNotOptimize(tavro::i18n::units::size(123'456'789));
}
BENCHMARK(UnitsSize);

void BuildBundles(benchmark::State& state) {
  // The loop walks these in order and wraps at four: iterations 0 and 4 both set "de", 3 sets
  // "ja". Neighbouring iterations therefore never ask for the same language twice, and the
  // reported time is an average over the four tags.
  const char* tags[] = {"de", "zh-Hant", "en-XA", "ja"};
  std::size_t i = 0;
  for (auto _ : state) tavro::i18n::set_languages({*LanguageId::parse(tags[i++ % 4])});
}
BENCHMARK(BuildBundles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
