/*
 * Pins down how a document's source is saved as JSON and read back, and how names, titles and
 * warnings are worked out from a document's path, origin and edit state. The JSON tests go from a
 * source value through serialize and deserialize, then from a live Document to a source and back
 * to a restored Document. The title tests start from Document::fresh and set just the fields a
 * rule depends on. The last test covers the path helpers, which work on names alone.
 */
#include "app/files/document.h"

#include <nlohmann/json.hpp>

#include "support.h"

namespace tavro::app::files {
namespace {

using testing::English;

TEST(DocumentSourceJson, EveryVariantRoundTrips) {
  const DocumentSource cases[] = {
      {source::Untitled{}},
      {source::File{"/games/Game.SGF"}},
      {source::Imported{"/games/x.gib"}},
      {source::Pasted{}},
      {source::Server{"Pernavo", "A", "B"}},
  };
  for (const auto& c : cases) {
    auto j = c.serialize();
    // The check must stop the test, because the next line dereferences the result. The streamed
    // text is evaluated on failure alone, so error() is not touched when a value is present.
    ASSERT_TRUE(j) << to_string(j.error());
    // Going through dumped text rather than the JSON value in memory also exercises escaping and
    // parsing.
    auto back = DocumentSource::deserialize(nlohmann::json::parse(j->dump()));
    ASSERT_TRUE(back) << to_string(back.error());
    EXPECT_EQ(*back, c) << j->dump();
  }
}

TEST(DocumentSourceJson, WrittenShapes) {
  // Comparing whole strings fixes the key order as well. The kind comes first and the fields
  // follow in their own order; a default nlohmann::json object would sort "black" ahead of "kind".
  EXPECT_EQ(DocumentSource{source::Untitled{}}.serialize()->dump(), R"({"kind":"untitled"})");
  EXPECT_EQ(DocumentSource{source::File{"/a.sgf"}}.serialize()->dump(),
            R"({"kind":"file","path":"/a.sgf"})");
  // The extra parentheses keep the commas inside the braces from being taken as macro argument
  // separators.
  EXPECT_EQ((DocumentSource{source::Server{"S", "B", "W"}}.serialize()->dump()),
            R"({"kind":"server","server":"S","black":"B","white":"W"})");
}

// JSON text has to be UTF-8 and the byte 0xff can never occur in it. Writing reports an error
// instead of storing an altered path that would no longer lead to the file.
TEST(DocumentSourceJson, PathThatIsNotUtf8CannotBeWritten) {
  auto r =
      DocumentSource{source::File{std::filesystem::path(std::string("/g/\xff.sgf"))}}.serialize();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, Error::Kind::InvalidPath);
  EXPECT_EQ(to_string(r.error()), "path contains invalid UTF-8 characters");
}

TEST(DocumentSourceJson, ReadingRules) {
  struct Case {
    const char* json;
    std::optional<DocumentSource> expected;  // none: an error
  };
  // Key order is free, and an array works too if it holds the kind and then the fields in order.
  // Keys the kind does not use are ignored, even with a wrong type, as in the pasted case with
  // path 3. The kind is matched by exact case, and a missing or mistyped field of its own is an
  // error.
  const Case cases[] = {
      {R"({"path":"/a.sgf","kind":"file"})", DocumentSource{source::File{"/a.sgf"}}},
      {R"(["server","S","B","W"])", DocumentSource{source::Server{"S", "B", "W"}}},
      {R"(["imported","/x.ngf"])", DocumentSource{source::Imported{"/x.ngf"}}},
      {R"({"kind":"file","path":"/a.sgf","extra":1})", DocumentSource{source::File{"/a.sgf"}}},
      {R"({"kind":"pasted","path":3})", DocumentSource{source::Pasted{}}},
      {R"({"kind":"file"})", std::nullopt},
      {R"({"kind":"File","path":"/a"})", std::nullopt},
      {R"({"path":"/a"})", std::nullopt},
      {R"({"kind":"file","path":7})", std::nullopt},
      {R"({"kind":"server","server":"S","black":"B"})", std::nullopt},
      {R"("file")", std::nullopt},
      {R"([])", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = DocumentSource::deserialize(nlohmann::json::parse(c.json));
    if (c.expected) {
      ASSERT_TRUE(r) << c.json << ": " << to_string(r.error());
      EXPECT_EQ(*r, *c.expected) << c.json;
    } else {
      EXPECT_FALSE(r) << c.json;
    }
  }
  // The error for an unknown kind has to list the accepted ones, in this order.
  auto unknown = DocumentSource::deserialize(nlohmann::json::parse(R"({"kind":"File"})"));
  ASSERT_FALSE(unknown);
  EXPECT_NE(to_string(unknown.error()).find("`untitled`, `file`, `imported`, `pasted`, `server`"),
            std::string::npos);
}

TEST(DocumentSourceJson, OfDocumentAndBack) {
  Document d = Document::fresh();
  EXPECT_EQ(DocumentSource::of_document(d), DocumentSource{source::Untitled{}});
  d.path = "/g/a.sgf";
  EXPECT_EQ(DocumentSource::of_document(d), DocumentSource{source::File{"/g/a.sgf"}});
  // The path set above is still there, so this shows that an origin wins over a path.
  d.origin = origin::Imported{"/g/a.gib"};
  EXPECT_EQ(DocumentSource::of_document(d), DocumentSource{source::Imported{"/g/a.gib"}});

  // Restoring goes the other way: the source becomes the origin, the warnings are carried over,
  // and the document starts as modified under an id of its own.
  auto restored = document_from_source(DocumentSource{source::Server{"S", "B", "W"}}, {"w"});
  EXPECT_TRUE(restored.modified);
  EXPECT_EQ(restored.warnings, std::vector<std::string>{"w"});
  EXPECT_EQ(restored.origin, (DocumentOrigin{origin::Server{"S", "B", "W"}}));
  EXPECT_NE(restored.id, d.id);
}

// The expected strings below are English wording, so these tests run on the English fixture.
class Titles : public testing::English {};

TEST_F(Titles, NamesAndTitlesOfEachKind) {
  struct Case {
    std::optional<std::filesystem::path> path;
    std::optional<DocumentOrigin> origin;
    const char* name;
  };
  // A path gives its last component with its case kept. An origin gives its own wording plus the
  // imported suffix, and with neither the name is Untitled.
  const Case cases[] = {
      {std::filesystem::path("/g/Game.SGF"), std::nullopt, "Game.SGF"},
      {std::nullopt, origin::Imported{"/g/x.gib"}, "x.gib · imported"},
      {std::nullopt, origin::Pasted{}, "pasted record · imported"},
      {std::nullopt, origin::Server{"Pernavo", "A", "B"}, "Pernavo: A vs B · imported"},
      {std::nullopt, std::nullopt, "Untitled"},
  };
  for (const auto& c : cases) {
    Document d = Document::fresh();
    d.path = c.path;
    d.origin = c.origin;
    EXPECT_EQ(document_name(d), c.name);
  }
  Document d = Document::fresh();
  d.path = "/g/Game.SGF";
  // The unsaved mark follows the flag passed in, as the same document is used for all four calls.
  // The window title puts a star in front, the bar title a dot behind.
  EXPECT_EQ(window_title(d, false), "Game.SGF — Tavro.AI");
  EXPECT_EQ(window_title(d, true), "*Game.SGF — Tavro.AI");
  EXPECT_EQ(bar_title(d, true), "Game.SGF •");
  EXPECT_EQ(bar_title(d, false), "Game.SGF");
}

TEST_F(Titles, UnsavedMessageByEditsAndAnalysis) {
  struct Case {
    bool modified;
    std::uint64_t revision;
    const char* id;
  };
  const Case cases[] = {{true, 1, "files-unsaved-edits-and-analysis"},
                        {true, 0, "files-unsaved-edits"},
                        {false, 1, "files-unsaved-analysis"},
                        {false, 0, "files-unsaved-nothing"}};
  for (const auto& c : cases) {
    Document d = Document::fresh();
    // The path matters for the third row: analysis alone on an untitled, unedited game does not
    // count, and that row would then give the "nothing" message.
    d.path = "game.sgf";
    d.modified = c.modified;
    d.analysis_revision = c.revision;
    // Comparing through the message id keeps the test valid when the wording changes.
    EXPECT_EQ(unsaved_message(d), i18n::tr(c.id)) << c.id;
  }
}

// The engine's reading of an untitled game no one has touched (the empty board at start) is no
// one's work: nothing asks about it. Once the game has edits, or came from a file, it counts.
TEST_F(Titles, AnalysisOfAnUntouchedUntitledGameIsNotUnsavedWork) {
  Document d = Document::fresh();
  d.analysis_revision = 5;
  EXPECT_FALSE(d.unsaved_analysis());
  EXPECT_EQ(unsaved_message(d), i18n::tr("files-unsaved-nothing"));
  d.modified = true;
  EXPECT_TRUE(d.unsaved_analysis());
  // The edit flag is cleared again so that the path alone has to make the analysis count.
  d.modified = false;
  d.path = "game.sgf";
  EXPECT_TRUE(d.unsaved_analysis());
}

// WindowTitle remembers what it last returned. The first update yields a title, an unchanged
// document yields nothing, and the edit flag changes the text and so yields a title again.
TEST_F(Titles, WindowTitleIsSentOnlyWhenItChanges) {
  WindowTitle title;
  Document d = Document::fresh();
  EXPECT_EQ(title.update(d), "Untitled — Tavro.AI");
  EXPECT_EQ(title.update(d), std::nullopt);
  d.modified = true;
  EXPECT_EQ(title.update(d), "*Untitled — Tavro.AI");
}

TEST_F(Titles, RulesLabels) {
  EXPECT_EQ(rules_label(game::RuleSet{game::RuleSetKind::TrompTaylor}), "Tromp-Taylor");
  // A custom rule set has no label of its own and falls back to the name used in SGF.
  auto custom = game::RuleSet::from_custom(game::KataRules{});
  EXPECT_EQ(rules_label(custom), game::KataRules::sgf_name(custom));
}

TEST(FileNames, LastComponentAndExtensions) {
  EXPECT_EQ(file_name_of("/g/a.sgf"), "a.sgf");
  // A path with no usable last name, such as the root or one ending in "..", is returned whole, so
  // the result is not empty.
  EXPECT_EQ(file_name_of("/"), "/");
  EXPECT_EQ(file_name_of("/g/.."), "/g/..");
  // Unlike serialize, this replaces a bad byte with U+FFFD, so the result is for showing and
  // cannot be used to find the file.
  EXPECT_EQ(file_name_of(std::filesystem::path(std::string("/g/\xff.sgf"))), "\xEF\xBF\xBD.sgf");
  EXPECT_TRUE(is_record_path("a.UgI"));
  EXPECT_FALSE(is_record_path("game.sgf.bak"));
  // Case is ignored, but both parts of the double extension are required.
  EXPECT_TRUE(is_model_file_name("net.BIN.GZ"));
  EXPECT_FALSE(is_model_file_name("net.bin"));
  // The extension is the last name's, as the file system library reads it.
  struct Case {
    const char* path;
    bool record;
  };
  // A name that is just a dot and letters has no extension, while "..sgf" does, since its first
  // dot counts as the stem. A trailing slash leaves an empty last name.
  for (const Case c :
       {Case{".sgf", false}, Case{"/g/.sgf", false}, Case{"/g/a.sgf/", false},
        Case{"/g.sgf/a", false}, Case{"/g/..", false}, Case{"/g/a.", false}, Case{"a.b.SGF", true},
        Case{"/g/x.gib", true}, Case{"..sgf", true}, Case{"sgf", false}}) {
    EXPECT_EQ(is_record_path(c.path), c.record) << c.path;
    // This repeats each case against the library's own split. The size test rules out no extension
    // and the lone dot of "a.", and the "x" in front keeps ".sgf" from being read as a dot file.
    const auto ext = std::filesystem::path(c.path).extension().native();
    EXPECT_EQ(is_record_path(c.path), ext.size() > 1 && is_record_path("x" + ext)) << c.path;
  }
}

}  // namespace
}  // namespace tavro::app::files
