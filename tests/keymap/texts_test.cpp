// The shipped message files hold every text the command table, the menu tree and the shortcut lists
// ask for, in English and in every translation.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "i18n/assets.h"
#include "i18n/fluent.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"

namespace tavro::keymap {
namespace {

// Every message of one language, across its files.
struct LanguageMessages {
  std::vector<i18n::fluent::ParseResult> parsed;
  std::map<std::string, const i18n::fluent::Message*> by_id;

  explicit LanguageMessages(const std::string& tag) {
    for (auto& [file, text] : i18n::assets::files_of_language(tag))
      parsed.push_back(i18n::fluent::parse(text));
    for (auto& p : parsed)
      for (auto& e : p.resource.body)
        if (auto* m = std::get_if<i18n::fluent::Message>(&e)) by_id[m->id] = m;
  }
  const i18n::fluent::Message* find(std::string_view id) const {
    auto it = by_id.find(std::string(id));
    return it == by_id.end() ? nullptr : it->second;
  }
};

bool has_value(const i18n::fluent::Message& m) { return m.value && !m.value->elements.empty(); }

const i18n::fluent::Attribute* attribute(const i18n::fluent::Message& m, std::string_view id) {
  for (const auto& a : m.attributes)
    if (a.id == id) return &a;
  return nullptr;
}

std::vector<std::string_view> other_ids_the_code_asks_for() {
  std::vector<std::string_view> ids{
      submenu_title_message(SubmenuTitle::Area),
      submenu_title_message(SubmenuTitle::StandardLayout),
      CUSTOMIZE_MESSAGE,
      CUSTOMIZE_HINT_MESSAGE,
      "menu-open-recent-title",
      "menu-open-recent-clear",
      "menu-restore-layout-title",
      "menu-panels-title",
      "menu-group-tools",
      "menu-app-about",
      "menu-app-quit",
      "menu-shortcuts-title",
      "menu-shortcuts-subtitle",
      "menu-shortcuts-escape",
      "menu-findings-title",
      "menu-findings-kind-mistakes",
      "menu-findings-kind-highlights",
      "menu-findings-kind-all",
  };
  for (const Menu& m : MENUS) ids.push_back(menu_title_message(m.id));
  for (KeymapPreset p : ALL_PRESETS) ids.push_back(preset_description_message(p));
  return ids;
}

TEST(ShippedTexts, EveryCommandHasANameAndADescriptionInEveryLanguage) {
  for (const std::string& tag : i18n::assets::languages()) {
    SCOPED_TRACE(tag);
    const LanguageMessages messages(tag);
    for (Action action : ALL_ACTIONS) {
      const auto* m = messages.find(message_id(action));
      ASSERT_NE(m, nullptr) << message_id(action);
      EXPECT_TRUE(has_value(*m)) << message_id(action);
      const auto* description = attribute(*m, "description");
      ASSERT_NE(description, nullptr) << message_id(action);
      EXPECT_FALSE(description->value.elements.empty()) << message_id(action);
    }
    for (std::string_view id : other_ids_the_code_asks_for()) {
      const auto* m = messages.find(id);
      ASSERT_NE(m, nullptr) << id;
      EXPECT_TRUE(has_value(*m)) << id;
    }
  }
}

// The note names its command through $command in every language, or the name would be lost.
TEST(ShippedTexts, EscapeNoteNamesTheCommand) {
  for (const std::string& tag : i18n::assets::languages()) {
    i18n::set_languages({*i18n::LanguageId::parse(tag)});
    const std::string note = i18n::tr("menu-shortcuts-escape", {{"command", "XYZZY"}});
    EXPECT_NE(note.find("XYZZY"), std::string::npos) << tag << ": " << note;
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// Each menu title has one access letter, no two menus share one in a language, and in the
// languages written in Latin letters the letter is in the title, so it can be underlined.
TEST(ShippedTexts, AccessKeysAreSingleDistinctLetters) {
  for (const std::string& tag : i18n::assets::languages()) {
    SCOPED_TRACE(tag);
    i18n::set_languages({*i18n::LanguageId::parse(tag)});
    std::set<std::string> seen;
    for (const Menu& m : MENUS) {
      const auto key = menu_access_key(m.id);
      ASSERT_TRUE(key) << menu_title_message(m.id);
      std::string lower = *key;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(lower).second) << "shared access key " << *key;
      // Alt+G belongs to a command in the shipped presets (Exclude Region), so no menu takes G.
      EXPECT_NE(lower, "g") << menu_title_message(m.id);
      if (tag == "en" || tag == "de" || tag == "es") {
        EXPECT_TRUE(underline_runs(menu_title(m.id), *key)) << menu_title(m.id) << " " << *key;
      }
    }
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// Without any overlay, the English resource gives the names and descriptions of the table.
TEST(ShippedTexts, LabelGivesTheEnglishTextUnderEnglish) {
  i18n::set_overlay({});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  for (Action action : ALL_ACTIONS) {
    const Label shown = label(action);
    const Label english = detail::english_label(action);
    EXPECT_EQ(shown.name, english.name) << name(action);
    EXPECT_EQ(shown.description, english.description) << name(action);
  }
  EXPECT_EQ(label(Action::ToggleFullscreen).name, "Full Screen");
  EXPECT_EQ(menu_title(MenuId::Go), "Navigate");
  EXPECT_EQ(menu_access_key(MenuId::File), "F");
  EXPECT_EQ(menu_access_key(MenuId::Game), "M");
  EXPECT_EQ(menu_access_key(MenuId::Mode), "O");
}

// Under a translation every command shows translated texts, never an id in brackets.
TEST(ShippedTexts, LabelUnderATranslation) {
  for (const std::string& tag : i18n::assets::languages()) {
    if (tag == "en") continue;
    SCOPED_TRACE(tag);
    i18n::set_languages({*i18n::LanguageId::parse(tag)});
    std::size_t differs = 0;
    for (Action action : ALL_ACTIONS) {
      const Label shown = label(action);
      EXPECT_FALSE(shown.name.empty() || shown.name.starts_with("[")) << name(action);
      EXPECT_FALSE(shown.description.empty() || shown.description.starts_with("[")) << name(action);
      if (shown.description != detail::english_label(action).description) ++differs;
    }
    // Every description is translated (names such as "Policy" may stay as they are).
    EXPECT_EQ(differs, ACTION_COUNT);
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::keymap
