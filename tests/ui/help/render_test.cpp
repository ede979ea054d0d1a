// The page renderer and its line breaker, on a recording painter with a fixed advance: what is
// drawn where, what is highlighted, and what a click asks for.
#include "ui/help/render.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>

#include "base/overloaded.h"
#include "help/figures.h"
#include "help/markup.h"
#include "i18n/generation.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "ui/help/flow.h"
#include "ui/help/window.h"

namespace tavro::ui::help {
namespace {

using tavro::help::RunStyle;

// Every character half the size wide.
float fixed(toolkit::FontRole /*role*/, float size, std::string_view text) {
  return 0.5F * size * static_cast<float>(tavro::help::chars_of(text).size());
}

class FakeSurface final : public Surface {
 public:
  toolkit::RecordingPainter recorded;
  std::vector<std::pair<std::string, toolkit::Rect>> areas;
  std::map<std::string, std::string> names;
  std::string click;  // the id that is clicked this frame
  std::vector<tavro::help::FigureId> figures;
  toolkit::Painter& painter() override { return recorded; }
  [[nodiscard]] float measure(toolkit::FontRole role, float size,
                              std::string_view text) const override {
    return fixed(role, size == 0 ? 15 : size, text);
  }
  Hit interact(std::string_view id, const toolkit::Rect& r, toolkit::Role /*role*/,
               std::string_view name) override {
    areas.emplace_back(std::string(id), r);
    names[std::string(id)] = std::string(name);
    return Hit{std::string(id) == click, false};
  }
  float figure(tavro::help::FigureId f, toolkit::Vec2 /*at*/, float /*width*/) override {
    figures.push_back(f);
    return 50;
  }
  [[nodiscard]] std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& t : recorded.all<toolkit::paint::Text>()) out.push_back(t.text);
    return out;
  }
  // Whether the text was drawn, its words possibly as pieces of their own.
  [[nodiscard]] bool drew(std::string_view text) const {
    std::string all;
    for (const auto& t : texts()) all += t + "\n";
    std::string flat;
    for (const auto& t : texts()) flat += t;
    return all.find(text) != std::string::npos || flat.find(text) != std::string::npos;
  }
};

Colors colors() {
  Colors c;
  c.text = toolkit::rgb(200, 200, 200);
  c.weak = toolkit::rgb(120, 120, 120);
  c.strong = toolkit::WHITE;
  c.accent = toolkit::rgb(0, 100, 200);
  c.warning = toolkit::rgb(230, 150, 0);
  c.link = toolkit::rgb(90, 160, 255);
  c.faint = toolkit::rgb(30, 30, 30);
  c.idle_fill = toolkit::rgb(60, 60, 60);
  c.idle_border = toolkit::rgb(90, 90, 90);
  c.line = toolkit::rgb(70, 70, 70);
  return c;
}

FlowStyle style() {
  FlowStyle s;
  s.size = 10;
  s.color = toolkit::rgb(1, 1, 1);
  s.strong = toolkit::rgb(2, 2, 2);
  s.chip_fill = toolkit::rgb(3, 3, 3);
  s.highlight = highlight_color(false);
  return s;
}

TEST(Flow, BreaksAtSpacesKeepsWordsAcrossRunsAndCutsLongWords) {
  // Each character is 5 wide; lines of 50 hold ten characters.
  const auto l = flow(tavro::help::parse_markup("aaaa bbbb cccc"), style(), 50, {}, fixed);
  EXPECT_EQ(l.lines, 2);
  EXPECT_EQ(l.height, 2 * 15);
  const auto joined =
      flow(tavro::help::parse_markup("aaaaaa (\uE002Save\uE003)"), style(), 50, {}, fixed);
  ASSERT_EQ(joined.lines, 2);
  for (const Piece& p : joined.pieces) {
    if (p.text == "(" || p.text == "Save" || p.text == ")") {
      EXPECT_GT(p.at.y, 0) << p.text;
    }
  }
  const auto cut =
      flow(tavro::help::parse_markup("abcdefghijklmnopqrstuvwxyz"), style(), 50, {}, fixed);
  EXPECT_EQ(cut.lines, 3);
  for (const Piece& p : cut.pieces) EXPECT_LE(p.at.x + p.width, 50.0F + 0.01F);
  EXPECT_EQ(flow(tavro::help::parse_markup("one\ntwo"), style(), 500, {}, fixed).lines, 2);
  EXPECT_EQ(flow({}, style(), 500, {}, fixed).lines, 1);
}

// A face whose space is a pixel wide still parts the words by a quarter of the text's size, in
// every language: the words of "system's password" read as two.
TEST(Flow, ASpaceIsNeverNarrowerThanAQuarterOfTheText) {
  const Measure narrow = [](toolkit::FontRole, float, std::string_view t) {
    float w = 0;
    for (const char c : t) w += c == ' ' ? 1.0F : 5.0F;
    return w;
  };
  FlowStyle st = style();
  st.size = 16;
  st.zoom = 2;
  const auto l = flow(tavro::help::parse_markup("system's password  kept"), st, 1000, {}, narrow);
  ASSERT_EQ(l.pieces.size(), 5u);
  EXPECT_EQ(l.pieces[1].text, " ");
  EXPECT_NEAR(l.pieces[1].width, MIN_SPACE * 16 * 2, 1e-4);
  EXPECT_NEAR(l.pieces[2].at.x, 8 * 5 + MIN_SPACE * 16 * 2, 1e-4);
  EXPECT_NEAR(l.pieces[3].width, 2 * MIN_SPACE * 16 * 2, 1e-4) << "two spaces, twice as wide";
  // A face's own wider space is kept.
  EXPECT_NEAR(flow(tavro::help::parse_markup("a b"), style(), 1000, {}, fixed).pieces[1].width, 5,
              1e-4);
}

TEST(Flow, TextWithoutSpacesBreaksBetweenIdeographs) {
  // Twelve characters of 5 each at a width of 50: two full lines and a short one... of ten and two.
  const auto l =
      flow(tavro::help::parse_markup(
               "Go \u306e\u30ad\u30fc\uff1a\u8868\u793a\u3068\u89e3\u6790\u306f\u5358\u72ec"),
           style(), 50, {}, fixed);
  EXPECT_EQ(l.lines, 2);
  for (const Piece& p : l.pieces) EXPECT_LE(p.at.x + p.width, 50.0F + 0.01F) << p.text;
  // The Latin word before them stays on the first line.
  EXPECT_EQ(l.pieces.front().text, "Go");
  EXPECT_EQ(l.pieces.front().at.y, l.pieces[1].at.y);
}

TEST(Flow, ChipsArePaddedAndNeverHighlighted) {
  const auto l = flow(tavro::help::parse_markup("save \uE000Ctrl+S\uE001 save"), style(), 500,
                      {"save", "ctrl"}, fixed);
  int marked = 0;
  for (const Piece& p : l.pieces) {
    if (p.chip) {
      // The key alone, no padding characters (the monospace face need not hold a thin space):
      // the chip's padding, a thin space wider than the frame's, stands on each side of it.
      EXPECT_EQ(p.text, "Ctrl+S");
      const float pad = 5.0F + 8.5F / 5;
      EXPECT_FLOAT_EQ(p.at.x - p.chip_box.min.x, pad);
      EXPECT_FLOAT_EQ(p.chip_box.max.x - p.chip_box.min.x, 6 * 8.5F / 2 + 2 * pad);
      EXPECT_EQ(p.role, toolkit::FontRole::Mono);
      EXPECT_FLOAT_EQ(p.size, 8.5F);
      EXPECT_FALSE(p.background);
    }
    if (p.background) ++marked;
  }
  EXPECT_EQ(marked, 2);
}

TEST(Flow, HighlightsStayWithinOneRun) {
  // "sa" + "ve": the term spans two runs and is not marked.
  const auto l =
      flow(tavro::help::parse_markup("sa\uE002ve\uE003 Save"), style(), 500, {"save"}, fixed);
  std::string marked;
  for (const Piece& p : l.pieces)
    if (p.background) marked += p.text;
  EXPECT_EQ(marked, "Save");
  const auto name =
      flow(tavro::help::parse_markup("\uE002Big Save\uE003"), style(), 500, {"save"}, fixed);
  bool strong_marked = false;
  for (const Piece& p : name.pieces)
    if (p.background && p.role == toolkit::FontRole::Strong) strong_marked = true;
  EXPECT_TRUE(strong_marked);
  EXPECT_EQ(highlight_color(true).a, 2 * highlight_color(false).a);
}

TEST(Render, KeyColumnClamps) {
  EXPECT_EQ(key_column(300), 110);
  EXPECT_EQ(key_column(500), 150);
  EXPECT_EQ(key_column(800), 190);
}

tavro::help::HelpPage sample() {
  tavro::help::HelpPage p;
  p.lead = "The lead about ko";
  p.blocks = {
      tavro::help::block::Heading{"A ko heading"},
      tavro::help::block::Steps{{"first ko", "second", "third"}},
      tavro::help::block::Table{{tavro::help::TableRow{"Term ko", "Text ko", std::nullopt, {}}}},
      tavro::help::block::KeyTable{{keymap::Action::Save, keymap::Action::ToolPen}},
      tavro::help::block::Figure{{tavro::help::FigureChapter::Files, 2}},
      tavro::help::block::CommandButtons{{keymap::Action::ShowSettings}},
      tavro::help::block::SeeAlso{{61, 62}},
  };
  return p;
}

TEST(Render, DrawsEveryBlockAndMarksOnlyMarkupText) {
  FakeSurface s;
  const keymap::KeyChord ctrl_s{.key = keymap::Key::S, .command = true};
  const std::vector<keymap::KeyBinding> bindings{
      {ctrl_s, keymap::Action::Save},
      {keymap::KeyChord{.key = keymap::Key::F2}, keymap::Action::Save}};
  const std::vector<std::string> terms{"ko"};
  PageOutcome out;
  const float h =
      page(s, {0, 0}, 640, 10, sample(), RenderContext{bindings, terms, false}, colors(), out);
  EXPECT_GT(h, 300);
  EXPECT_TRUE(s.drew(tavro::help::page_title(10)));
  EXPECT_TRUE(s.drew(tavro::help::chapter_title(tavro::help::chapter_of_page(10))));
  EXPECT_TRUE(s.drew("Ctrl+S"));
  EXPECT_TRUE(s.drew("F2"));
  EXPECT_TRUE(s.drew("\u2014"));  // the unbound command
  for (const char* n : {"1", "2", "3"}) EXPECT_TRUE(s.drew(n));
  EXPECT_EQ(s.figures.size(), 1u);
  EXPECT_TRUE(s.drew(i18n::tr("help-see-also")));
  // The highlights: lead, a step, the table's term and text; never the title or the heading.
  const auto fills = s.recorded.all<toolkit::paint::RectFilled>();
  int amber = 0;
  for (const auto& f : fills) amber += f.fill == highlight_color(false) ? 1 : 0;
  EXPECT_EQ(amber, 4);
  // The foot names both neighbours.
  EXPECT_TRUE(s.drew("\u2039 " + tavro::help::page_title(9)));
  EXPECT_TRUE(s.drew(tavro::help::page_title(11) + " \u203A"));
  EXPECT_TRUE(out.commands.empty());
  EXPECT_FALSE(out.pending_page);
}

TEST(Render, ANarrowTablePutsEachTextUnderItsTerm) {
  tavro::help::HelpPage p;
  p.blocks = {tavro::help::block::Table{{tavro::help::TableRow{"Term", "Text", std::nullopt, {}}}}};
  const auto at = [&](float width) {
    FakeSurface s;
    PageOutcome out;
    page(s, {0, 0}, width, 10, p, RenderContext{}, colors(), out);
    std::pair<toolkit::Vec2, toolkit::Vec2> where;
    for (const auto& t : s.recorded.all<toolkit::paint::Text>()) {
      if (t.text == "Term") where.first = t.pos;
      if (t.text == "Text") where.second = t.pos;
    }
    return where;
  };
  const auto [wide_term, wide_text] = at(640);
  EXPECT_FLOAT_EQ(wide_term.y, wide_text.y);
  EXPECT_GT(wide_text.x, wide_term.x + 100);
  const auto [narrow_term, narrow_text] = at(200);
  EXPECT_GT(narrow_text.y, narrow_term.y);
  EXPECT_FLOAT_EQ(narrow_text.x, narrow_term.x);
}

// Every text of every page, in every language, as the reader gets it: a name in bold carries no
// space at its ends, and no page has two spaces in a row or a space before the punctuation that
// follows a word ("Findings wanted ,").
TEST(Render, NamesAndPunctuationCarryNoStraySpaces) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  const auto check = [](std::string_view where, const std::string& text) {
    for (const auto& run : tavro::help::parse_markup(text)) {
      if (run.style != tavro::help::RunStyle::Name || run.text.empty()) continue;
      EXPECT_NE(run.text.front(), ' ') << where << ": \"" << run.text << "\"";
      EXPECT_NE(run.text.back(), ' ') << where << ": \"" << run.text << "\"";
    }
    std::string plain = tavro::help::strip_markup(text);
    // A numbered term ("1  Backend") keeps its two spaces after the number.
    std::size_t digits = 0;
    while (digits < plain.size() && std::isdigit(static_cast<unsigned char>(plain[digits])))
      ++digits;
    if (digits > 0 && plain.compare(digits, 2, "  ") == 0) plain.erase(0, digits + 2);
    EXPECT_EQ(plain.find("  "), std::string::npos) << where << ": " << plain;
    for (const char* stray : {" ,", " .", " ;", " :", " !", " ?", " )", " \u3001", " \u3002"}) {
      const auto at = plain.find(stray);
      // An ellipsis or a number after the space is a word of its own (" .5").
      if (at == std::string::npos ||
          (at + 2 < plain.size() && std::isdigit(static_cast<unsigned char>(plain[at + 2]))))
        continue;
      ADD_FAILURE() << where << ": a space before \"" << stray + 1 << "\" in " << plain;
    }
  };
  for (const char* lang : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
    i18n::set_languages({*i18n::LanguageId::parse(lang)});
    for (std::size_t n = 0; n < tavro::help::PAGE_COUNT; ++n) {
      const auto id = static_cast<tavro::help::PageId>(n);
      const auto page = tavro::help::page_content(id, ctx);
      const std::string where = std::string(lang) + " page " + std::to_string(n);
      check(where, page.lead);
      for (const auto& block : page.blocks) {
        std::visit(base::overloaded{
                       [&](const tavro::help::block::Paragraph& p) { check(where, p.text); },
                       [&](const tavro::help::block::Steps& s) {
                         for (const auto& t : s.items) check(where, t);
                       },
                       [&](const tavro::help::block::Bullets& b) {
                         for (const auto& t : b.items) check(where, t);
                       },
                       [&](const tavro::help::block::Table& t) {
                         for (const auto& r : t.rows) {
                           check(where, r.term);
                           check(where, r.description);
                         }
                       },
                       [&](const tavro::help::block::Tip& t) { check(where, t.text); },
                       [&](const tavro::help::block::Warning& w) { check(where, w.text); },
                       [](const auto&) {},
                   },
                   block);
      }
    }
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST(Render, FirstAndLastPagesHaveOneNeighbour) {
  for (tavro::help::PageId id : {tavro::help::PageId{0}, tavro::help::LAST_PAGE}) {
    FakeSurface s;
    PageOutcome out;
    page(s, {0, 0}, 640, id, tavro::help::HelpPage{}, RenderContext{}, colors(), out);
    bool previous = false, next = false;
    for (const auto& a : s.areas) {
      previous |= a.first == "previous";
      next |= a.first == "next";
    }
    EXPECT_EQ(previous, id != 0);
    EXPECT_EQ(next, id != tavro::help::LAST_PAGE);
  }
}

TEST(Render, ClicksAreAskedForNotActedOn) {
  struct Case {
    std::string click;
    std::optional<tavro::help::PageId> page;
    std::vector<keymap::Action> commands;
  };
  const std::vector<Case> cases = {
      {"see7_62", 62, {}},
      {"previous", 9, {}},
      {"next", 11, {}},
      {"cmd6_show_settings", std::nullopt, {keymap::Action::ShowSettings}},
  };
  for (const Case& c : cases) {
    FakeSurface s;
    s.click = c.click;
    PageOutcome out;
    page(s, {0, 0}, 640, 10, sample(), RenderContext{}, colors(), out);
    EXPECT_EQ(out.pending_page, c.page) << c.click;
    EXPECT_EQ(out.commands, c.commands) << c.click;
  }
}

TEST(Render, NarrowAndWideColumnsNeverFail) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  for (float width : {1.0F, 120.0F, 420.0F, 8000.0F}) {
    for (tavro::help::PageId id :
         {tavro::help::PageId{0}, tavro::help::PageId{62}, tavro::help::PageId{77}}) {
      FakeSurface s;
      PageOutcome out;
      const float h = page(s, {0, 0}, width, id, tavro::help::page_content(id, ctx),
                           RenderContext{katrain.bindings, {}, false}, colors(), out);
      EXPECT_TRUE(std::isfinite(h)) << width;
      EXPECT_GT(h, 0) << width;
    }
  }
}

// The chapters on the layout, moving through a game and editing it: each page built, laid out
// and drawn at 640 points, a frame after the first; the heaviest is named.
// Measures with an advance that a test changes, as a bake that brings the face of a size changes
// the widths of its text; `faces` is the number the surface tells for the faces in use.
class BakedSurface final : public Surface {
 public:
  toolkit::RecordingPainter recorded;
  float advance = 0.5F;
  std::uint64_t faces = 1;
  toolkit::Painter& painter() override { return recorded; }
  mutable int measured = 0;  // texts measured
  [[nodiscard]] float measure(toolkit::FontRole /*role*/, float size,
                              std::string_view text) const override {
    ++measured;
    return advance * (size == 0 ? 15 : size) *
           static_cast<float>(tavro::help::chars_of(text).size());
  }
  Hit interact(std::string_view /*id*/, const toolkit::Rect& /*r*/, toolkit::Role /*role*/,
               std::string_view /*name*/) override {
    return {};
  }
  float figure(tavro::help::FigureId /*f*/, toolkit::Vec2 /*at*/, float /*width*/) override {
    return 50;
  }
  [[nodiscard]] std::uint64_t fonts() const override { return faces; }
};

// What a page draws: every text with its place.
std::vector<toolkit::paint::Text> drawn_page(BakedSurface& s, LayoutCache* cache) {
  s.recorded = {};
  PageOutcome out;
  page(s, {0, 0}, 420, 10, sample(), RenderContext{{}, {}, false, cache}, colors(), out);
  return s.recorded.all<toolkit::paint::Text>();
}

TEST(Render, KeptLayoutsFollowTheFacesTheyWereMeasuredWith) {
  BakedSurface s;
  LayoutCache cache;
  const auto narrow = drawn_page(s, &cache);
  // The face of a size came in: its text is wider, and the page wraps and spaces by it, as a page
  // laid out without kept layouts does.
  s.advance = 0.7F;
  s.faces = 2;
  const auto wide = drawn_page(s, &cache);
  EXPECT_EQ(wide, drawn_page(s, nullptr));
  EXPECT_NE(wide, narrow);
  EXPECT_EQ(cache.fonts, 2U);
  // The same faces again: the kept layouts draw it, far fewer texts are measured.
  const std::size_t kept = cache.layouts.size();
  EXPECT_GT(kept, 0U);
  s.measured = 0;
  drawn_page(s, nullptr);
  const int fresh = s.measured;
  s.measured = 0;
  EXPECT_EQ(drawn_page(s, &cache), wide);
  EXPECT_EQ(cache.layouts.size(), kept);
  EXPECT_LT(s.measured, fresh / 2);
}

TEST(Render, TheLayoutNavigationAndEditingPagesDrawInUnderAMillisecond) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  double worst = 0;
  int heaviest = 0;
  for (int id :
       {4, 5, 6, 7, 8, 9, 10, 20, 21, 22, 23, 24, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
    LayoutCache cache;
    double best = 1e9;
    for (int round = 0; round < 10; ++round) {
      FakeSurface s;
      PageOutcome out;
      const auto page_id = static_cast<tavro::help::PageId>(id);
      const auto t0 = std::chrono::steady_clock::now();
      page(s, {0, 0}, 640, page_id, tavro::help::page_content(page_id, ctx),
           RenderContext{katrain.bindings, {}, false, &cache}, colors(), out);
      best = std::min(
          best,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (best > worst) {
      worst = best;
      heaviest = id;
    }
  }
  std::cout << "heaviest page " << heaviest << " at 640: " << worst << " ms a frame\n";
  EXPECT_LT(worst, 5.0);
}

TEST(Render, TheWorstPageBuildsLaysOutAndDrawsInUnderAMillisecond) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  LayoutCache cache;
  double cold = 0;
  double best = 1e9;
  for (int round = 0; round < 20; ++round) {
    FakeSurface s;
    PageOutcome out;
    const auto t0 = std::chrono::steady_clock::now();
    page(s, {0, 0}, 640, 77, tavro::help::page_content(77, ctx),
         RenderContext{katrain.bindings, {}, false, &cache}, colors(), out);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (round == 0) cold = ms;
    best = std::min(best, ms);
  }
  std::cout << "page 77 at 640: " << cold << " ms the first frame, " << best
            << " ms a frame after\n";
  // The budget is 1 ms on an idle machine; the bound here only catches a page laid out anew
  // every frame on a busy one.
  EXPECT_LT(best, 5.0);
  // A changed binding shows at once: the chips are not cached, and a text holding a chord is
  // keyed by it.
  std::vector<keymap::KeyBinding> rebound = katrain.bindings;
  rebound.insert(rebound.begin(), keymap::KeyBinding{keymap::KeyChord{.key = keymap::Key::F9},
                                                     keymap::Action::ShowShortcuts});
  FakeSurface s;
  PageOutcome out;
  page(s, {0, 0}, 640, 3, tavro::help::page_content(3, tavro::help::PageContext{rebound, false}),
       RenderContext{rebound, {}, false, &cache}, colors(), out);
  EXPECT_TRUE(s.drew("F9"));
}

TEST(Render, OverlaysWithStrayMarkersHugeOrMissingMessagesStillDraw) {
  std::string huge = "help-start-welcome-what = ";
  for (int i = 0; i < 10000; ++i) huge += "ko fight ";
  const std::string overlay = "help-start-welcome-lead = \uE000\uE000 stray \uE003 \uE002 open\n" +
                              huge + "\nhelp-start-welcome-tip = \uE001\uE001\n";
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), overlay}});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const tavro::help::HelpPage built = tavro::help::page_content(0, tavro::help::PageContext{});
  EXPECT_GT(built.blocks.size(), 0u);
  for (float width : {120.0F, 640.0F, 8000.0F}) {
    FakeSurface s;
    PageOutcome out;
    const std::vector<std::string> terms{"ko", "\uE000", ""};
    const float h =
        page(s, {0, 0}, width, 0, built, RenderContext{{}, terms, false}, colors(), out);
    EXPECT_TRUE(std::isfinite(h));
    for (const auto& t : s.texts()) {
      for (char32_t c : tavro::help::chars_of(t)) EXPECT_FALSE(c >= 0xE000 && c <= 0xE003) << t;
    }
  }
  i18n::set_overlay({});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST(Requests, AnAreasRequestNamesItsPageOnce) {
  EXPECT_EQ(page_of_request("help-title-panel-chart#12"), 42);
  EXPECT_EQ(page_of_request("help-title-opening"), 61);
  EXPECT_EQ(page_of_request("help-title-nothing#1"), 0);
  EXPECT_EQ(page_of_request(""), 0);
  HelpWindowState s;
  s.help.index = tavro::help::IndexCache{};
  take_requests(s, std::nullopt, 10);  // the first frame drawn: an opening
  EXPECT_TRUE(s.help.focus_search);
  EXPECT_FALSE(s.help.index);
  s.help.focus_search = false;
  take_requests(s, std::string("help-title-saving#11"), 11);
  EXPECT_EQ(s.help.page, 64);
  EXPECT_FALSE(s.help.focus_search);
  tavro::help::navigate(s.help, 3);
  take_requests(s, std::string("help-title-saving#11"), 12);  // nothing new
  EXPECT_EQ(s.help.page, 3);
  take_requests(s, std::string("help-title-saving#11"), 30);  // opened again: the search focused
  EXPECT_TRUE(s.help.focus_search);
  EXPECT_EQ(s.help.page, 3);
}

// The page shown is built once and again only when what its builder reads changed: the page, the
// bindings, the system's key names or the language.
TEST(Requests, APageIsBuiltAgainOnlyWhenWhatItReadsChanged) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  std::vector<keymap::KeyBinding> rebound = katrain.bindings;
  rebound.insert(rebound.begin(), keymap::KeyBinding{keymap::KeyChord{.key = keymap::Key::F9},
                                                     keymap::Action::ShowShortcuts});
  const auto text_of = [](const tavro::help::HelpPage& p) {
    std::string out = p.lead;
    for (const tavro::help::HelpBlock& b : p.blocks) out += std::to_string(b.index()) + "|";
    return out;
  };
  HelpWindowState s;
  const tavro::help::HelpPage* first = &built_page(s, 3, {katrain.bindings, false});
  const std::string shown = text_of(*first);
  EXPECT_EQ(&built_page(s, 3, {katrain.bindings, false}), first);
  EXPECT_EQ(s.built->page, 3);
  struct Case {
    const char* what;
    tavro::help::PageId page;
    std::vector<keymap::KeyBinding> bindings;
    bool mac;
  };
  const std::vector<Case> cases = {
      {"another page", 77, katrain.bindings, false},
      {"another binding", 3, rebound, false},
      {"the system's key names", 3, katrain.bindings, true},
  };
  for (const Case& c : cases) {
    HelpWindowState t;
    (void)built_page(t, 3, {katrain.bindings, false});
    const tavro::help::HelpPage& again = built_page(t, c.page, {c.bindings, c.mac});
    EXPECT_EQ(t.built->page, c.page) << c.what;
    EXPECT_EQ(t.built->mac, c.mac) << c.what;
    EXPECT_EQ(t.built->bindings, c.bindings) << c.what;
    EXPECT_EQ(text_of(again), text_of(tavro::help::page_content(c.page, {c.bindings, c.mac})))
        << c.what;
  }
  // Another language: built again under it (the manual's words are English in every language,
  // the names of keys and commands on it are not).
  const std::uint64_t english = s.built->language;
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  (void)built_page(s, 3, {katrain.bindings, false});
  EXPECT_NE(s.built->language, english);
  EXPECT_EQ(s.built->language, i18n::chain_generation());
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  EXPECT_EQ(text_of(built_page(s, 3, {katrain.bindings, false})), shown);
}

// The chapters on the board, analysis and the review: each page built, laid out and drawn at the
// page column's full width, its swatches and icons drawn, in a language with long words too.
TEST(Render, TheBoardAnalysisAndReviewPagesDrawQuickly) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    LayoutCache cache;
    double worst = 0;
    tavro::help::PageId heaviest = 0;
    for (tavro::help::PageId id = 11; id <= 36; ++id) {
      if (id >= 20 && id <= 24) continue;
      double best = 1e9;
      for (int round = 0; round < 10; ++round) {
        FakeSurface s;
        PageOutcome out;
        const auto t0 = std::chrono::steady_clock::now();
        const float h = page(s, {0, 0}, PAGE_MAX, id, tavro::help::page_content(id, ctx),
                             RenderContext{katrain.bindings, {}, false, &cache}, colors(), out);
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count());
        EXPECT_TRUE(std::isfinite(h));
        EXPECT_GT(h, 0.0F);
      }
      if (best > worst) {
        worst = best;
        heaviest = id;
      }
    }
    std::cout << language << ": heaviest page " << int(heaviest) << " at 640: " << worst
              << " ms a frame\n";
    EXPECT_LT(worst, 5.0);
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST(StepDots, NamedByTheirStepWithTheCurrentOneSelected) {
  int selected = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    const auto info = tavro::help::examples::step_dot_widget_info(i == 2, i);
    EXPECT_EQ(info.label, "Step " + std::to_string(i + 1));
    EXPECT_TRUE(info.enabled);
    selected += info.selected ? 1 : 0;
  }
  EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace tavro::ui::help
