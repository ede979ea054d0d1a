// The messages the table of panel kinds names, in the English catalogue.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docking/labels.h"
#include "docking/panel_kinds.h"
#include "i18n/localizer.h"

namespace tavro::docking {
namespace {

class PanelKindWords : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

std::optional<std::string> english(std::string_view id, const MessageArgs& args) {
  std::vector<i18n::Arg> a;
  for (const auto& [name, value] : args) a.emplace_back(name, value);
  return i18n::lookup(id, a);
}

TEST_F(PanelKindWords, EveryRowsMessagesExistInEnglish) {
  // An area whose kind has no words of its own in the accessible name reads as a blank one.
  const std::string blank_label = area_label(Editor::of(EditorKind::blank), english);
  for (const PanelKind& row : panel_kinds()) {
    SCOPED_TRACE(row.stored_name);
    EXPECT_TRUE(english(row.title_message, {})) << row.title_message;
    EXPECT_EQ(editor_title(row.editor, english), *english(row.title_message, {}));
    EXPECT_TRUE(std::string_view(row.help_page).starts_with("help-title-")) << row.help_page;
    EXPECT_TRUE(english(row.help_page, {})) << row.help_page;
    if (row.editor.kind != EditorKind::blank) {
      EXPECT_NE(area_label(row.editor, english), blank_label);
    }
  }
}

}  // namespace
}  // namespace tavro::docking
