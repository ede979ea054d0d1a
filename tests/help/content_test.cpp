// Every page of the manual, built with each kind of key bindings in English and in the
// pseudo-locale: no message is missing, the markup pairs, the links lead elsewhere and the blocks
// are the ones the page is made of.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/overloaded.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/search.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

namespace tavro::help {
namespace {

using keymap::Action;

// The blocks of each written page, one letter a block: H heading, P paragraph, N numbered steps,
// B bullets, T table, K key table, I tip, W warning, F figure, R command buttons, S see also.
const std::map<PageId, std::string> KINDS = {
    {0, "PFHPTHPTPPHBIS"},
    {1, "FNHKIS"},
    {2, "PHNPHNPWHPFHPTRIS"},
    {3, "HNHPPHPPHPRS"},
    {11, "FHTHPTPHFBKIS"},
    {12, "FHTPHPFTHBKS"},
    {13, "FHNPHPBPHTIS"},
    {14, "FHPTHPBWKS"},
    {15, "FPBHPWKS"},
    {16, "FPTIKS"},
    {17, "FPBPKS"},
    {18, "HFPTPHFPTHPKHPKIS"},
    {19, "FHNPHTHPTHFTHPFTIS"},
    {25, "FHTHPTPHBHPHPPIS"},
    {26, "FPTPPHKHPPIS"},
    {27, "FNHPPHPIKS"},
    {28, "FHPHNHBHPIKS"},
    {29, "HPFTPRHPWHPFS"},
    {30, "FHNTBHPFTPWS"},
    {31, "FNHTHPPIIHPKHPBS"},
    {32, "FTPHPHPFHPTIRS"},
    {33, "FHPHPHPBHTHPPIWS"},
    {34, "FHPTPHBHNPRIWS"},
    {35, "HPFPHPTFPHPHPHPTWS"},
    {36, "FHPFPPHBHPIWS"},
    {37, "FHPTHFTIHPKHPTKIHPFKS"},
    {38, "PPPHBHPTIHPFS"},
    {39, "FHPTPHTPHPTHPS"},
    {42, "FHTHTHFTHPTPHPFS"},
    {43, "FHPTHTPTHTHPTWHNIS"},
    {45, "FHTPPPHPS"},
    {4, "FHNPPHPTHTIHPPHKPPS"},
    {5, "HFNPHPFTPHFPHFPHPKIWS"},
    {6, "FNHPFBHFPPKS"},
    {7, "FHNPHPWKIHPS"},
    {8, "FNPHBHPWKS"},
    {9, "FHNPHTRHPPHTHPPWKS"},
    {10, "FPHTHFTPHFNPWS"},
    {20, "FHKHTHPFPWIIS"},
    {21, "FHPPHPBHFKTIS"},
    {22, "FNHPKHPTPHPIWS"},
    {23, "FNKHPRIS"},
    {24, "FNHTPKIWS"},
    {51, "FHNHBHPHPHBKIWWS"},
    {52, "FTHBHPWPKS"},
    {53, "FHBPHNPPPHPKS"},
    {54, "FTPHPPHBKIS"},
    {55, "FNHPPPHPWKS"},
    {56, "FNHTHPPPIWKS"},
    {57, "FPKHTWIS"},
    {58, "FNHBHPHKPPS"},
    {59, "NRFHTHBPIS"},
    {60, "FKHBHBWIS"},
    {40, "FHTHBHPPHPFIS"},
    {41, "FHTHBFPKHPTWHPFS"},
    {44, "FPHTHTHTHTHTHPTHPHPFS"},
    {46, "PFHTHTHPHNHPWHPS"},
    {47, "PRFHPTHNPPIS"},
    {48, "FPPHTHTHTHTHTIS"},
    {49, "FHTPKHPKTPHPFS"},
    {50, "THPFS"},
    {61, "FHTHBHPTIHKS"},
    {62, "FPHPTTHTHPIS"},
    {63, "FHNHTHPTHPTHPWS"},
    {64, "PFHTHTPHPPHPPTHPIHKS"},
    {65, "PFHTHTHBIHKS"},
    {66, "HTPHPFBPHPIS"},
    {67, "HPPRPWHPFTIHPTHTFHTHPTHTS"},
    {68, "PRHTHTFHTFS"},
    {69, "RTPFTHPS"},
    {70, "RPFHTPHPTHBHNIWHTPPS"},
    {71, "RHTHPHPFTHNPHPTHTHPFIS"},
    {72, "PPFHTHNHTIS"},
    {73, "PFHTHNWIS"},
    {74, "PFTHTPHNWS"},
    {75, "PFHTHNRS"},
    {76, "PPPFHPTHTPIS"},
    {77, "HPTPFHPRHPBFHPHPBPHPHKHKHKHKHKHKHKHKHKHKHKHKHKS"},
    {78, "PHPPHPHPHP"},
    {79, "PFHNPHTIHPTPWRS"},
    {80, "PFTHNPHTIRS"},
    {81, "PFTPPWRS"},
};

// Builds the string that KINDS is compared with, by using the variant's index as a position in
// LETTERS. The letters must therefore stand in the order of HelpBlock's alternatives: index 0
// gives H, 4 gives T, 10 gives S. A new alternative needs its letter at its own index, and a
// reordered one changes the strings of the pages that use it. The lead is not a block, so it has
// no letter.
std::string kinds_of(const HelpPage& page) {
  static constexpr char LETTERS[] = "HPNBTKIWFRS";
  std::string out;
  for (const HelpBlock& b : page.blocks) out += LETTERS[b.index()];
  return out;
}

// Every text of a page that is drawn with its markup.
std::vector<std::string> texts_of(const HelpPage& page) {
  // The lead comes first because it is stored apart from the blocks but is drawn with markup like
  // them.
  std::vector<std::string> out{page.lead};
  for (const HelpBlock& b : page.blocks) {
    // Key tables, figures, command buttons and see-also blocks fall to the generic lambda at the
    // end and add nothing. A new kind of block with marked-up text needs its own lambda here, or
    // its texts would go unchecked without a failure.
    std::visit(
        base::overloaded{
            [&](const block::Heading& h) { out.push_back(h.text); },
            [&](const block::Paragraph& p) { out.push_back(p.text); },
            [&](const block::Tip& p) { out.push_back(p.text); },
            [&](const block::Warning& p) { out.push_back(p.text); },
            [&](const block::Steps& s) { out.insert(out.end(), s.items.begin(), s.items.end()); },
            [&](const block::Bullets& s) { out.insert(out.end(), s.items.begin(), s.items.end()); },
            [&](const block::Table& t) {
              // Term and description go in as separate texts, so markers have to pair within one
              // cell; a run opened in the term cannot be closed in the description.
              for (const auto& r : t.rows) {
                out.push_back(r.term);
                out.push_back(r.description);
              }
            },
            [](const auto&) {},
        },
        b);
  }
  return out;
}

// Whether every start marker is closed by its own end marker before another marker comes.
bool balanced(std::string_view text) {
  // Holds the start marker that still waits for its end, or 0 when no run is open. The text is
  // walked by code points rather than bytes, as a marker takes three bytes in UTF-8.
  char32_t open = 0;
  for (char32_t c : chars_of(text)) {
    if (c == 0xE000 || c == 0xE002) {
      // Runs do not nest: a second start marker inside an open run fails, even if both are closed
      // later.
      if (open != 0) return false;
      open = c;
    } else if (c == 0xE001 || c == 0xE003) {
      // An end marker's code point is its start marker's plus one, so E000 pairs with E001 and
      // E002 with E003. A name closed by E001 fails here, and so does an end marker with nothing
      // open, since 0 matches neither start.
      if (open != c - 1) return false;
      open = 0;
    }
  }
  // A start marker that is still open when the text ends counts as unbalanced.
  return open == 0;
}

// One way of binding the keys, with the platform flag that goes into the page context; the name is
// there for failure messages.
struct Bindings {
  std::string name;
  std::vector<keymap::KeyBinding> bindings;
  bool mac = false;
};

std::vector<Bindings> binding_cases() {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  // Differs from the "none" case: there the list has no records, while here each action has a
  // record whose chord is empty. A lookup that finds a record must still cope with having no key
  // to show.
  std::vector<keymap::KeyBinding> unbound;
  for (Action a : keymap::ALL_ACTIONS) unbound.push_back(keymap::KeyBinding{std::nullopt, a});
  return {{"none", {}, false},
          {"katrain", katrain.bindings, false},
          {"katrain-mac", katrain.bindings, true},
          {"unbound", unbound, false}};
}

// Runs the tests once per language tag. The language is state shared by the whole process, so
// TearDown puts English back for the tests that compare English wording.
class Content : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse(GetParam())}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_P(Content, EveryPageIsWholeUnderEveryKindOfBindings) {
  // A missing message is recognised by its id standing in square brackets: lower-case words joined
  // by at least one hyphen, with an optional attribute after a dot. [board-menu-panel] matches,
  // while [Ctrl] or [x] does not, so ordinary text in brackets passes.
  const std::regex missing(R"(\[[a-z][a-z0-9]*(-[a-z0-9]+)+(\.[a-z-]+)?\])");
  for (const Bindings& b : binding_cases()) {
    const PageContext ctx{b.bindings, b.mac};
    for (PageId id = 0; id < PAGE_COUNT; ++id) {
      // The expectations below do not say which page or bindings they are about, so the trace adds
      // both to a failure.
      SCOPED_TRACE(b.name + " page " + std::to_string(id));
      const HelpPage page = page_content(id, ctx);
      EXPECT_FALSE(std::regex_search(page_title(id), missing)) << page_title(id);
      EXPECT_FALSE(std::regex_search(chapter_title(chapter_of_page(id)), missing));
      for (const std::string& text : texts_of(page)) {
        EXPECT_FALSE(std::regex_search(text, missing)) << text;
        EXPECT_TRUE(balanced(text)) << text;
      }
      for (const HelpBlock& block : page.blocks) {
        // A page may do without a see-also block, as page 78 does, but a block that is there needs
        // at least one link, and its links must be existing pages other than the page itself.
        if (const auto* see = std::get_if<block::SeeAlso>(&block)) {
          EXPECT_FALSE(see->pages.empty());
          for (PageId to : see->pages) {
            EXPECT_LT(to, PAGE_COUNT);
            EXPECT_NE(to, id);
          }
        }
      }
      // KINDS also serves as the list of written pages. It has an entry for each id from 0 to 81,
      // so the else branch is for a page added without one: until it is entered there, it must
      // report itself unwritten and have no blocks.
      if (auto it = KINDS.find(id); it != KINDS.end()) {
        EXPECT_EQ(kinds_of(page), it->second);
        EXPECT_FALSE(page.lead.empty());
      } else {
        EXPECT_FALSE(page_written(id));
        EXPECT_TRUE(page.blocks.empty());
      }
    }
  }
}

// The last argument names the test instances. GoogleTest does not accept the hyphen of "en-XA" in
// a name, hence "pseudo". Names must also be unique, so a third language needs a name of its own
// in this lambda.
INSTANTIATE_TEST_SUITE_P(Languages, Content, ::testing::Values("en", "en-XA"),
                         [](const auto& info) { return info.param == "en" ? "en" : "pseudo"; });

TEST(Contents, CoverEveryPageOnceInChapterOrder) {
  std::vector<int> seen(PAGE_COUNT, 0);
  PageId next = 0;
  EXPECT_EQ(CONTENTS[1].chapter, Chapter::Layout);
  for (const ContentsRow& row : CONTENTS) {
    // A row has to start right where the one before it ended, which rules out both gaps and
    // overlaps. The range of a row includes its last page.
    EXPECT_EQ(row.first, next);
    for (PageId p = row.first; p <= row.last; ++p) {
      ++seen[p];
      EXPECT_EQ(chapter_of_page(p), row.chapter) << int(p);
    }
    next = static_cast<PageId>(row.last + 1);
  }
  // Without this a table that stops early would still pass the loop, as its rows would follow each
  // other correctly up to that point.
  EXPECT_EQ(next, PAGE_COUNT);
  for (int n : seen) EXPECT_EQ(n, 1);
  // The loop only compares the table with chapter_of_page, and the two could agree on a wrong
  // chapter. These literals tie them to known pages and titles.
  EXPECT_EQ(chapter_of_page(4), Chapter::Layout);
  EXPECT_EQ(chapter_of_page(11), Chapter::Board);
  EXPECT_EQ(chapter_title(Chapter::Layout), "Customizing your layout");
  EXPECT_EQ(page_title(0), "Welcome to Tavro.AI");
}

TEST(Contents, ABytePastTheLastPageIsTheWelcome) {
  // 81 is the last page, so it maps to itself, and 82 is the first value that falls back to page
  // 0.
  EXPECT_EQ(page_from_byte(81), 81);
  EXPECT_EQ(page_from_byte(82), 0);
  EXPECT_EQ(page_from_byte(255), 0);
  // The title and the content apply the same fallback themselves, so an id that did not go through
  // page_from_byte still gives the welcome page.
  EXPECT_EQ(page_title(255), page_title(0));
  EXPECT_EQ(kinds_of(page_content(255, PageContext{})), KINDS.at(0));
}

TEST(Pages, ShortcutsNameEveryCommandOnceAndEscOnlyWhenPlainEscIsBound) {
  const auto katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  // Counts over the whole page rather than per table, so a command listed in two key tables gets
  // 2.
  const auto count_commands = [](const HelpPage& page) {
    std::map<Action, int> n;
    for (const HelpBlock& b : page.blocks)
      if (const auto* k = std::get_if<block::KeyTable>(&b))
        for (Action a : k->actions) ++n[a];
    return n;
  };
  const HelpPage page = page_content(77, PageContext{katrain.bindings, false});
  ASSERT_EQ(page.blocks.size(), 47u);
  const auto n = count_commands(page);
  // The size shows that no command is left out, and the counts of 1 below show that none is
  // repeated; either check alone would miss the other mistake.
  EXPECT_EQ(n.size(), keymap::ACTION_COUNT);
  for (const auto& [a, c] : n) EXPECT_EQ(c, 1) << keymap::name(a);
  const auto esc_bullets = [](const HelpPage& p) {
    // Block 16 is the second B in the KINDS string of page 77. If it were another kind, std::get
    // would throw and fail the test.
    return std::get<block::Bullets>(p.blocks[16]).items;
  };
  const keymap::KeyChord esc{.key = keymap::Key::Escape};
  keymap::KeyChord shift_esc = esc;
  shift_esc.shift = true;
  // StopAll's first record has no chord and its second has Esc, so a later record must be enough
  // to add the sixth bullet. Quit has the same chord, yet the bullet has to name StopAll.
  const std::vector<keymap::KeyBinding> plain{
      {std::nullopt, Action::StopAll}, {esc, Action::StopAll}, {esc, Action::Quit}};
  const std::vector<keymap::KeyBinding> shifted{{shift_esc, Action::StopAll}};
  const auto with_plain = esc_bullets(page_content(77, PageContext{plain, false}));
  ASSERT_EQ(with_plain.size(), 6u);
  EXPECT_NE(with_plain[5].find(strip_markup(keymap::label(Action::StopAll).name)),
            std::string::npos);
  // Shift+Esc is not plain Esc, so the page keeps its five fixed bullets, just as it does with no
  // bindings.
  EXPECT_EQ(esc_bullets(page_content(77, PageContext{shifted, false})).size(), 5u);
  EXPECT_EQ(esc_bullets(page_content(77, PageContext{})).size(), 5u);
}

TEST(Pages, EngineWindowListsTheSevenBackendsEverywhere) {
  // The page stays in a local because the two row references below point into its blocks.
  const HelpPage page = page_content(71, PageContext{});
  const auto& backends = std::get<block::Table>(page.blocks[14]).rows;
  ASSERT_EQ(backends.size(), 7u);
  EXPECT_EQ(backends[0].term, "CUDA (NVIDIA GPU)");
  EXPECT_EQ(backends[6].term, "Eigen (CPU)");
  EXPECT_EQ(backends[5].description, backends[6].description);
  const auto& parts = std::get<block::Table>(page.blocks[8]).rows;
  ASSERT_EQ(parts.size(), 7u);
  EXPECT_EQ(parts[0].term, "1  Backend");
  EXPECT_EQ(parts[6].term, "7  Remove");
}

TEST(Pages, FileBrowserPathKeyFollowsTheAppleFlag) {
  const auto path_row = [](bool mac) {
    const HelpPage page = page_content(62, PageContext{{}, mac});
    return std::get<block::Table>(page.blocks[7]).rows[5].term;
  };
  // No bindings are passed, so the key shown can come from the platform flag alone.
  EXPECT_EQ(path_row(false), key_marked("Ctrl+L"));
  EXPECT_EQ(path_row(true), key_marked("Cmd+L"));
}

TEST(Pages, TableSizesOfTheFilesChapter) {
  const PageContext ctx{};
  // The second argument counts blocks of all kinds from 0, as KINDS does: in page 61,
  // FHTHBHPTIHKS, the letters at 2 and 7 are the tables.
  const auto rows = [&](PageId id, std::size_t block) {
    return std::get<block::Table>(page_content(id, ctx).blocks[block]).rows.size();
  };
  EXPECT_EQ(rows(61, 2), 9u);
  EXPECT_EQ(rows(61, 7), 3u);
  EXPECT_EQ(rows(62, 4), 8u);
  EXPECT_EQ(rows(62, 5), 4u);
  EXPECT_EQ(rows(62, 7), 10u);
  EXPECT_EQ(rows(63, 4), 4u);
  EXPECT_EQ(rows(64, 5), 6u);
  EXPECT_EQ(rows(66, 1), 3u);
  const auto saving = page_content(64, ctx);
  EXPECT_EQ(std::get<block::Table>(saving.blocks[5]).rows[1].term, "TVA");
}

TEST(Pages, NoKeyOnTheFirstRecordNamesTheMenuPlace) {
  const keymap::KeyChord f1{.key = keymap::Key::F1};
  // The tip goes by the action's first record: when that has no chord, it gives the menu place
  // even though a later record has F1. The Esc bullet of the shortcuts page differs, as there a
  // later record counts.
  const std::vector<keymap::KeyBinding> chordless_first{{std::nullopt, Action::ShowHelp},
                                                        {f1, Action::ShowHelp}};
  const std::vector<keymap::KeyBinding> bound{{f1, Action::ShowHelp}};
  const auto tip = [](const std::vector<keymap::KeyBinding>& b) {
    return std::get<block::Tip>(page_content(0, PageContext{b, false}).blocks[12]).text;
  };
  EXPECT_NE(tip(bound).find(key_marked("F1")), std::string::npos);
  EXPECT_EQ(tip(chordless_first).find("F1"), std::string::npos);
  EXPECT_NE(tip(chordless_first).find(marked("Help \u203A Tavro.AI Help")), std::string::npos);
}

TEST(Pages, WelcomeMenuBarRowFollowsTheAppleFlag) {
  const auto row = [](bool mac) {
    return std::get<block::Table>(page_content(0, PageContext{{}, mac}).blocks[4])
        .rows[0]
        .description;
  };
  EXPECT_NE(row(true).find("system's menu bar"), std::string::npos);
  EXPECT_NE(row(false).find("not saved"), std::string::npos);
  EXPECT_EQ(row(true).find("not saved"), std::string::npos);
}

TEST(Pages, GoldenTextOfTheLogPage) {
  const HelpPage page = page_content(81, PageContext{});
  // These lines are written out in the test, so a run that rewrites the golden files leaves them
  // alone and a changed wording still shows here.
  const std::vector<std::string> lines = search::page_text(page, PageContext{}, {});
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "Help \u203A Logs shows what Tavro.AI has noted while it runs: the problems it met "
            "reading and saving files, updating, and the rest.");
  EXPECT_EQ(lines[1],
            "Each line has its time in UTC, its level and its message; resting the pointer on a "
            "message shows which part of Tavro.AI wrote it.");
}

// The words of every written page as search reads them, against a copy kept beside the tests:
// a changed message, a lost row or a reordered block shows as a difference of lines. Run with
// TAVRO_UPDATE_GOLDEN=1 to write the copies after a deliberate change of wording.
TEST(Pages, GoldenTextOfEveryWrittenPage) {
  // The path starts at the source tree, so an update changes the copies kept beside the tests
  // wherever the test is run from.
  const std::filesystem::path dir =
      std::filesystem::path(TAVRO_SOURCE_DIR) / "tests" / "help" / "golden";
  // Only the presence of the variable counts; TAVRO_UPDATE_GOLDEN=0 updates as well.
  const bool update = std::getenv("TAVRO_UPDATE_GOLDEN") != nullptr;
  for (const auto& [id, kinds] : KINDS) {
    const HelpPage page = page_content(id, PageContext{});
    std::string text;
    for (const std::string& line : search::page_text(page, PageContext{}, {})) text += line + "\n";
    const std::filesystem::path file = dir / ("page-" + std::to_string(id) + ".txt");
    if (update) {
      std::filesystem::create_directories(dir);
      // Written and read in binary mode, so line ends stay a bare newline on Windows too and the
      // comparison is byte for byte.
      std::ofstream(file, std::ios::binary) << text;
      // An update run compares nothing; the differences are then to be seen in the changed files.
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    // A missing copy ends the whole test here, so the pages with higher ids are not compared in
    // that run.
    ASSERT_TRUE(in) << "no golden text for page " << id << " at " << file;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str()) << "page " << id << " reads differently from " << file;
  }
}

}  // namespace
}  // namespace tavro::help
