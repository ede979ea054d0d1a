// The translation editor's selection, its draft and the check of an edit, over a small English
// catalogue.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "i18n/fluent.h"
#include "i18n/localizer.h"
#include "i18n/overlay.h"
#include "services/translate.h"

namespace tavro::services::translate {
namespace {

namespace fluent = i18n::fluent;

// Hands back a copy of the first message in the text, which the rest of the fixtures and tests
// build on. The function returns a value, so gtest's ASSERT macros cannot be used here: a parse
// error is recorded as a failure and the search goes on, and text without a message records a
// failure and yields an empty one.
fluent::Message message_of(const std::string& text) {
  auto r = fluent::parse(text);
  EXPECT_TRUE(r.errors.empty()) << text;
  // Body entries are variants, and get_if gives null for the other kinds, which are passed over.
  for (auto& e : r.resource.body)
    if (auto* m = std::get_if<fluent::Message>(&e)) return *m;
  ADD_FAILURE() << "no message in " << text;
  return {};
}

// Rows in this order: plain, count, tip (menu.ftl, with scenes), label-only (board.ftl, none).
i18n::overlay::EnglishCatalogue catalogue() {
  i18n::overlay::EnglishCatalogue c;
  c.items.push_back({"menu.ftl", message_of("plain = Open\n"), ""});
  // The only row with a placeholder. $count is both the selector and part of the default variant,
  // so the variable checks below have something to miss.
  c.items.push_back(
      {"menu.ftl",
       message_of("count = { $count ->\n    [one] One game\n   *[other] { $count } games\n}\n"),
       "How many games."});
  // One row has a value and an attribute, the next an attribute and no value; the attribute and
  // empty-value cases depend on both shapes.
  c.items.push_back({"board.ftl", message_of("tip = Save\n    .tooltip = Save the game\n"), ""});
  c.items.push_back({"board.ftl", message_of("label-only =\n    .label = Label\n"), ""});
  // Pairs each file name with its scenes text. The location test expects both the filled and the
  // empty one back through selected_location().
  c.files = {{"menu.ftl", "main, menus-file"}, {"board.ftl", ""}};
  return c;
}

// The folder is declared before the model because members are initialised in that order and the
// model is opened on tmp.path(). Destruction runs the other way, so the model goes before its
// folder.
struct Model {
  testing::TempDir tmp;
  TranslateModel m;
  explicit Model(const char* tag = "pt-BR")
      : m(*TranslateModel::open_with(tmp.path(), "0.6.2", tag, catalogue())) {}
};

// Indices into the items pushed by catalogue(); reordering the pushes means changing these too.
const std::size_t PLAIN = 0, COUNT = 1, TIP = 2, LABEL_ONLY = 3;

// Types into the editor's boxes as the window does: the draft is handed back whole.
template <class Edit>
void type(TranslateModel& m, Edit edit) {
  // Works on a copy, so whatever the callback leaves alone goes back as it was: changing only the
  // tooltip of the tip row keeps the value "Save".
  EditDraft draft = m.draft();
  edit(draft);
  m.set_draft(std::move(draft));
}

}  // namespace

TEST(TranslateEdit, SelectionStartsFromTheEditThenTheBuiltInThenEnglish) {
  Model pt;  // no built-in messages: every draft starts from English
  EXPECT_FALSE(pt.m.selected_source());
  EXPECT_FALSE(pt.m.selected_location());
  pt.m.select(TIP);
  EXPECT_EQ(pt.m.selection(), TIP);
  EXPECT_EQ(pt.m.draft().value, "Save");
  ASSERT_EQ(pt.m.draft().attributes.size(), 1U);
  EXPECT_EQ(pt.m.draft().attributes[0],
            (std::pair<std::string, std::string>{"tooltip", "Save the game"}));
  EXPECT_FALSE(pt.m.draft_changed());
  type(pt.m, [](EditDraft& d) { d.attributes[0].second = "Salvar a partida"; });
  EXPECT_TRUE(pt.m.draft_changed());
  // The catalogue has rows 0 to 3. An index outside them must leave the unsaved typing alone as
  // well as the selection.
  pt.m.select(99);  // past the last row: nothing happens
  EXPECT_EQ(pt.m.selection(), TIP);
  EXPECT_TRUE(pt.m.draft_changed());

  // An edit in the overlay wins; a missing attribute there starts empty.
  ASSERT_TRUE(pt.m.save_message(message_of("tip = Salvar\n")));
  // Selecting the row that is already selected loads the draft afresh, so the typed tooltip is
  // gone. The tooltip keeps its slot, though the saved message has none, because the English
  // message has one.
  pt.m.select(TIP);
  EXPECT_EQ(pt.m.draft().value, "Salvar");
  EXPECT_EQ(pt.m.draft().attributes[0].second, "");

  // Select expressions and multi-line values read without the writer's indentation.
  pt.m.select(COUNT);
  // The same text that follows "count = " in catalogue(), without the final line break.
  EXPECT_EQ(pt.m.draft().value, "{ $count ->\n    [one] One game\n   *[other] { $count } games\n}");
}

TEST(TranslateEdit, SourceAndLocationOfTheSelection) {
  Model en("en");
  en.m.select(TIP);
  auto source = en.m.selected_source();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->value, "Save");
  ASSERT_EQ(source->attributes.size(), 1U);
  EXPECT_EQ(source->attributes[0].second, "Save the game");
  EXPECT_EQ(en.m.selected_location()->file, "board.ftl");
  EXPECT_EQ(en.m.selected_location()->scenes, "");
  en.m.select(PLAIN);
  EXPECT_EQ(en.m.selected_location()->file, "menu.ftl");
  EXPECT_EQ(en.m.selected_location()->scenes, "main, menus-file");
  en.m.select(LABEL_ONLY);
  // A message without a value still has a source; its value reads as an empty string.
  EXPECT_EQ(en.m.selected_source()->value, "");
}

TEST(TranslateEdit, ValidateEditNamesTheFirstProblem) {
  const auto english = catalogue();
  struct Case {
    const char* name;
    std::size_t row;
    EditDraft draft;
    std::string error;  // empty: accepted
  };
  // Expected texts come from tr(), so the table checks which refusal is chosen and with which
  // names, not the wording. "{ $n } jogos" both lacks $count and adds $n, yet only $count is
  // reported: left-out variables come before added ones. Names keep their marks, "$count" and
  // ".tooltip", and an attribute holding just a space counts as left out.
  const Case cases[] = {
      {"plain", PLAIN, {"Abrir", {}}, ""},
      {"blank value", PLAIN, {"  \n ", {}}, i18n::tr("translate-error-empty")},
      {"no value where English has none", LABEL_ONLY, {"", {{"label", "Rótulo"}}}, ""},
      {"unclosed brace", PLAIN, {"Abrir {", {}}, i18n::tr("translate-error-parse")},
      {"placeholder left out",
       COUNT,
       {"Jogos", {}},
       i18n::tr("translate-error-missing-variables", {{"names", "$count"}})},
      {"another placeholder instead",
       COUNT,
       {"{ $n } jogos", {}},
       i18n::tr("translate-error-missing-variables", {{"names", "$count"}})},
      {"placeholder added",
       PLAIN,
       {"Abrir { $file }", {}},
       i18n::tr("translate-error-extra-variables", {{"names", "$file"}})},
      {"select expression",
       COUNT,
       {"{ $count ->\n    [one] Um jogo\n   *[other] { $count } jogos\n}", {}},
       ""},
      {"tooltip left empty",
       TIP,
       {"Salvar", {{"tooltip", " "}}},
       i18n::tr("translate-error-missing-attributes", {{"names", ".tooltip"}})},
      {"attribute added",
       PLAIN,
       {"Abrir", {{"label", "Abrir"}}},
       i18n::tr("translate-error-extra-attributes", {{"names", ".label"}})},
      {"multi-line attribute", TIP, {"Salvar", {{"tooltip", "Salvar\na partida"}}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = validate_edit(english.items[c.row].message, c.draft);
    if (c.error.empty()) {
      ASSERT_TRUE(r) << describe(r.error());
      // A draft carries no id, so the accepted message has to take it from the English one.
      EXPECT_EQ(r->id, english.items[c.row].message.id);
      EXPECT_FALSE(r->comment);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(describe(r.error()), c.error);
      // Both sides of the comparison above come from the same texts, so an id without a text could
      // match itself; a leading bracket is taken as the sign of that.
      EXPECT_NE(describe(r.error()).front(), '[') << "the message has no text";
    }
  }
}

TEST(TranslateEdit, SaveAndRevertTheSelection) {
  Model pt;
  // With no row selected the error goes to the caller alone and is not kept for the editor.
  EXPECT_EQ(describe(pt.m.save_selected().error()), i18n::tr("translate-none-selected"));
  EXPECT_FALSE(pt.m.editor_error());

  pt.m.select(COUNT);
  type(pt.m, [](EditDraft& d) { d.value = "Jogos"; });
  // "Jogos" drops $count, so the save is refused, and here the same error is both returned and
  // kept in editor_error().
  EXPECT_EQ(pt.m.save_selected().error(), pt.m.editor_error());
  EXPECT_EQ(pt.m.rows()[COUNT].status, RowStatus::Missing) << "nothing written";

  type(pt.m, [](EditDraft& d) { d.value = "{ $count } jogos"; });
  ASSERT_TRUE(pt.m.save_selected());
  EXPECT_FALSE(pt.m.editor_error());
  EXPECT_EQ(pt.m.rows()[COUNT].status, RowStatus::Edited);
  EXPECT_EQ(pt.m.draft().value, "{ $count } jogos");
  // The saved text becomes what later typing is compared with, so the draft counts as unchanged
  // again.
  EXPECT_FALSE(pt.m.draft_changed());

  ASSERT_TRUE(pt.m.revert_selected());
  EXPECT_EQ(pt.m.rows()[COUNT].status, RowStatus::Missing);
  EXPECT_EQ(pt.m.draft().value, pt.m.selected_source()->value) << "back to the English text";
}

TEST(TranslateEdit, ReloadKeepsADraftBeingTypedAndSwitchingSelectsAgain) {
  Model pt;
  pt.m.select(PLAIN);
  ASSERT_TRUE(pt.m.save_message(message_of("plain = Abrir\n")));
  EXPECT_EQ(pt.m.draft().value, "Abrir") << "an unchanged draft follows the file";
  // "Abr" differs from the saved "Abrir", which marks the draft as changed; that is what makes the
  // reload below leave it alone.
  type(pt.m, [](EditDraft& d) { d.value = "Abr"; });
  pt.m.reload();
  EXPECT_EQ(pt.m.draft().value, "Abr");
  // Switching keeps the row but not the typing: "Abr" gives way to the English text "Open".
  ASSERT_TRUE(pt.m.switch_language("en"));
  EXPECT_EQ(pt.m.selection(), PLAIN);
  EXPECT_EQ(pt.m.draft().value, "Open");
}

// The editor's refusals in English, as the translator reads them under the boxes (the braces of
// the parse message are literal text in the resource).
TEST(TranslateEdit, TheEditorsTextsInEnglish) {
  struct Case {
    const char* id;
    const char* names;  // the $names argument, when the text takes one
    const char* english;
  };
  const Case cases[] = {
      {"translate-none-selected", nullptr, "Choose a message above to translate it."},
      {"translate-error-parse", nullptr, "This text cannot be read. Check that every { has its }."},
      {"translate-error-empty", nullptr, "The translation is empty."},
      {"translate-error-missing-variables", "$count",
       "The translation leaves out $count. Use the same placeholders the English uses."},
      {"translate-error-extra-variables", "$file",
       "The English has no $file. Use the same placeholders the English uses."},
      {"translate-error-missing-attributes", ".tooltip", "Fill in .tooltip too."},
      {"translate-error-extra-attributes", ".label", "The English has no .label."},
  };
  for (const auto& c : cases) {
    // The first three rows have a null names pointer, which must not be passed on as an argument.
    const std::string text = c.names ? i18n::tr(c.id, {{"names", c.names}}) : i18n::tr(c.id);
    EXPECT_EQ(text, c.english) << c.id;
  }
}

}  // namespace tavro::services::translate
