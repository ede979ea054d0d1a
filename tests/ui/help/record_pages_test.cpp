// The record panels' pages as the help window builds them in the whole program's frame: a user
// whose settings differ from the shipped ones everywhere but in the keys and the language reads
// the same words, byte for byte, as one who kept every default.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/help/window.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::help {
namespace {

// Every setting the pages could be thought to read, away from its shipped value.
void differ_everywhere(settings::Settings& s) {
  s.engine.fast_visits = 7;
  s.engine.max_visits = 77;
  s.engine.max_time = 1.5;
  s.engine.wide_root_noise = 0.5;
  s.engine.report_every = 1.0;
  s.analysis.thresholds = {20, 10, 5, 2, 1, 0.25};
  s.analysis.class_names = {"Awful", "Bad", "Meh", "Fine", "Nice", "Top"};
  s.analysis.low_visits = 3;
  s.analysis.play_visits = 99;
  s.analysis.candidate_min_opacity_percent = 80;
  s.analysis.ownership_threshold = 0.5F;
  s.analysis.ownership_max_alpha = 10;
  s.analysis.findings_target = 3;
  s.analysis.findings_floor_class = 1;
  s.analysis.highlight_margin = 9.0;
  s.analysis.highlight_prior_rank = 2;
  s.analysis.analyze_on_load = false;
  s.analysis.stop_when_settled = false;
  s.display.candidate_count = 4;
  s.display.shape_names = false;
  s.display.shape_outlines = false;
  s.display.tree_line_style = settings::TreeLineStyle::Angled;
  s.display.animations = false;
  s.display.result_halos = false;
  s.display.animation_style = settings::ActivityStyle::GreenPulse;
  s.display.board_theme = "night";
  s.display.stone_theme = "flat";
  s.display.last_move_mark = "none";
  s.display.interface_theme = "light";
  s.display.label_sequence = settings::LabelSequence::Numbers;
  s.display.accent_color = "#ff00ff";
  s.display.interface_scale = 1.25F;
  s.display.window_background.color = "#2e3440";
  s.ui.autoplay_interval_ms = 250;
  s.ui.guess_auto_advance = true;
  s.save.include_maps = false;
}

// The words of each record panel page in the help window's search index, built by the window
// with the user's keys and settings in force.
std::map<tavro::help::PageId, std::string> indexed_words(bool changed) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  if (changed) g.app().change_settings(differ_everywhere);
  g.frames(2);
  g.press("F1");
  g.frames(3);
  g.type("tree");
  g.frames(4);
  std::map<tavro::help::PageId, std::string> out;
  const auto& index = g.ui_states().windows.help.help.index;
  if (!index) return out;
  for (const auto& entry : index->entries)
    if (entry.page >= 40 && entry.page <= 50) out[entry.page] = entry.body;
  return out;
}

TEST(RecordPagesWindow, ByteIdenticalForAUserWhoseSettingsDifferEverywhere) {
  const auto shipped = indexed_words(false);
  const auto changed = indexed_words(true);
  ASSERT_EQ(shipped.size(), 11u);  // pages 40 to 50, the analysis panels' among them
  EXPECT_EQ(changed, shipped);
  for (tavro::help::PageId page : {40, 41, 44, 46, 47, 48, 49, 50})
    EXPECT_FALSE(shipped.at(page).empty()) << int(page);
  EXPECT_NE(shipped.at(44).find("H V D R I"), std::string::npos);
}

}  // namespace
}  // namespace tavro::ui::help
