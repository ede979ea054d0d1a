// The figures of the update banner, the feedback window and Help Translate: a frame of the
// reviewed 300-move game with nothing extra, with the banner (an engine and a release offer), with
// Report a Bug open, with Help Translate open on German (every message listed) and its Save to the
// next frame: CPU time of the interface thread, median, with the interface's own fonts. Help
// Translate is also timed over a catalogue of 3,000 messages with one in the middle chosen.
//
// Usage: tavro_updates_bench [benchmark flags].
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/feedback/feedback.h"
#include "app/feedback/translate_state.h"
#include "app/harness/harness.h"
#include "base/log.h"
#include "i18n/fluent.h"
#include "i18n/overlay.h"
#include "keymap/action.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"

using namespace tavro;
using bench_timing::median;
using bench_timing::thread_cpu_ms;
namespace fs = std::filesystem;

namespace {

enum Extra : int { NOTHING = 0, BANNER = 1, FEEDBACK = 2, TRANSLATE = 3, TRANSLATE_3000 = 4 };

// An English catalogue of `n` messages, each with a placeholder and a note.
i18n::overlay::EnglishCatalogue big_catalogue(int n) {
  i18n::overlay::EnglishCatalogue c;
  std::string text;
  for (int i = 0; i < n; ++i)
    text += fmt::format(
        "bench-message-{} = The text of message number {} with a {{ $count }} placeable\n", i, i);
  auto parsed = i18n::fluent::parse(text);
  for (auto& e : parsed.resource.body)
    if (auto* m = std::get_if<i18n::fluent::Message>(&e))
      c.items.push_back({"bench.ftl", *m, "A note for translators."});
  c.files.push_back({"bench.ftl", "main"});
  return c;
}

void offer_both(gui_testing::GuiHarness& g) {
  app::updates::EngineOffer offer;
  offer.model.emplace();
  offer.model->id = "kata1-b28";
  g.app().apply(app::updates::ShowOffer{offer});
  services::updates::UpdateCheck check;
  services::updates::LatestRelease r;
  r.version = "9.0.0";
  services::updates::Artifact a;
  a.os = "linux";
  a.arch = "x64";
  a.kind = services::updates::ArtifactKind::Appimage;
  a.url = "https://example.invalid/t.tar.gz";
  a.sha256 = std::string(64, 'a');
  r.artifacts.push_back(a);
  check.release = r;
  g.harness().post(runtime::ui_event::UpdateCheckDone{
      std::make_shared<services::updates::UpdateCheck>(std::move(check))});
}

void BM_Frame(benchmark::State& state) {
  const auto folder = fs::temp_directory_path() / "tavro-updates-bench";
  fs::create_directories(folder);
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300));
  switch (state.range(0)) {
    case BANNER:
      offer_both(g);
      break;
    case FEEDBACK:
      g.app().perform(keymap::Action::ReportBug);
      break;
    case TRANSLATE:
      g.app().perform(keymap::Action::ShowTranslate);
      g.app().apply(
          app::feedback::EditTranslation{app::feedback::translate_edit::ChooseLanguage{"de"}});
      g.app().apply(app::feedback::EditTranslation{app::feedback::translate_edit::ClickRow{0}});
      break;
    case TRANSLATE_3000: {
      g.app().perform(keymap::Action::ShowTranslate);
      auto opened = services::translate::TranslateModel::open_with(g.harness().data_dir, "0.6.2",
                                                                   "de", big_catalogue(3000));
      if (!opened) {
        state.SkipWithError("the catalogue did not open");
        return;
      }
      {
        // The big catalogue in place of the window's own (the bench's set-up only).
        auto& s = const_cast<app::feedback::TranslateState&>(g.app().view().feedback().translate());
        s.model = std::make_shared<services::translate::TranslateModel>(std::move(*opened));
        s.model->select(1500);
      }
      break;
    }
    default:
      break;
  }
  g.frames(20);
  std::vector<double> cpu;
  for (auto _ : state) cpu = bench_timing::time_each(300, [&] { g.frame(); });
  state.counters["cpu_median_ms"] = median(cpu);
  if (state.range(0) == TRANSLATE || state.range(0) == TRANSLATE_3000)
    state.counters["rows"] =
        static_cast<double>(g.app().view().feedback().translate().model->rows().size());
  fs::remove_all(folder);
}
BENCHMARK(BM_Frame)
    ->Arg(NOTHING)
    ->Arg(BANNER)
    ->Arg(FEEDBACK)
    ->Arg(TRANSLATE)
    ->Arg(TRANSLATE_3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Save in Help Translate to the end of the next frame, with seven languages' overlays present.
void BM_TranslateSave(benchmark::State& state) {
  gui_testing::GuiOptions o;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.app().perform(keymap::Action::ShowTranslate);
  g.frames(3);
  auto& s = const_cast<app::feedback::TranslateState&>(g.app().view().feedback().translate());
  for (const char* tag : {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant", "en"}) {
    (void)app::feedback::translate_logic::choose_language(*s.model, s.window, tag);
    s.model->select(0);
    auto draft = s.model->draft();
    draft.value += " ";
    s.model->set_draft(std::move(draft));
    (void)s.model->save_selected();
  }
  std::vector<double> cpu;
  int n = 0;
  for (auto _ : state) {
    auto draft = s.model->draft();
    draft.value = "Edit " + std::to_string(n++);
    s.model->set_draft(std::move(draft));
    const double c0 = thread_cpu_ms();
    (void)s.model->save_selected();
    g.frame();
    cpu.push_back(thread_cpu_ms() - c0);
  }
  state.counters["cpu_median_ms"] = median(cpu);
}
BENCHMARK(BM_TranslateSave)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
