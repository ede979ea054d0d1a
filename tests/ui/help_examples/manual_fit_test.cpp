// Every figure of every written page of the manual, drawn once at the narrowest page the help
// window gives (a column of 120 points) and again at twice the interface scale, in English and
// Japanese, with the program's own fonts: no text painted outside its figure, no window of it
// reaching past it, no message shown by its id, and no character the fonts lack (which would be
// drawn as a box).
#include <gtest/gtest.h>
#include <imgui.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "bench.h"
#include "fit_probe.h"
#include "help/page.h"
#include "i18n/localizer.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// The page column of the narrowest help window: the contents keep their 120 points, the page
// keeps as much beside them.
constexpr float NARROWEST = 120;

std::vector<tavro::help::FigureId> every_figure() {
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{keys.bindings, false};
  std::vector<tavro::help::FigureId> out;
  std::set<std::pair<int, int>> seen;
  for (std::size_t n = 0; n < tavro::help::PAGE_COUNT; ++n) {
    const auto page = static_cast<tavro::help::PageId>(n);
    if (!tavro::help::page_written(page)) continue;
    for (const tavro::help::HelpBlock& b : tavro::help::page_content(page, ctx).blocks) {
      const auto* f = std::get_if<tavro::help::block::Figure>(&b);
      if (f == nullptr) continue;
      if (seen.insert({static_cast<int>(f->id.chapter), f->id.number}).second) out.push_back(f->id);
    }
  }
  return out;
}

// A message's id where its text should be: "[help-files-open]".
bool shows_an_id(std::string_view text) {
  static const std::regex ID(R"(\[[a-z][a-z0-9]*(-[a-z0-9]+)+(\.[a-z-]+)?\])");
  return std::regex_search(text.begin(), text.end(), ID);
}

// The characters of the text that the face the toolkit picks for it has no glyph for.
std::string missing_glyphs(const toolkit::Context& ui, toolkit::FontRole role, float points,
                           std::string_view text) {
  const float px = ui.text_pixels(role, points);
  const ImFont* face = ui.font_for_text(role, px, text);
  if (face == nullptr) return {};
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = base::text::decode_next(text, at);
    if (c < 0x20 || c == 0x200B || c == 0xFE0F) continue;
    // The toolkit's characters are 16 bits wide: one past them is drawn as the box too.
    if (c > 0xFFFF || face->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr)
      out += std::string(text.substr(start, at - start));
  }
  return out;
}

class ManualFit : public ::testing::Test {
 protected:
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureContext context{theme, classes, keys, user, false};
  std::map<std::string, std::unique_ptr<FigureBench>> benches;

  FigureBench& bench_for(std::string_view lang) {
    auto& b = benches[std::string(lang)];
    if (!b) {
      b = std::make_unique<FigureBench>();
      testing::fit_probe::use_program_fonts(*b, *i18n::LanguageId::parse(lang));
    }
    return *b;
  }

  // What is wrong with the figure at a page width and zoom after a few frames of fresh states.
  std::vector<std::string> faults(tavro::help::FigureId f, float points, float zoom,
                                  std::string_view lang) {
    FigureBench& bench = bench_for(lang);
    bench.zoom = zoom;
    bench.width = points * zoom;
    bench.id = figure_region_id(f);
    ExampleStates states;
    std::vector<std::string> out;
    for (int frame = 0; frame < 3; ++frame) {
      bench.frame([&](Region& r) {
        const float h = draw_figure(f, r, context, states);
        if (frame < 2) return;
        const toolkit::Rect region{r.origin, {r.origin.x + r.width, r.origin.y + h}};
        out = testing::fit_probe::spills(bench, region, false);
        for (const auto& t : bench.painter.all<toolkit::paint::Text>()) {
          if (shows_an_id(t.text)) out.push_back("an id: " + t.text);
          if (const std::string m = missing_glyphs(bench.ui, t.role, t.size, t.text); !m.empty())
            out.push_back("no glyph for \"" + m + "\" in: " + t.text.substr(0, 80));
        }
      });
    }
    // The widgets' own texts: buttons, rows and boxes as a screen reader is told them.
    for (const auto& n : bench.ui.access().nodes()) {
      for (const std::string* t : {&n.name, &n.value}) {
        if (shows_an_id(*t)) out.push_back("an id: " + *t);
        if (const std::string m = missing_glyphs(bench.ui, toolkit::FontRole::Body, 0, *t);
            !m.empty())
          out.push_back("no glyph for \"" + m + "\" in: " + t->substr(0, 80));
      }
    }
    return out;
  }
};

TEST_F(ManualFit, EveryFigureKeepsItsTextsInsideAtTheNarrowestPageAndTwiceTheScale) {
  const std::vector<tavro::help::FigureId> figures = every_figure();
  ASSERT_GT(figures.size(), 60u) << "the written pages hold the manual's figures";
  for (const std::string_view lang : {"en", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(lang)});
    for (const float zoom : {1.0F, 2.0F}) {
      for (const tavro::help::FigureId f : figures) {
        for (const std::string& s : faults(f, NARROWEST, zoom, lang))
          ADD_FAILURE() << "figure " << static_cast<int>(f.chapter) << ":"
                        << static_cast<int>(f.number) << " at " << NARROWEST << " pt, zoom " << zoom
                        << ", " << lang << ": " << s;
      }
    }
  }
}

// The checks themselves: an id and a character no face has are caught.
TEST_F(ManualFit, TheChecksCatchAnIdAndAMissingGlyph) {
  EXPECT_TRUE(shows_an_id("Open [help-files-open] now"));
  EXPECT_TRUE(shows_an_id("[menu-title-file]"));
  EXPECT_FALSE(shows_an_id("Move [15] and [A]"));
  FigureBench& bench = bench_for("en");
  bench.ui.make_current();
  EXPECT_EQ(missing_glyphs(bench.ui, toolkit::FontRole::Body, 0, "Plain words"), "");
  EXPECT_NE(missing_glyphs(bench.ui, toolkit::FontRole::Body, 0, "\U0001D11E"), "");
}

}  // namespace
}  // namespace tavro::ui::help_examples
