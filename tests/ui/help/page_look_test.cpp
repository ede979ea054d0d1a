// Manual pages as the help window draws them in the program's window at its first size, with the
// program's fonts, in English and Japanese: section headings at their size, above the body
// text's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "help/page.h"
#include "help/state.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::help {
namespace {

class PageLook : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    g.harness().startup.settings.display.language = GetParam();
    g.start();
    g.frames(2);
    g.press("F1");
    g.frames(3);
  }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void show(const char* title) {
    const auto id = tavro::help::page_of_title_message(title);
    ASSERT_TRUE(id.has_value()) << title;
    tavro::help::navigate(g.ui_states().windows.help.help, *id);
    g.frames(3);
  }
  // The first painted run of the help window that begins the text.
  [[nodiscard]] const gui_testing::PaintedRun* run_starting(const std::string& text) const {
    for (const auto& r : g.painted_runs()) {
      if (r.layer.find("help") == std::string::npos) continue;
      if (!r.text.empty() && text.compare(0, r.text.size(), r.text) == 0) return &r;
    }
    return nullptr;
  }
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.window = {1280, 820};
    o.real_fonts = true;
    return o;
  }
  gui_testing::GuiHarness g{options()};
};

// "Which losses are chosen" and the paragraph under it, on the findings page.
TEST_P(PageLook, HeadingsAreDrawnAtTheirSizeAboveTheBodyText) {
  show("help-title-findings");
  const auto* heading = run_starting(i18n::tr("help-review-findings-mistakes-heading"));
  const auto* body = run_starting(i18n::tr("help-review-findings-mistakes-why"));
  ASSERT_TRUE(heading != nullptr && body != nullptr) << g.painter_text();
  EXPECT_GE(heading->size, 17.0F) << heading->text;
  EXPECT_GT(heading->size, body->size) << heading->text << " / " << body->text;
}

INSTANTIATE_TEST_SUITE_P(Languages, PageLook, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::help
