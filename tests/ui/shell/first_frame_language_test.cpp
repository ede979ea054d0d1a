// A program started with settings that name a language draws its first frame in that language:
// the menu bar and what the App said as it started (the engine's first status, here that the
// program named in the settings is not there), with no English text of theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "support/gui_harness.h"

namespace tavro::ui::shell {
namespace {

// Every name and value of the frame's accessibility tree.
std::vector<std::string> texts_of(const gui_testing::GuiHarness& g) {
  std::vector<std::string> out;
  for (const auto& n : g.access().nodes()) {
    out.push_back(n.name);
    out.push_back(n.value);
  }
  return out;
}

bool holds(const std::vector<std::string>& texts, const std::string& part) {
  for (const auto& t : texts) {
    if (t.find(part) != std::string::npos) return true;
  }
  return false;
}

// The text of a message in one language (the languages are put back to English after).
std::string worded_in(const char* language, const char* message,
                      std::initializer_list<i18n::Arg> args = {}) {
  i18n::set_languages({*i18n::LanguageId::parse(language)});
  std::string text = i18n::tr(message, args);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  return text;
}

TEST(FirstFrame, StartedWithSettingsNamingALanguageItSpeaksItFromTheFirstFrame) {
  const std::string missing = "/nonexistent/tavro-first-frame/katago";
  for (const char* language : {"ja", "de"}) {
    SCOPED_TRACE(language);
    struct Text {
      std::string shown, english;
    };
    std::vector<Text> texts;
    for (const char* menu : {"menu-title-file", "menu-title-edit", "menu-title-help"})
      texts.push_back({worded_in(language, menu), worded_in("en", menu)});
    // The engine's status is worded as the App is created; the path aside.
    const auto no_program = [&](const char* in) {
      const std::string whole = worded_in(in, "wizard-path-no-program", {{"path", "@"}});
      const auto at = whole.find('@');
      return at == std::string::npos ? whole : whole.substr(0, at) + "|" + whole.substr(at + 1);
    };
    const std::string shown_status = no_program(language);
    const std::string english_status = no_program("en");
    gui_testing::GuiOptions o;
    o.real_fonts = true;
    gui_testing::GuiHarness g(o);
    g.harness().startup.settings.display.language = language;
    g.harness().startup.settings.engine.executable = missing;
    g.start();
    g.frame();
    const auto drawn = texts_of(g);
    for (const auto& t : texts) {
      EXPECT_TRUE(holds(drawn, t.shown)) << t.shown;
      ASSERT_NE(t.shown, t.english);
      EXPECT_EQ(std::count(drawn.begin(), drawn.end(), t.english), 0) << t.english;
    }
    // Each side of the path, in the language and not in English.
    for (const auto& part : {shown_status.substr(0, shown_status.find('|')),
                             shown_status.substr(shown_status.find('|') + 1)}) {
      if (!part.empty()) {
        EXPECT_TRUE(holds(drawn, part)) << "[" << part << "]";
      }
    }
    const std::string english_head = english_status.substr(0, english_status.find('|'));
    EXPECT_FALSE(holds(drawn, english_head)) << english_head;
  }
}

}  // namespace
}  // namespace tavro::ui::shell
