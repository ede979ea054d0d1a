/*
 * Checks the Fluent reader, writer and resolver on literal texts, then the reader and writer
 * together on random ones. Parser tests look at the entries and errors of a parse result;
 * serializer tests compare the written text and the message fingerprints with fixed strings.
 * Resolver tests go through format(), which takes source text through parsing, a one-resource
 * bundle and pattern formatting in one call. The tests share no state, since each builds its own
 * resources and bundles.
 */
#include "i18n/fluent.h"

#include <gtest/gtest.h>

#include "i18n/bundle.h"
#include "i18n/numbers.h"
#include "i18n/overlay.h"

namespace tavro::i18n {
namespace {

using fluent::Message;

// Both steps are checked: at() throws past the end and std::get throws when the entry is a comment
// or junk, so a wrong index fails the test instead of reading the wrong entry.
const Message& message_at(const fluent::ParseResult& r, std::size_t i) {
  return std::get<Message>(r.resource.body.at(i));
}

std::string format(const std::string& source, std::string_view id,
                   std::initializer_list<Arg> args = {}, std::string_view locale = "en",
                   std::vector<std::string>* errors_out = nullptr) {
  fluent::Bundle bundle(*LanguageId::parse(locale));
  bundle.set_number_formatter(&numbers::format_number);
  bundle.add_resource(fluent::parse(source).resource);
  const Message* m = bundle.message(id);
  EXPECT_NE(m, nullptr) << id;
  // EXPECT_NE lets the function go on, so the null pointer has to be caught before it is read.
  if (!m || !m->value) return "<none>";
  std::string out;
  std::vector<std::string> errors;
  // The span points into the initializer list's own array, which lives until the caller's full
  // expression ends, so it must not be kept beyond this call.
  bundle.format_pattern(*m->value, std::span<const Arg>(args.begin(), args.size()), out, errors);
  if (errors_out) *errors_out = errors;
  return out;
}

TEST(FluentParser, ReadsMessagesAttributesAndComments) {
  auto r = fluent::parse(
      "### Scenes: main\n\n## Group\n\n# Where it shows.\n# Room: short.\nmenu-open = Open…\n    "
      ".description = Open an "
      "SGF file\n\nplain = text\n");
  ASSERT_TRUE(r.errors.empty()) << fluent::errors_text(r.errors);
  // Four entries come from five blocks of text: the two "#" lines directly above menu-open belong
  // to that message and are no entry of their own.
  ASSERT_EQ(r.resource.body.size(), 4u);
  EXPECT_EQ(std::get<fluent::StandaloneComment>(r.resource.body[0]).level, 3);
  EXPECT_EQ(std::get<fluent::StandaloneComment>(r.resource.body[1]).level, 2);
  const Message& m = message_at(r, 2);
  EXPECT_EQ(m.id, "menu-open");
  ASSERT_TRUE(m.comment);
  EXPECT_EQ(m.comment->lines, (std::vector<std::string>{"Where it shows.", "Room: short."}));
  ASSERT_EQ(m.attributes.size(), 1u);
  EXPECT_EQ(m.attributes[0].id, "description");
}

TEST(FluentParser, CommentSeparatedByBlankLineStaysStandalone) {
  auto r = fluent::parse("# lone\n\nkey = v\n");
  ASSERT_EQ(r.resource.body.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<fluent::StandaloneComment>(r.resource.body[0]));
  EXPECT_FALSE(message_at(r, 1).comment.has_value());
}

// The indents are 4, 6, none and 4. The blank line doesn't count towards the smallest, so 4 is
// taken off: the second line keeps two spaces and the blank line stays in the text.
TEST(FluentParser, MultilinePatternsDropCommonIndent) {
  auto r =
      fluent::parse("key =\n    first line\n      indented more\n\n    after blank\nnext = x\n");
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ(format("key =\n    first line\n      indented more\n\n    after blank\n", "key"),
            "first line\n  indented more\n\nafter blank");
  EXPECT_EQ(message_at(r, 1).id, "next");
}

TEST(FluentParser, TabsAreTextAndPlaceableLinesCountForIndentation) {
  // Fluent's blank characters are the space and the line end, so a tab before the line end belongs
  // to the text and is kept.
  EXPECT_EQ(format("k = a\t\n", "k"), "a\t");
  EXPECT_EQ(format("k =\n    { \"x\" }\n      y\n", "k"), "x\n  y");
  EXPECT_EQ(format("k =\n      { \"x\" }\n    y\n", "k"), "  x\ny");
  auto r = fluent::parse("k =\n      { \"x\" }\n    y\n");
  std::string once = fluent::serialize(r.resource);
  // Those two leading spaces must also survive being written out, or the second reading would find
  // another common indent.
  EXPECT_EQ(fluent::serialize(fluent::parse(once).resource), once);
}

TEST(FluentParser, JunkKeepsTheOtherMessages) {
  // Reading resumes at the next line that can start an entry: the unclosed brace costs "broken"
  // alone, and the line without an id costs nothing but itself.
  auto r = fluent::parse("good = fine\nbroken = { $x\nafter = still here\n= nothing\nlast = ok\n");
  EXPECT_FALSE(r.errors.empty());
  std::vector<std::string> ids;
  for (const auto& e : r.resource.body)
    if (const auto* m = std::get_if<Message>(&e)) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"good", "after", "last"}));
}

TEST(FluentParser, RefusesMalformedEntries) {
  // In order: a placeable cut off at the end, a stray closing brace, a message with neither value
  // nor attribute, a selector without a default variant, a comment without the space after "#",
  // and an unclosed string.
  for (const char* text : {"key = {", "key = }", "key =\n", "key = { $x ->\n  [a] A\n}\n",
                           "#no space\n", "key = { \"open }\n"}) {
    auto r = fluent::parse(text);
    EXPECT_FALSE(r.errors.empty()) << text;
  }
}

TEST(FluentSerializer, CanonicalLayoutGoldens) {
  struct Case {
    const char* source;
    // The changes to expect: attributes are indented by four, a pattern with a selector or several
    // lines starts below its id, and a group comment after another entry gets a second blank line.
    const char* canonical;
  } cases[] = {
      {"menu-app-window = Window\n", "menu-app-window = Window\n"},
      {"menu-open = Open…\n  .description = Open an SGF file\n",
       "menu-open = Open…\n    .description = Open an SGF file\n"},
      {"units-moves = { $count ->\n    [one] { $count } move\n   *[other] { $count } moves\n}\n",
       "units-moves =\n    { $count ->\n        [one] { $count } move\n       *[other] { $count } "
       "moves\n    }\n"},
      {"a = one\n    two\n", "a =\n    one\n    two\n"},
      {"# c1\n#\nb = { NUMBER($n, minimumFractionDigits: 2) } { -term(x: \"y\") } { msg.attr } {{ "
       "\"lit\" }}\n",
       "# c1\n#\nb = { NUMBER($n, minimumFractionDigits: 2) } { -term(x: \"y\") } { msg.attr } {{ "
       "\"lit\" }}\n"},
      {"### R\n\n## G\n\nx = y\n\n# free\n\nz = w\n",
       "### R\n\n\n## G\n\nx = y\n\n# free\n\nz = w\n"},
  };
  for (const Case& c : cases) {
    auto r = fluent::parse(c.source);
    ASSERT_TRUE(r.errors.empty()) << c.source << fluent::errors_text(r.errors);
    EXPECT_EQ(fluent::serialize(r.resource), c.canonical) << c.source;
    // The canonical text reads back to the same text.
    EXPECT_EQ(fluent::serialize(fluent::parse(c.canonical).resource), c.canonical);
  }
}

TEST(FluentSerializer, FingerprintGoldens) {
  auto window = fluent::parse("menu-app-window = Window\n");
  // A fixed value catches a change in how fingerprints are made; comparing two fresh ones would
  // not, as both would move together.
  EXPECT_EQ(message_fingerprint(message_at(window, 0)), "deecf6a0410b");
  auto moves = fluent::parse(
      "units-moves = { $count ->\n    [one] { $count } move\n   *[other] { $count } moves\n}\n");
  EXPECT_EQ(message_fingerprint(message_at(moves, 0)), "424eb2a18488");
}

TEST(FluentSerializer, FingerprintIgnoresCommentButNotText) {
  auto a = fluent::parse("# one comment\nk = v\n    .tooltip = t\n");
  auto b = fluent::parse("# another\n# comment\nk = v\n    .tooltip = t\n");
  // This differs from the first text in one letter of the attribute and the next one lacks the
  // attribute, so attributes have to count as well as the value.
  auto c = fluent::parse("k = v\n    .tooltip = T\n");
  auto d = fluent::parse("k = v\n");
  EXPECT_EQ(message_fingerprint(message_at(a, 0)), message_fingerprint(message_at(b, 0)));
  EXPECT_NE(message_fingerprint(message_at(a, 0)), message_fingerprint(message_at(c, 0)));
  EXPECT_NE(message_fingerprint(message_at(a, 0)), message_fingerprint(message_at(d, 0)));
}

TEST(FluentResolver, VariablesLiteralsAndSelectors) {
  const std::string src =
      "moves = { $count ->\n    [one] { $count } move\n   *[other] { $count } moves\n}\n"
      "exact = { $n ->\n    [0] none\n    [one] one\n   *[other] many\n}\n"
      "kw = { $kind ->\n    [a] A\n   *[b] B\n}\n"
      "lit = { \"quoted \\\" \\u00E9\" } { 5 }\n"
      "frac = { NUMBER($v, maximumFractionDigits: 2) }|{ NUMBER($v, minimumFractionDigits: 1) }\n"
      "nogroup = { NUMBER($v, useGrouping: \"false\") }\n";
  EXPECT_EQ(format(src, "moves", {{"count", 1}}), "1 move");
  EXPECT_EQ(format(src, "moves", {{"count", 1234}}), "1,234 moves");
  EXPECT_EQ(format(src, "moves", {{"count", 1}}, "ja"), "1 moves");  // Japanese has no "one"
  // An exact number key matches 0 here. For 1 there is no such key, so the plural category "one"
  // decides.
  EXPECT_EQ(format(src, "exact", {{"n", 0}}), "none");
  EXPECT_EQ(format(src, "exact", {{"n", 1}}), "one");
  EXPECT_EQ(format(src, "kw", {{"kind", "a"}}), "A");
  EXPECT_EQ(format(src, "kw", {{"kind", "zzz"}}), "B");
  EXPECT_EQ(format(src, "lit"), "quoted \" é 5");
  // The maximum cuts 3.14159 to 3.14, while the minimum of one digit leaves longer fractions
  // whole. It shows at 2.0, which becomes "2" on the left and "2.0" on the right.
  EXPECT_EQ(format(src, "frac", {{"v", 3.14159}}), "3.14|3.14159");
  EXPECT_EQ(format(src, "frac", {{"v", 2.5}}), "2.5|2.5");
  EXPECT_EQ(format(src, "frac", {{"v", 2.0}}), "2|2.0");
  EXPECT_EQ(format(src, "nogroup", {{"v", 12345}}), "12345");
}

TEST(FluentResolver, UnresolvedReferencesShowInBracesAndReport) {
  std::vector<std::string> errors;
  EXPECT_EQ(format("m = a { $count } b { other } { -t } { FOO() }\n", "m", {}, "en", &errors),
            "a {$count} b {other} {-t} {FOO()}");
  // One error for each kind of reference: variable, message, term and function.
  EXPECT_EQ(errors.size(), 4u);
  // A selector that can't be resolved takes the default variant, so no braces appear in the text.
  EXPECT_EQ(format("s = { $gone ->\n    [x] X\n   *[y] Y\n}\n", "s"), "Y");
}

TEST(FluentResolver, NeverAddsIsolationMarks) {
  std::string out = format("m = { $a }{ $b }\n", "m", {{"a", "x"}, {"b", 2}});
  EXPECT_EQ(out, "x2");
  // These bytes are U+2068 in UTF-8, the mark that Fluent implementations commonly put before a
  // placeable to isolate its text direction.
  EXPECT_EQ(out.find("\xE2\x81\xA8"), std::string::npos);
}

TEST(FluentResolver, CyclicReferencesStop) {
  std::vector<std::string> errors;
  // Each message refers to the other, so the resolver has to cut the loop itself; the test needs
  // the call to return and to report an error.
  std::string out = format("a = { b }\nb = { a }\n", "a", {}, "en", &errors);
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace tavro::i18n

namespace tavro::i18n {
namespace {

// Leaves out junk and standalone comments, which may differ between a random text and its
// canonical form. A comment attached to a message stays with it and is compared.
std::string messages_only(const fluent::Resource& r) {
  std::vector<fluent::Entry> messages;
  for (const auto& e : r.body)
    if (std::holds_alternative<fluent::Message>(e) || std::holds_alternative<fluent::Term>(e))
      messages.push_back(e);
  return fluent::serialize_entries(messages);
}

// Random texts of Fluent's special characters: the reader never fails hard, and whatever it read
// is written in a layout that reads back to the same entries.
TEST(FluentProperty, CanonicalTextIsAFixedPoint) {
  // The line end and the space stand in twice, so each is drawn about twice as often as the other
  // characters and the texts get more lines and indents.
  const std::string alphabet = "ab =\n\n{}[]*.$-#\" 09\\:(),";
  std::uint32_t seed = 12345;
  // A linear congruential generator with a fixed seed, so a failing input comes back on every run.
  // The multiplication wraps at 32 bits, and the shift drops the low bits, which repeat after
  // short periods.
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string text = "k = ";
    std::size_t length = next() % 60;
    for (std::size_t j = 0; j < length; ++j) text += alphabet[next() % alphabet.size()];
    // Errors of this first reading are expected and go unchecked; what was written from it must
    // then read without errors.
    auto parsed = fluent::parse(text);
    std::string once = fluent::serialize(parsed.resource);
    auto again = fluent::parse(once);
    EXPECT_TRUE(again.errors.empty()) << "input: " << text << "\ncanonical: " << once;
    EXPECT_EQ(messages_only(again.resource), messages_only(parsed.resource)) << "input: " << text;
    // Dropped junk can change the blank line before a comment once; after that the text is stable.
    std::string twice = fluent::serialize(again.resource);
    EXPECT_EQ(fluent::serialize(fluent::parse(twice).resource), twice) << "input: " << text;
  }
}

}  // namespace
}  // namespace tavro::i18n
