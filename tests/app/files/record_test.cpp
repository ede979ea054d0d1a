#include "app/files/record.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>

#include "services/log_capture.h"
#include "sgf/parser.h"
#include "sgf/tree.h"
#include "support.h"
#include "support/big_records.h"

namespace tavro::app::files {
namespace {

using tavro::testing::TempDir;
using tavro::testing::write_file;
using testing::English;

class Reading : public testing::English {};

TEST_F(Reading, LoadErrorKinds) {
  struct Case {
    std::string bytes;
    const char* name;
    const char* kind;
    const char* arg;  // "line=3" and the like, or empty
  };
  const Case cases[] = {
      {"(;GM[1]\n;B[aa]\n;C[never closed", "a.sgf", "unterminated", "3"},
      {"(;GM[2]SZ[19])", "a.sgf", "not-go", ""},
      {"(;SZ[26])", "a.sgf", "too-large", ""},
      {"", "a.sgf", "no-games", ""},
      {"no record here", "a.sgf", "no-games", ""},
      {"x\n", "a.ngf", "too-few-lines", "NGF"},
  };
  for (const auto& c : cases) {
    auto r = read_record(c.bytes, c.name);
    ASSERT_FALSE(r) << c.bytes;
    auto args = load_error_kind(r.error());
    EXPECT_EQ(args.kind, c.kind) << c.bytes;
    EXPECT_EQ(args.max, "25");
    if (std::string_view(c.kind) == "unterminated") {
      EXPECT_EQ(args.line, c.arg);
    }
    if (std::string_view(c.kind) == "too-few-lines") {
      EXPECT_EQ(args.format, "NGF");
      EXPECT_FALSE(args.found.empty());
      EXPECT_FALSE(args.needed.empty());
    }
  }
}

TEST_F(Reading, ErrorTexts) {
  LoadError unterminated =
      load_error::Sgf{sgf::SgfError{sgf::SgfErrorKind::UnterminatedValue, 9}, 3};
  EXPECT_EQ(load_error_text(unterminated, "/g/a.sgf"),
            "Could not open /g/a.sgf: a value that starts on line 3 is never closed");
  EXPECT_EQ(paste_error_text(load_error::NoGames{}),
            "Could not paste the record: the text contains no games");
  EXPECT_EQ(load_error_clause(load_error::NoGames{}), "the file contains no games");
  EXPECT_EQ(load_error_clause(load_error::Io{"Permission denied"}), "Permission denied");
  EXPECT_EQ(load_error_text(load_error::Game{game::game_error::BoardTooLarge{}}, "/b.sgf"),
            "Could not open /b.sgf: the board is larger than 25×25");
}

TEST_F(Reading, CollectionOpensTheFirstGameAndKeepsTheOthersAsRead) {
  std::string second = "(;GM[1]SZ[9]PB[Second]\n;B[cc])";
  std::string third = "(;GM[1]SZ[9]C[third \\] game]  ;W[dd])";
  std::string text = "(;GM[1]SZ[19]PB[First];B[pd])\n" + second + "\n" + third + "\n";
  auto r = read_record(text, "three.sgf");
  ASSERT_TRUE(r) << to_string(r.error());
  EXPECT_EQ(r->extra_games, 2u);
  EXPECT_EQ(r->game.info().black, "First");
  EXPECT_EQ(r->collection_rest, second + "\n" + third + "\n");
  ASSERT_FALSE(r->warnings.empty());
  EXPECT_EQ(r->warnings.back(), "the file holds 2 more games, which were not opened");

  auto applied = document_for(*r, incoming::File{"/g/three.sgf"});
  EXPECT_EQ(applied.document.origin, DocumentOrigin{origin::Imported{"/g/three.sgf"}});
  EXPECT_FALSE(applied.document.path);
  EXPECT_EQ(applied.document.collection_rest, r->collection_rest);
  EXPECT_EQ(document_name(applied.document), "three.sgf · imported");
}

// What a reader leaves for its caller to free is the text the game was read from and the tree it
// was taken out of; the game is the one the plain reader gives.
TEST_F(Reading, ReadingWithLeftoversGivesTheSameGameAndKeepsTheTextAndTree) {
  const std::string text = "(;GM[1]SZ[9]PB[Ann];B[cc]C[one](;W[dd]N[two])(;W[ee]))(;SZ[9];B[aa])";
  RecordLeftovers left;
  auto kept = read_record(text, "a.sgf", left);
  auto plain = read_record(text, "a.sgf");
  ASSERT_TRUE(kept && plain);
  EXPECT_EQ(kept->game.extract_subtree(kept->game.root()),
            plain->game.extract_subtree(plain->game.root()));
  EXPECT_EQ(kept->collection_rest, plain->collection_rest);
  EXPECT_EQ(kept->warnings, plain->warnings);
  EXPECT_EQ(left.text, text);
  ASSERT_EQ(left.games.size(), 2U);
  // The first game's texts moved into the game; its shape stays until the caller drops it.
  EXPECT_TRUE(left.games[0].properties.empty());
  EXPECT_EQ(sgf::count_nodes(left.games[0]), 4U);
  EXPECT_TRUE(left.bytes.empty());  // the caller's own, when it keeps them there
}

// Bytes the caller keeps in the leftovers are read as the same bytes passed alone; when they are
// UTF-8 already they become the leftover text without a copy.
TEST_F(Reading, BytesKeptInTheLeftoversAreReadInPlace) {
  const std::string utf8 =
      "(;GM[1]CA[UTF-8]PB[Müller];B[cc]C[a comment long enough](;W[dd])(;W[ee]))";
  const std::string latin1 = "(;GM[1]CA[ISO-8859-1]PB[M\xFCller];B[cc]C[a comment long enough])";
  for (const std::string* text : {&utf8, &latin1}) {
    RecordLeftovers left;
    left.bytes = *text;
    const char* buffer = left.bytes.data();
    auto kept = read_record(left.bytes, "a.sgf", left);
    auto plain = read_record(*text, "a.sgf");
    ASSERT_TRUE(kept && plain);
    EXPECT_EQ(kept->game.extract_subtree(kept->game.root()),
              plain->game.extract_subtree(plain->game.root()));
    EXPECT_EQ(kept->warnings, plain->warnings);
    EXPECT_EQ(*kept->game.node(kept->game.root()).first_value("PB"), "Müller");
    EXPECT_EQ(left.text.data() == buffer, text == &utf8);
  }
}

TEST(RecordText, PlainAscii) {
  EXPECT_TRUE(plain_ascii(""));
  EXPECT_TRUE(plain_ascii("(;GM[1]C[nothing but ASCII, \x7F included: \x7F])"));
  // A byte of 0x80 or more anywhere: in the first word, past whole words, in the tail.
  const std::string long_ascii(37, 'a');
  for (std::size_t at : {0UL, 7UL, 8UL, 15UL, 31UL, 32UL, 36UL}) {
    std::string t = long_ascii;
    t[at] = '\x80';
    EXPECT_FALSE(plain_ascii(t)) << at;
    t[at] = '\xFF';
    EXPECT_FALSE(plain_ascii(t)) << at;
  }
  EXPECT_TRUE(plain_ascii(long_ascii));
}

// The characters beyond ASCII of the texts the window shows: game information first, then the
// nodes' names and comments in the tree's order, each character once; other properties, invalid
// bytes and ASCII bring none.
TEST(RecordText, RecordCharacters) {
  struct Case {
    const char* record;
    const char* all;        // looking at every node
    const char* info_only;  // with the nodes' texts known to be ASCII
  };
  const Case cases[] = {
      {"(;SZ[9];B[aa];W[bb]C[plain])", "", ""},
      {"(;SZ[9]PB[김]PW[Kim 김]GN[名局];B[aa]C[名人])", "김名局人", "김名局"},
      {"(;SZ[9]EV[é]PC[ü]RE[ø]GC[ß]BR[初]WR[段];B[aa])", "éüøß初段", "éüøß初段"},
      {"(;SZ[9];B[aa]N[一]C[二](;W[bb]C[三])(;W[cc]N[四]C[一五]))", "一二三四五", ""},
      // Properties the window does not show as text.
      {"(;SZ[9]DT[２０２６];B[aa]LB[aa:Ω]TB[aa])", "", ""},
  };
  for (const auto& c : cases) {
    auto r = read_record(c.record, "a.sgf");
    ASSERT_TRUE(r) << c.record;
    EXPECT_EQ(record_characters(r->game), c.all) << c.record;
    EXPECT_EQ(record_characters(r->game, RecordCharactersNodes::PlainAscii), c.info_only)
        << c.record;
  }
  // Bytes that start no character are passed over, the characters around them kept.
  auto game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  auto props = game.node(game.root()).properties;
  props.push_back(game::Property{"C", {"\xFF一\xC3 \xE4\xBA二"}});
  game.set_properties(game.root(), std::move(props));
  EXPECT_EQ(record_characters(game), "一二");
}

TEST_F(Reading, SplitCollectionRespectsValues) {
  auto ranges = split_collection("(;C[a(b)])x(;C[)\\]])");
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0], (std::pair<std::size_t, std::size_t>{0, 10}));
  EXPECT_EQ(ranges[1].first, 11u);
}

TEST_F(Reading, UnreadableAnalysisOfTwoNodesGivesOneClause) {
  auto r = read_record("(;GM[1]SZ[9];B[aa]TVA[garbage];W[bb]TVA[more garbage])", "a.sgf");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->warnings.size(), 1u);
  EXPECT_NE(
      r->warnings[0].find("the analysis of 2 positions could not be read, the first at move 1"),
      std::string::npos)
      << r->warnings[0];
}

// What a damaged or odd record still opens as, and the warning that says what was lost.
TEST_F(Reading, OddRecordsOpenWithTheirWarnings) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string black, white;  // as read
    std::uint8_t size;
    const char* warning;  // a part of one warning, or empty for none of these two kinds
  };
  const Case cases[] = {
      {"a stray byte in declared UTF-8", "(;CA[UTF-8]GM[1]PB[柯洁]PW[Lee\x80]C[中文评论])", "柯洁",
       "Lee\xEF\xBF\xBD", 19, "one character could not be read as UTF-8 and shows as �"},
      {"a mail header before the record", "Date: Mon, 1 Jan 2024 (JST)\n\n(;GM[1]SZ[9]PB[a];B[aa])",
       "a", "", 9, ""},
      {"a size of 0", "(;GM[1]SZ[0])", "", "", 19,
       "the board size “0” cannot be read; the game is shown on 19 × 19"},
      {"a side of 0", "(;GM[1]SZ[19:0])", "", "", 19, "the board size “19:0” cannot be read"},
  };
  for (const auto& c : cases) {
    auto r = read_record(c.bytes, "a.sgf");
    ASSERT_TRUE(r) << c.what << ": " << to_string(r.error());
    EXPECT_EQ(r->extra_games, 0u) << c.what;
    EXPECT_EQ(r->game.info().black.value_or(""), c.black) << c.what;
    EXPECT_EQ(r->game.info().white.value_or(""), c.white) << c.what;
    EXPECT_EQ(r->game.width(), c.size) << c.what;
    const auto found = std::any_of(r->warnings.begin(), r->warnings.end(), [&](const auto& w) {
      return w.find(c.warning) != std::string::npos;
    });
    if (*c.warning != '\0') {
      EXPECT_TRUE(found) << c.what;
    }
    for (const auto& w : r->warnings) {
      if (*c.warning == '\0') {
        EXPECT_EQ(w.find("could not be read as"), std::string::npos) << c.what << ": " << w;
        EXPECT_EQ(w.find("board size"), std::string::npos) << c.what << ": " << w;
      }
    }
  }
  // A size that is not a number at all is said once, by the value's own warning.
  auto typed = read_record("(;GM[1]SZ[abc])", "a.sgf");
  ASSERT_TRUE(typed);
  EXPECT_EQ(std::count_if(typed->warnings.begin(), typed->warnings.end(),
                          [](const auto& w) {
                            return w.find("SZ") != std::string::npos ||
                                   w.find("abc") != std::string::npos;
                          }),
            1)
      << ::testing::PrintToString(typed->warnings);
}

// A record with a warning on each of 3,000 nodes: the log gets the first 100 of the kind and one
// line with how many more, and the worded warnings keep their cap.
TEST_F(Reading, ManyWarningsAreLoggedWithABound) {
  std::string text = "(;GM[1]SZ[19]";
  for (int i = 0; i < 3000; ++i) text += ";B[aa]KM[x]";
  text += ")";
  services::testing::LogCapture log;
  auto r = read_record(text, "a.sgf");
  ASSERT_TRUE(r);
  std::size_t each = 0, more = 0;
  for (const auto& line : log.lines()) {
    if (line.message.starts_with("record warning at offset")) ++each;
    if (line.message.starts_with("2900 more record warnings like")) ++more;
  }
  EXPECT_EQ(each, 100u);
  EXPECT_EQ(more, 1u);
  EXPECT_LE(r->warnings.size(), 200u);
}

// A record of 100,000 warnings of two kinds opens at once: two lines of "more", and the
// reading takes well under a second of this thread's time (a few under the sanitizers; a
// quadratic reading would take minutes).
TEST_F(Reading, HundredThousandWarningsOpenWithoutDelay) {
  std::string text = "(;GM[1]SZ[19]";
  for (int i = 0; i < 50000; ++i) text += ";B[aa]KM[x]C[a][b]";
  text += ")";
  services::testing::LogCapture log;
  timespec start{}, end{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  auto r = read_record(text, "a.sgf");
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  ASSERT_TRUE(r);
  const double seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                         static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
  EXPECT_LT(seconds, 10.0);
  std::size_t each = 0, more = 0;
  for (const auto& line : log.lines()) {
    if (line.message.starts_with("record warning at offset")) ++each;
    if (line.message.starts_with("49900 more record warnings like")) ++more;
  }
  EXPECT_EQ(each, 200u);
  EXPECT_EQ(more, 2u);
  EXPECT_LE(r->warnings.size(), 200u);
}

TEST_F(Reading, WarningsMore) {
  EXPECT_EQ(warnings_more({}), std::nullopt);
  auto three = warnings_more({"a", "b", "c"});
  ASSERT_TRUE(three);
  EXPECT_NE(three->find("c"), std::string::npos);
  EXPECT_EQ(three->find("more"), std::string::npos);
  auto four = warnings_more({"a", "b", "c", "dropped"});
  ASSERT_TRUE(four);
  EXPECT_EQ(four->find("dropped"), std::string::npos);
  EXPECT_NE(four->find("one more"), std::string::npos) << *four;
}

TEST(Offer, OnlyUnsavedEditsOrASalvagedPasteAsk) {
  struct Case {
    bool modified;
    IncomingGame incoming;
    bool warnings;
    Offer expected;
  };
  const Case cases[] = {
      {false, incoming::File{"/a.sgf"}, false, Offer::ApplyNow},
      {false, incoming::File{"/a.sgf"}, true, Offer::ApplyNow},
      {true, incoming::File{"/a.sgf"}, false, Offer::AskFirst},
      {false, incoming::Paste{}, false, Offer::ApplyNow},
      {false, incoming::Paste{}, true, Offer::AskFirst},
      {true, incoming::Paste{}, false, Offer::AskFirst},
      {false, incoming::Server{"S", "B", "W"}, true, Offer::ApplyNow},
      {true, incoming::New{}, false, Offer::AskFirst},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(offer_game(c.modified, c.incoming, c.warnings), c.expected) << "case " << i;
  }
}

TEST(Offer, OnlyTheNewestLoadApplies) {
  LoadTickets tickets;
  auto a = tickets.start();
  auto b = tickets.start();
  EXPECT_FALSE(tickets.is_current(a));  // A finishing after B is dropped
  EXPECT_TRUE(tickets.is_current(b));
}

TEST_F(Reading, ImportedFileAndServerNotices) {
  auto gib = read_record("(;GM[1]SZ[19];B[pd])", "a.sgf");
  ASSERT_TRUE(gib);
  gib->format = sgf::RecordFormat::GIB;
  auto a = document_for(*gib, incoming::File{"/g/x.gib"});
  EXPECT_EQ(a.notice, "Imported x.gib");
  EXPECT_EQ(a.document.origin, DocumentOrigin{origin::Imported{"/g/x.gib"}});
  EXPECT_FALSE(a.document.modified);

  auto s = document_for(*gib, incoming::Server{"Pernavo", "A", "B"});
  EXPECT_EQ(s.level, NoticeLevel::Info);
  EXPECT_EQ(s.notice, "Opened A vs B from Pernavo");
}

TEST_F(Reading, FilesThatAreNotRegularOrTooLargeAreRefused) {
  TempDir dir;
  auto fifo = dir / "game.sgf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto r = read_record_file(fifo);  // must not block
  ASSERT_FALSE(r);
  EXPECT_EQ(load_error_kind(r.error()).error, "not a regular file");

  write_file(dir / "big.sgf", std::string(2048, 'x'));
  auto big = read_record_file(dir / "big.sgf", 1024);
  ASSERT_FALSE(big);
  EXPECT_EQ(load_error_kind(big.error()).kind, "unreadable");

  auto missing = read_record_file(dir / "missing.sgf");
  ASSERT_FALSE(missing);
  EXPECT_FALSE(load_error_kind(missing.error()).error.empty());

  EXPECT_FALSE(read_record_file(dir.path()));  // a folder
}

TEST_F(Reading, DragHoverText) {
  EXPECT_EQ(drag_hover_text(std::filesystem::path("/x/notes.txt"), true),
            (std::pair<std::string, bool>{"notes.txt is not a game record", false}));
  EXPECT_EQ(drag_hover_text(std::filesystem::path("/x/GAME.SGF"), true),
            (std::pair<std::string, bool>{"Drop to open GAME.SGF", true}));
  EXPECT_EQ(drag_hover_text(std::filesystem::path("/x/GAME.SGF"), false), std::nullopt);
  EXPECT_EQ(drag_hover_text(std::nullopt, true), std::nullopt);
}

}  // namespace
}  // namespace tavro::app::files
