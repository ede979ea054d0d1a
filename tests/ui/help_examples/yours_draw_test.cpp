// The "yours" pill drawn by the real draw-list painter in a headless window with the window's own
// fonts: odd words and anchors draw or are skipped, and ImGui is never asked for the impossible.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <string>

#include "bench.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "ui/help_examples/settings/yours.h"

namespace tavro::ui::help_examples {
namespace {

TEST(YoursDrawn, OddWordsAndAnchorsNeverBreakTheFrame) {
  testing::FigureBench bench;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::string> words{"", "{ \"\" }", std::string(5000, 'y'), "\uE000\uE002"};
  const std::vector<std::pair<float, float>> anchors{{200, 100},   {nan, 100}, {100, nan},
                                                     {1e9F, 1e9F}, {-1e9F, 5}, {0, 0}};
  for (const std::string& word : words) {
    if (!word.empty())
      i18n::set_overlay({{*i18n::LanguageId::parse("en"), "help-settings-yours = " + word + "\n"}});
    std::size_t drawn = 0;
    bench.frame([&](Region& r) {
      toolkit::DrawListPainter painter(ImGui::GetWindowDrawList(), r.ui);
      const auto measure = kit::measure_of(r.ui);
      for (const auto& [x, y] : anchors) {
        const int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
        help_examples::settings_yours_marker(painter, measure, toolkit::rgb(40, 120, 220), x, y);
        if (ImGui::GetWindowDrawList()->VtxBuffer.Size > before) ++drawn;
        // The recording painter's twin answers the same way: nothing for no number.
        toolkit::RecordingPainter recorded;
        help_examples::settings_yours_marker(recorded, measure, toolkit::rgb(40, 120, 220), x, y);
        EXPECT_EQ(recorded.ops().empty(), std::isnan(x) || std::isnan(y));
      }
    });
    EXPECT_GE(drawn, 1u) << word.size();
  }
  i18n::set_overlay({});
}

}  // namespace
}  // namespace tavro::ui::help_examples
