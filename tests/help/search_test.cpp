// The manual's search: terms, scores, snippets and what the index holds.
#include "help/search.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/text.h"
#include "help/markup.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

namespace tavro::help {
namespace {

using search::index_entry;
using search::search;

// Taking the title and lines by value lets the cases below write literals and braced lists in
// place.
SearchEntry entry(PageId page, std::string title, std::vector<std::string> lines) {
  return index_entry(page, title, lines);
}

TEST(Search, QueryTermsSplitAtUnicodeSpace) {
  EXPECT_EQ(search::query_terms("  Ko\u3000FIGHT\u00A0a\tb "),
            (std::vector<std::u32string>{U"ko", U"fight", U"a", U"b"}));
  EXPECT_TRUE(search::query_terms(" \u2003\n").empty());
  EXPECT_EQ(search::query_terms("e.g."), (std::vector<std::u32string>{U"e.g."}));
  // The query as the search reads it: Unicode white space trimmed.
  EXPECT_EQ(base::text::trim_unicode("\u2002 ko  \u3000"), "ko");
  EXPECT_EQ(base::text::trim_unicode("   "), "");
}

// A title hit gives 60 at a word start and 40 inside a word. In the body each hit gives 1, and a
// hit at a word start adds 3: "ko xko" is 1 + 1 + 3 = 5. The terms' scores are added, so "ko
// ladder" gets 60 from the title and 4 from the body. One term without a hit leaves the entry with
// no score at all.
TEST(Search, Scores) {
  // Forty hits, none at a word start, would give 40 points; the expected 30 shows the cap on the
  // body's share.
  const std::string line40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "xko";
    return s;
  }();
  struct Case {
    std::string name;
    SearchEntry e;
    std::string query;
    std::optional<std::uint32_t> score;
  };
  const std::vector<Case> cases = {
      {"title word start", entry(0, "Analysis modes", {""}), "analysis", 60},
      {"title inside a word", entry(0, "Analysis modes", {""}), "lysis", 40},
      {"body capped", entry(0, "T", {line40}), "ko", 30},
      {"body twice once at a start", entry(0, "T", {"ko xko"}), "ko", 5},
      {"title and body terms", entry(0, "Ko fights", {"ladder"}), "ko ladder", 60 + 1 + 3},
      {"a term found nowhere", entry(0, "Ko fights", {"ladder"}), "ko seki", std::nullopt},
      {"case and script", entry(0, "Жук", {""}), "жУК", 60},
      {"word start after a digit is none", entry(0, "T", {"9ko"}), "ko", 1},
  };
  for (const Case& c : cases) {
    const auto terms = search::query_terms(c.query);
    const auto s = search::score_entry(c.e, terms);
    // Fatal so that the expected score is read only when both sides have one; "ko seki" has none.
    ASSERT_EQ(s.has_value(), c.score.has_value()) << c.name;
    if (s) {
      EXPECT_EQ(s->score, *c.score) << c.name;
    }
  }
}

TEST(Search, Snippets) {
  // The alphabet repeats, so four letters taken at character 10 occur there first. That hit has
  // fewer than 48 characters before it, so the snippet starts at 0 without an ellipsis and ends at
  // 10 + 96 = 106.
  std::string line300;
  for (int i = 0; i < 300; ++i) line300 += static_cast<char>('a' + i % 26);
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string query;
    std::string snippet;
  };
  const std::string at10 = line300.substr(10, 4);
  const std::string at200 = line300.substr(200, 4);
  const std::vector<Case> cases = {
      {"near the start", {line300}, at10, line300.substr(0, 106) + "\u2026"},
      {"in the middle", {line300}, "x" + std::string(), ""},
      {"short line",
       {"first", "the whole short line of thirty"},
       "short",
       "the whole short line of thirty"},
      {"second line from its start", {"alpha", "beta gamma"}, "gamma", "beta gamma"},
  };
  for (const Case& c : cases) {
    if (c.snippet.empty()) continue;
    const SearchEntry e = entry(0, "T", c.lines);
    const auto hits = search(std::vector<SearchEntry>{e}, c.query);
    ASSERT_EQ(hits.size(), 1u) << c.name;
    EXPECT_EQ(hits[0].snippet, c.snippet) << c.name;
  }
  // A match at character 200: 48 before, 96 after, cut on both sides.
  const SearchEntry e = entry(0, "T", {line300});
  // 200 - 48 = 152 is the start and 48 + 96 = 144 the length. The position is passed in directly
  // because the letters at 200 already stand at 18, where a search would find them first.
  EXPECT_EQ(search::snippet(e, 200), "\u2026" + line300.substr(152, 144) + "\u2026");
  // Title-only matches have no snippet.
  EXPECT_EQ(search(std::vector<SearchEntry>{entry(0, "Ko", {"x"})}, "ko")[0].snippet, "");
  // Cut by characters: multi-byte text is never cut inside a character.
  std::string wide;
  // Each of these characters takes three bytes in UTF-8, so the match at character 200 starts at
  // byte 600. Reading the position as bytes would land in the wrong place.
  for (int i = 0; i < 200; ++i) wide += "\u6f22";
  wide += "KO";
  for (int i = 0; i < 200; ++i) wide += "\u5b57";
  const auto s = search::snippet(entry(0, "T", {wide}), 200);
  // The 96 characters after the start include the match itself: KO takes 2, which leaves 94. The
  // snippet also keeps the capitals of the page, although terms are matched in lower case.
  EXPECT_EQ(
      s, "\u2026" + [&] {
        std::string x;
        for (int i = 0; i < 48; ++i) x += "\u6f22";
        x += "KO";
        for (int i = 0; i < 94; ++i) x += "\u5b57";
        return x;
      }() + "\u2026");
}

TEST(Search, EqualScoresKeepPageOrderAndTermsMustAllMatch) {
  // Page 7 matches in its title and scores 60. Pages 3 and 9 each score 1 + 3 = 4 from the body,
  // so their order must come from the index.
  const std::vector<SearchEntry> index{entry(3, "B", {"ko"}), entry(7, "Ko", {""}),
                                       entry(9, "C", {"ko"})};
  const auto hits = search(index, "ko");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].page, 7);
  EXPECT_EQ(hits[1].page, 3);
  EXPECT_EQ(hits[2].page, 9);
  // A query of white space has no terms and finds nothing, rather than matching every page.
  EXPECT_TRUE(search(index, "   ").empty());
  EXPECT_TRUE(search(index, "ko zzz").empty());
}

TEST(Search, ChordLinesAndCaptionsAreSearchableButSeeAlsoIsNot) {
  HelpPage page;
  page.lead = "lead";
  // The key table names just a command; its chord comes from the context passed to page_text,
  // which is why Save is bound below.
  page.blocks.push_back(block::KeyTable{{keymap::Action::Save}});
  page.blocks.push_back(block::Figure{{FigureChapter::Files, 2}});
  page.blocks.push_back(block::SeeAlso{{1, 2}});
  const keymap::KeyChord ctrl_s{.key = keymap::Key::S, .command = true};
  const std::vector<keymap::KeyBinding> bindings{{ctrl_s, keymap::Action::Save}};
  const PageContext ctx{bindings, false};
  // Captions come through a callback from figure to lines, so the test can supply text of its own
  // without the real captions.
  const auto captions = [](FigureId f) {
    return std::vector<std::string>{"a caption of figure " + std::to_string(f.number)};
  };
  const auto lines = search::page_text(page, ctx, captions);
  const SearchEntry e = index_entry(5, "Page", lines);
  const std::vector<SearchEntry> index{e};
  const auto ctrl = search(index, "ctrl");
  ASSERT_EQ(ctrl.size(), 1u);
  // The chord is a line of its own in the page text, so the snippet is the bare chord.
  EXPECT_EQ(ctrl[0].snippet, "Ctrl+S");
  EXPECT_EQ(search(index, "caption").size(), 1u);
  // The titles of the linked pages are not part of the text.
  EXPECT_EQ(e.body.find(page_title(1)), std::string::npos);
}

TEST(Search, BadQueriesNeverFail) {
  // The real pages are indexed so that the odd queries run against the full text and not a toy
  // entry.
  const auto index = search::build_index(search::all_pages(), PageContext{});
  EXPECT_TRUE(search(index, std::string(10000, ' ')).empty());
  (void)search(index, std::string(10000, 'a'));
  (void)search(index, "e\u0301\u0301\u0301");
  (void)search(index, "\xFF\xFE ko \xC3");
  // The long term, the stacked accents and the broken UTF-8 have no expected hits; returning from
  // each call is what is checked.
  SUCCEED();
}

TEST(Search, IndexBuildAndSearchBudgets) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  // Each language gets a new index, since page text contains words from the interface language.
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    // The fastest of five builds is kept, which filters out rounds slowed by other work on the
    // machine. The start value is just larger than any real time.
    double build = 1e9;
    std::vector<SearchEntry> index;
    for (int round = 0; round < 5; ++round) {
      const auto t0 = std::chrono::steady_clock::now();
      index = search::build_index(search::all_pages(), ctx);
      build = std::min(
          build,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    ASSERT_EQ(index.size(), PAGE_COUNT);
    // 2u << 20 is 2,097,152 bytes, the upper limit for the whole index in each language.
    EXPECT_LT(search::index_bytes(index), 2u << 20);
    // The fastest round is taken per query and the slowest query per language, so the printed
    // figure points to a costly query and not to a disturbed round.
    double worst = 0;
    for (std::string q : {"k", "ko", "the", "engine model", "ctrl", "zzzz", "e"}) {
      double best = 1e9;
      for (int round = 0; round < 5; ++round) {
        const auto a = std::chrono::steady_clock::now();
        (void)search(index, q);
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                      .count());
      }
      worst = std::max(worst, best);
    }
    std::cout << language << ": index build " << build << " ms, " << search::index_bytes(index)
              << " bytes, worst search " << worst << " ms\n";
  }
  // The language outlives this test, so English is put back for the tests that run after it.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::help
